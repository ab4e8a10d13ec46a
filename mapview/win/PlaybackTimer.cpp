// The multimedia playback timer: period and event begun together and ended together.
#include "mapview/win/PlaybackTimer.h"

#include <mmsystem.h>

#include <algorithm>
#include <atomic>

namespace tarnwick::mapview {
namespace {

constexpr UINT kTickMs = 100;

class MultimediaTimer final : public PlaybackTimer {
public:
    MultimediaTimer(HWND target, UINT tickMessage) : target_(target), message_(tickMessage) {
        TIMECAPS caps{};
        if (timeGetDevCaps(&caps, sizeof caps) == MMSYSERR_NOERROR) resolution_ = std::min(caps.wPeriodMin, caps.wPeriodMax);
        periodBegun_ = timeBeginPeriod(resolution_) == TIMERR_NOERROR;
        // Killed synchronously: once timeKillEvent returns, no callback runs on this object.
        id_ = timeSetEvent(kTickMs, resolution_, &MultimediaTimer::OnTimer, reinterpret_cast<DWORD_PTR>(this),
                           TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    }
    MultimediaTimer(const MultimediaTimer&) = delete;
    MultimediaTimer& operator=(const MultimediaTimer&) = delete;
    ~MultimediaTimer() override {
        if (id_ != 0) timeKillEvent(id_);
        if (periodBegun_) timeEndPeriod(resolution_);
    }

    void TickTaken() noexcept override { pending_.store(false); }

private:
    // On the timer's own thread: nothing here touches the dialog but its message queue.
    static void CALLBACK OnTimer(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
        auto* self = reinterpret_cast<MultimediaTimer*>(user);
        if (!self->pending_.exchange(true) && !PostMessageW(self->target_, self->message_, 0, 0))
            self->pending_.store(false);
    }

    HWND target_;
    UINT message_;
    UINT resolution_ = 1;
    bool periodBegun_ = false;
    UINT id_ = 0;
    std::atomic<bool> pending_{false};
};

}  // namespace

std::unique_ptr<PlaybackTimer> StartMultimediaTimer(HWND target, UINT tickMessage) {
    return std::make_unique<MultimediaTimer>(target, tickMessage);
}

}  // namespace tarnwick::mapview
