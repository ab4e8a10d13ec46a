// Small complete replays that several test files share.
#pragma once

#include <string>

namespace tarnwick::test {

// A 1v1 of the current release ("Able", US, against "Otto", WM) in which Able retreats a squad
// once (group D code 63): one Command Log line, "00:00:01 Able retreats a squad".
std::string OneRetreatReplay();

}  // namespace tarnwick::test
