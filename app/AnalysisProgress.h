// The status bar's progress bar during one analysis run: shown at the start, hidden at the end.
#pragma once

#include <windows.h>

namespace tarnwick::app {

// The run is synchronous in the core, so the bar takes its first step before the run and the
// others after it, one per player for each report loop that walks the players.
class AnalysisProgress {
public:
    // Shows the bar, empty, and takes the first step; `bar` may be null (no window).
    explicit AnalysisProgress(HWND bar);
    AnalysisProgress(const AnalysisProgress&) = delete;
    AnalysisProgress& operator=(const AnalysisProgress&) = delete;
    ~AnalysisProgress();

    // Once the run's player count is known: the bar's end is the number of steps the whole run takes,
    // so it is full when the run ends.
    void SetTotalSteps(int steps);
    void Step(int count = 1);

private:
    HWND bar_;
};

// Steps of a run with `playerCount` players: the first, one per player entry, one after the tables,
// and one per player for the team lists.
int AnalysisProgressSteps(int playerCount);

}  // namespace tarnwick::app
