// The control table's one creation loop.
#include "win/ControlTable.h"

namespace tarnwick::win {

// The row's id goes through the HMENU parameter, which for a child window is its control id. When
// placeOf is given it decides the place of every row and row.place is ignored.
void CreateControls(HWND parent, HINSTANCE instance, std::span<const ControlRow> rows, const PlaceOf& placeOf) {
    for (const ControlRow& row : rows) {
        const ControlPlace p = placeOf ? placeOf(row) : row.place;
        CreateWindowExW(row.exStyle, row.className, row.text, row.style, p.x, p.y, p.width, p.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
    }
}

// `choice` lives in this frame and EnumChildWindows calls back before it returns, so its address
// holds for every callback. Returning TRUE goes on to the next child; grandchildren are visited
// too.
void SetChildFonts(HWND parent, HFONT font, bool redraw) {
    struct Choice {
        HFONT font;
        bool redraw;
    } choice{font, redraw};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM chosen) {
            const auto* c = reinterpret_cast<const Choice*>(chosen);
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(c->font), c->redraw ? TRUE : FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&choice));
}

}  // namespace tarnwick::win
