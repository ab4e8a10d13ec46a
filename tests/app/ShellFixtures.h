// Synthetic replays that the shell's tests open.
#pragma once

#include <string>

namespace tarnwick::test {

// A 2v1 without chat: Able (US) and Baker (GB) against Charlie (WM). After a tick marker of
// 00:01:05, Able starts producing, Baker retreats a squad and Charlie reinforces.
std::string ChatFreeMatchReplay();

// The same match with the players named as given (hostile names for the escaping tests).
std::string ChatFreeMatchReplay(const std::u16string& first, const std::u16string& second, const std::u16string& third);

}  // namespace tarnwick::test
