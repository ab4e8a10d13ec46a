// Case folding by code ranges: enough for names, no tables.
#include "replay/CaseFolding.h"

#include <algorithm>

namespace tarnwick {

char16_t FoldedCase(char16_t c) {
    // Latin A to Z and the Latin-1 capitals 0xC0 to 0xDE, leaving out the multiplication sign
    // 0xD7, move 0x20 up, so 0xC9 becomes 0xE9.
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char16_t>(c + 0x20);
    // Greek capitals 0x391 to 0x3AB move 0x20 up; 0x3A2 is skipped because it has no capital
    // letter.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
    // Cyrillic 0x400 to 0x40F fold 0x50 up, to 0x450 to 0x45F.
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    return c;
}

std::u16string FoldedCase(std::u16string_view text) {
    std::u16string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char16_t c) { return FoldedCase(c); });
    return folded;
}

}  // namespace tarnwick
