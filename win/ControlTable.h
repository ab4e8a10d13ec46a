// Child controls as data: one row per control (id, class, text, place, styles), created by one loop.
#pragma once

#include <windows.h>

#include <functional>
#include <span>

namespace tarnwick::win {

struct ControlPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ControlPlace&, const ControlPlace&) = default;
};

struct ControlRow {
    int id;
    const wchar_t* className;
    const wchar_t* text;  // may be null: no text
    DWORD style;
    DWORD exStyle;
    ControlPlace place;
};

// Where a row goes when its place depends on more than the row (a layout of the client size).
using PlaceOf = std::function<ControlPlace(const ControlRow&)>;

// Creates the rows' controls in order (a later control lies below an earlier one where they overlap).
void CreateControls(HWND parent, HINSTANCE instance, std::span<const ControlRow> rows, const PlaceOf& placeOf = {});

// Sets one font on every child of the window.
void SetChildFonts(HWND parent, HFONT font, bool redraw);

}  // namespace tarnwick::win
