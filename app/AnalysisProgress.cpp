// AnalysisProgress: the bar paints at once when shown, before the run keeps the thread busy.
#include "app/AnalysisProgress.h"

#include <commctrl.h>

#include "win/CommonControls.h"

namespace tarnwick::app {

AnalysisProgress::AnalysisProgress(HWND bar) : bar_(bar) {
    SendMessageW(bar_, PBM_SETSTEP, 1, 0);
    SendMessageW(bar_, PBM_SETPOS, 0, 0);
    win::Window_Show(bar_, true);
    Step();
    UpdateWindow(bar_);
}

AnalysisProgress::~AnalysisProgress() { win::Window_Show(bar_, false); }

void AnalysisProgress::SetTotalSteps(int steps) { SendMessageW(bar_, PBM_SETRANGE32, 0, steps); }

void AnalysisProgress::Step(int count) {
    for (int i = 0; i < count; ++i) SendMessageW(bar_, PBM_STEPIT, 0, 0);
}

int AnalysisProgressSteps(int playerCount) { return 2 + playerCount * 2; }

}  // namespace tarnwick::app
