// The Map View Player's playback state changes.
#include "mapview/Playback.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Every button but the one of the running speed (or the pause button when paused) can be pressed.
PlayButtons AllBut(bool play, bool fast, bool fastest, bool pause) {
    return PlayButtons{!play, !fast, !fastest, !pause, true};
}

void StartPlaying(Playback& playback, int step) {
    playback.step = step;
    playback.playing = true;
    playback.buttons = AllBut(step == kNormalStep, step == kFastStep, step == kFastestStep, false);
}

}  // namespace

Playback OpenPlayback(int lengthSeconds) {
    Playback playback;
    playback.lengthSeconds = std::max(lengthSeconds, 0);
    playback.timeSeconds = playback.lengthSeconds;
    return playback;
}

bool Play(Playback& playback, int step) {
    // At the end there is nothing left to play, whatever the speed: every speed starts again from 0.
    const bool restart = playback.timeSeconds == playback.lengthSeconds;
    if (restart) playback.timeSeconds = 0;
    StartPlaying(playback, step);
    return restart;
}

void Pause(Playback& playback) {
    playback.playing = false;
    playback.buttons = AllBut(false, false, false, true);
}

void Stop(Playback& playback) {
    playback.playing = false;
    playback.timeSeconds = 0;
    playback.buttons = PlayButtons{true, true, true, true, false};
}

void MoveTo(Playback& playback, int seconds) {
    playback.timeSeconds = std::clamp(seconds, 0, playback.lengthSeconds);
    if (!playback.buttons.stop && !playback.playing) playback.buttons = PlayButtons{};
}

std::optional<int> Tick(Playback& playback) {
    if (!playback.playing) return std::nullopt;
    const int shown = playback.timeSeconds;
    playback.timeSeconds += playback.step;
    if (playback.timeSeconds > playback.lengthSeconds) {
        playback.timeSeconds = playback.lengthSeconds;
        Pause(playback);
    }
    return shown;
}

}  // namespace tarnwick
