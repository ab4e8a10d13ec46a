// Long views filled a chunk at a time from the message loop, so that the window shows the first
// screen of a long log at once and answers the user while the rest comes in.
#pragma once

#include <windows.h>

#include <cstddef>
#include <variant>
#include <vector>

#include "reports/ColoredText.h"

namespace tarnwick::app {

// Posted to the window with the fill's generation; a message of an older generation is ignored.
inline constexpr UINT kViewFillMessage = WM_APP + 70;
// Used instead of a posted message while input waits: a timer comes after the input, a posted
// message before it.
inline constexpr UINT_PTR kViewFillTimer = 70;

class ViewStreams {
public:
    // Shows the first chunk of the runs in the view `id` of `window` and keeps the rest for the
    // message loop. Whatever was left of that view's earlier text is dropped.
    void Show(HWND window, int id, WideRuns runs, HFONT font);
    void Show(HWND window, int id, NarrowRuns runs, HFONT font);

    // The next chunk, on kViewFillMessage of this generation or kViewFillTimer; then the next
    // message or timer when text is left.
    void Continue(HWND window);
    // Everything left, at once: for the commands that read a view's whole text.
    void Finish(HWND window);
    // Drops everything left (the window closes).
    void Cancel(HWND window);

    bool Pending() const noexcept { return !pending_.empty(); }
    WPARAM Generation() const noexcept { return generation_; }

private:
    struct PendingView {
        int id = 0;
        std::variant<WideRuns, NarrowRuns> runs;
        std::size_t next = 0;    // the first run not yet shown
        bool breakOwed = false;  // the line break that ended the last chunk, not yet shown
    };

    template <typename Runs>
    void Start(HWND window, int id, Runs runs, HFONT font);
    void Forget(int id);
    void Schedule(HWND window);

    std::vector<PendingView> pending_;  // at most one per view
    WPARAM generation_ = 0;
};

}  // namespace tarnwick::app
