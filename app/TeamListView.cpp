// Team list rows and their per-cell colours.
#include "app/TeamListView.h"

#include <array>
#include <string_view>

#include "win/CommonControls.h"
#include "win/RichEdit.h"
#include "win/WideText.h"
#include "replay/VisibleText.h"
#include "reports/Statistics.h"

namespace tarnwick::app {

using namespace tarnwick::win;

void FillTeamList(HWND list, const std::vector<TeamRow>& rows, const std::vector<PlayerRecord>& players,
                  const ColourTable& colours) {
    ListView_Clear(list);
    for (const TeamRow& row : rows) {
        // A negative or too-large `playerIndex` falls back to black and, below, an empty CPM cell.
        const Rgb colour = row.playerIndex >= 0 && static_cast<std::size_t>(row.playerIndex) < players.size()
                               ? PlayerColour(colours, players[static_cast<std::size_t>(row.playerIndex)])
                               : kBlack;
        const NarrowText cpm = row.playerIndex >= 0 && static_cast<std::size_t>(row.playerIndex) < players.size()
                                   ? FormatCpm(players[static_cast<std::size_t>(row.playerIndex)])
                                   : NarrowText{};
        // The three cells are the name with VisibleName applied, then the doctrine and CPM widened
        // from 1252 text.
        const std::array<std::wstring, 3> texts{ToWide(VisibleName(row.name)), WideFrom1252(row.doctrine),
                                                WideFrom1252(cpm)};
        // The colour travels in the row's lParam and comes back as `lItemlParam` in
        // AnswerTeamListDraw.
        ListView_AddRow(list, row.iconIndex, texts.data(), static_cast<int>(texts.size()),
                        static_cast<LPARAM>(ToColorRef(colour)));
    }
}

void ShowTeamResult(HWND label, NarrowView word) {
    SetWindowTextW(label, WideFrom1252(word).c_str());
    // Without a result the heading shows no badge at all.
    ShowWindow(label, word.empty() ? SW_HIDE : SW_SHOWNA);
    // The label is repainted with erase so no earlier text stays behind.
    InvalidateRect(label, nullptr, TRUE);
}

COLORREF TeamResultColour(HWND label) {
    wchar_t text[32]{};
    // At most 31 characters are read, plus the terminator.
    GetWindowTextW(label, text, 32);
    // Only the exact text "probably won" gives green; any other text, even an empty one, gives
    // red.
    return std::wstring_view(text) == L"probably won" ? RGB(46, 125, 50) : RGB(160, 50, 40);
}

LRESULT AnswerTeamListDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
    // Returning this asks the list for one notification per row.
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    // Returning this asks for one notification per cell of the row.
    case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // The colour set for column 0 would stay for the later columns unless put back.
        draw.clrTextBk = draw.iSubItem == 0
                             ? static_cast<COLORREF>(draw.nmcd.lItemlParam)
                             : static_cast<COLORREF>(SendMessageW(draw.nmcd.hdr.hwndFrom, LVM_GETTEXTBKCOLOR, 0, 0));
        // CDRF_NEWFONT makes the list use the background colour just set.
        return CDRF_NEWFONT;
    default: return CDRF_DODEFAULT;
    }
}

}  // namespace tarnwick::app
