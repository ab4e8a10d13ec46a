// CpmGraphView: the core's graph drawing on the GDI canvas, so the window and the SVG agree.
#include "app/CpmGraphView.h"

#include "win/GdiCanvas.h"
#include "reports/CommandPointLadder.h"

namespace tarnwick::app {

// Each call makes a new picture sized to the area's client rectangle from the area's device
// context, which is released as soon as the picture exists.
void CpmGraphView::Draw(HWND graphArea, const AnalysisResult& result) {
    RECT client{};
    GetClientRect(graphArea, &client);
    HDC reference = GetDC(graphArea);
    picture_ = std::make_unique<win::MemoryPicture>(reference, client.right, client.bottom);
    ReleaseDC(graphArea, reference);
    {
        win::GdiCanvas canvas(picture_->Dc());
        DrawCpmGraphOverLadder(canvas, picture_->Width(), picture_->Height(),
                               CpmGraphInput{result.players, result.colours, result.match.lengthMinutes, result.cpmGraphScale},
                               CommandPointLadder(result.logEntries, result.tables, result.players));
    }
    InvalidateRect(graphArea, nullptr, FALSE);
}

// Before the first Draw, or after Clear, nothing is painted.
void CpmGraphView::PaintAt(HDC dc) const {
    if (picture_) picture_->PaintAt(dc, 0, 0);
}

}  // namespace tarnwick::app
