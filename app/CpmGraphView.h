// The CPM Graph tab: the graph over the command-point ladder, drawn into an off-screen picture the
// size of the graph area.
#pragma once

#include <windows.h>

#include <memory>

#include "analysis/Analysis.h"
#include "win/MemoryPicture.h"

namespace tarnwick::app {

class CpmGraphView {
public:
    // Draws the whole graph again at the graph area's current client size.
    void Draw(HWND graphArea, const AnalysisResult& result);
    // Forgets the picture (no replay is open any more).
    void Clear() { picture_.reset(); }
    // Copies the picture, unscaled, to the top-left corner of `dc`; nothing before the first drawing.
    void PaintAt(HDC dc) const;
    const win::MemoryPicture* Picture() const { return picture_.get(); }

private:
    std::unique_ptr<win::MemoryPicture> picture_;
};

}  // namespace tarnwick::app
