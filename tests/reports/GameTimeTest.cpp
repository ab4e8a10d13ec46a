// Time text of game seconds.
#include <gtest/gtest.h>

#include "reports/GameTime.h"

namespace tarnwick {
namespace {

// Hours keep two digits up to 99 and widen past that, so 100 hours and one second gives 100:00:01;
// negative seconds print as 00:00:00.
TEST(GameTime, TwoDigitsEachAndMoreForLongHours) {
    struct Case { int seconds; const char* text; } cases[] = {
        {0, "00:00:00"}, {425, "00:07:05"}, {3599, "00:59:59"}, {3600, "01:00:00"},
        {99 * 3600 + 59 * 60 + 59, "99:59:59"}, {100 * 3600 + 1, "100:00:01"}, {-5, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGameTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace tarnwick
