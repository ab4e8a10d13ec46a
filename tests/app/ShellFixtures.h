// Synthetic replays that the shell's tests open.
#pragma once

#include <string>

namespace tarnwick::test {

// A 2v1 without chat: Able (US) and Baker (GB) against Charlie (WM). After a tick marker of
// 00:01:05, Able starts producing, Baker retreats a squad and Charlie reinforces.
std::string ChatFreeMatchReplay();

// The same match with the players named as given (hostile names for the escaping tests).
std::string ChatFreeMatchReplay(const std::u16string& first, const std::u16string& second, const std::u16string& third);

// Able attack-moves to three places at 00:10:00 of a match of 00:11:40; nothing is on the map
// before that.
std::string LateMovesReplay();

// One player producing `commands` times: a Command Log long enough (over 50,000 characters for
// 2,000 commands) that the view is replaced when it is filled again.
std::string LongCommandLogReplay(int commands);

// The same, then Charlie retreats a squad at 00:10:00: a last line unlike all the others.
std::string LongCommandLogEndingLateReplay(int commands);

}  // namespace tarnwick::test
