// The Map View Player's 100 ms playback timer: its callback only posts a tick message to the
// dialog, and never a second one while the first is still waiting.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace tarnwick::mapview {

class PlaybackTimer {
public:
    virtual ~PlaybackTimer() = default;
    // The posted tick has been taken from the queue; the next one may be posted.
    virtual void TickTaken() noexcept = 0;

protected:
    PlaybackTimer() = default;
};

// Starts a timer that posts `tickMessage` to `target`; stopped when the result goes.
using PlaybackTimerStarter = std::function<std::unique_ptr<PlaybackTimer>(HWND target, UINT tickMessage)>;

// The multimedia timer at the finest resolution the system offers.
std::unique_ptr<PlaybackTimer> StartMultimediaTimer(HWND target, UINT tickMessage);

}  // namespace tarnwick::mapview
