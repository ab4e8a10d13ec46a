// Synthetic replays that the shell's tests open.
#pragma once

#include <string>

namespace tarnwick::test {

// A 2v1 without chat: Able (US) and Baker (GB) against Charlie (WM). After a tick marker of
// 00:01:05, Able starts producing, Baker retreats a squad and Charlie reinforces.
std::string ChatFreeMatchReplay();

}  // namespace tarnwick::test
