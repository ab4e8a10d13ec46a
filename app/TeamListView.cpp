// Team list rows and their per-cell colours.
#include "app/TeamListView.h"

#include <array>

#include "win/CommonControls.h"
#include "win/RichEdit.h"
#include "win/WideText.h"
#include "replay/VisibleText.h"

namespace tarnwick::app {

using namespace tarnwick::win;

void FillTeamList(HWND list, const std::vector<TeamRow>& rows, const std::vector<PlayerRecord>& players,
                  const ColourTable& colours) {
    ListView_Clear(list);
    for (const TeamRow& row : rows) {
        const Rgb colour = row.playerIndex >= 0 && static_cast<std::size_t>(row.playerIndex) < players.size()
                               ? PlayerColour(colours, players[static_cast<std::size_t>(row.playerIndex)])
                               : kBlack;
        const std::array<std::wstring, 2> texts{ToWide(VisibleName(row.name)), WideFrom1252(row.doctrine)};
        ListView_AddRow(list, row.iconIndex, texts.data(), static_cast<int>(texts.size()),
                        static_cast<LPARAM>(ToColorRef(colour)));
    }
}

LRESULT AnswerTeamListDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // The colour set for column 0 would stay for the later columns unless put back.
        draw.clrTextBk = draw.iSubItem == 0
                             ? static_cast<COLORREF>(draw.nmcd.lItemlParam)
                             : static_cast<COLORREF>(SendMessageW(draw.nmcd.hdr.hwndFrom, LVM_GETTEXTBKCOLOR, 0, 0));
        return CDRF_NEWFONT;
    default: return CDRF_DODEFAULT;
    }
}

}  // namespace tarnwick::app
