// Chunks of coloured runs streamed into rich edit views, one chunk per message.
#include "app/ViewStreams.h"

#include <algorithm>
#include <utility>

#include "win/RichEdit.h"
#include "win/RichTextStream.h"

namespace tarnwick::app {

namespace {

// About a screen and a half of a log at the largest window size, shown before the open returns.
constexpr std::size_t kFirstChunkUnits = 12000;
// Under Wine a chunk of 12,000 characters took 70 to 90 ms to add to a long log; half of it keeps
// the window answering within 50 ms while a log streams in.
constexpr std::size_t kChunkUnits = 6000;

constexpr std::size_t kWhole = static_cast<std::size_t>(-1);

template <typename Text>
bool EndsWithBreak(const Text& text) {
    return !text.empty() && text.back() == '\n';
}

// The runs from `first` up to about `units` characters, at least one run. The line break ending
// the chunk is held back and opens the next one instead: the view drops the last break of a
// document that replaces its whole text but keeps it in one added at the end, and this way the
// text is the same as one filled in a single piece.
template <typename Runs>
Runs NextChunk(const Runs& runs, std::size_t& first, bool& breakOwed, std::size_t units) {
    Runs chunk;
    if (breakOwed) chunk.push_back({{'\r', '\n'}, runs[first - 1].colour});
    std::size_t taken = 0;
    while (first < runs.size() && (taken < units || chunk.empty())) {
        taken += runs[first].text.size();
        chunk.push_back(runs[first++]);
    }
    breakOwed = !chunk.empty() && EndsWithBreak(chunk.back().text);
    if (breakOwed) {
        auto& text = chunk.back().text;
        text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    return chunk;
}

}  // namespace

template <typename Runs>
void ViewStreams::Start(HWND window, int id, Runs runs, HFONT font) {
    Forget(id);
    PendingView view{id, Runs{}, 0, false};
    const Runs first = NextChunk(runs, view.next, view.breakOwed, kFirstChunkUnits);
    win::RichEdit_SetRuns(GetDlgItem(window, id), first, font);
    if (view.next < runs.size()) {
        view.runs = std::move(runs);
        pending_.push_back(std::move(view));
    }
    Schedule(window);
}

void ViewStreams::Show(HWND window, int id, WideRuns runs, HFONT font) { Start(window, id, std::move(runs), font); }
void ViewStreams::Show(HWND window, int id, NarrowRuns runs, HFONT font) { Start(window, id, std::move(runs), font); }

void ViewStreams::Forget(int id) {
    std::erase_if(pending_, [id](const PendingView& view) { return view.id == id; });
}

// A new generation makes every message already posted stale, so only one chain of messages runs.
void ViewStreams::Schedule(HWND window) {
    ++generation_;
    KillTimer(window, kViewFillTimer);
    if (!pending_.empty()) PostMessageW(window, kViewFillMessage, generation_, 0);
}

void ViewStreams::Continue(HWND window) {
    KillTimer(window, kViewFillTimer);
    if (pending_.empty()) return;
    PendingView& view = pending_.front();
    HWND edit = GetDlgItem(window, view.id);
    std::visit(
        [&](const auto& runs) {
            win::RichEdit_StreamRtfAtEnd(edit, win::RunsAsRtf(NextChunk(runs, view.next, view.breakOwed, kChunkUnits)));
            if (view.next >= runs.size()) pending_.erase(pending_.begin());
        },
        view.runs);
    // Posted messages come before input and painting: the view is drawn here, and while input
    // waits the next chunk comes by timer, which waits for the input.
    RedrawWindow(edit, nullptr, nullptr, RDW_UPDATENOW);
    if (pending_.empty()) return;
    if (HIWORD(GetQueueStatus(QS_INPUT)) != 0)
        SetTimer(window, kViewFillTimer, USER_TIMER_MINIMUM, nullptr);
    else
        PostMessageW(window, kViewFillMessage, generation_, 0);
}

void ViewStreams::Finish(HWND window) {
    for (PendingView& view : pending_) {
        HWND edit = GetDlgItem(window, view.id);
        std::visit(
            [&](const auto& runs) {
                win::RichEdit_StreamRtfAtEnd(edit, win::RunsAsRtf(NextChunk(runs, view.next, view.breakOwed, kWhole)));
            },
            view.runs);
    }
    Cancel(window);
}

void ViewStreams::Cancel(HWND window) {
    pending_.clear();
    Schedule(window);
}

}  // namespace tarnwick::app
