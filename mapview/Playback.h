// The Map View Player's playback: the time being shown, the speed, which play buttons are
// enabled, and what each button, trackbar move and timer tick does to them.
#pragma once

#include <optional>

namespace tarnwick {

// Seconds of game time per 100 ms tick of the three play buttons.
inline constexpr int kNormalStep = 1;
inline constexpr int kFastStep = 3;
inline constexpr int kFastestStep = 10;

// Which of ">", ">>", ">>>", "| |" and "[]" can be pressed.
struct PlayButtons {
    bool play = true;
    bool fast = true;
    bool fastest = true;
    bool pause = false;
    bool stop = true;
    friend bool operator==(const PlayButtons&, const PlayButtons&) = default;
};

struct Playback {
    int lengthSeconds = 0;
    int timeSeconds = 0;  // the next time a tick shows; 0 to lengthSeconds
    int step = kNormalStep;
    bool playing = false;
    PlayButtons buttons;
};

// Paused at the end of the match, as the dialog opens.
Playback OpenPlayback(int lengthSeconds);

// ">", ">>" or ">>>" (by its step). Returns true when a play button at the end restarts from time 0,
// after which the map must be drawn from scratch at 0.
bool Play(Playback& playback, int step);
void Pause(Playback& playback);
// Back to time 0, paused; the caller draws from scratch at 0.
void Stop(Playback& playback);
// The thumb was dragged or scrolling ended at `seconds`; a running playback continues from there.
void MoveTo(Playback& playback, int seconds);

// A timer tick: the time to show now, and the playback advanced by one step (paused at the end
// once the step passes it, without showing the end itself). Nothing when not playing.
std::optional<int> Tick(Playback& playback);

}  // namespace tarnwick
