// Comparing players' names and other texts without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Lower case for the scripts players' names mostly use: Latin (with Latin-1's accented letters),
// Greek and Cyrillic. Other characters stay as they are.
char16_t FoldedCase(char16_t c);
std::u16string FoldedCase(std::u16string_view text);

}  // namespace tarnwick
