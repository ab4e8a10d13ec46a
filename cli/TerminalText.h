// Text for the terminal: names, chat and other replay text can hold escape sequences, line breaks
// and bidi overrides that would act on the terminal, so each is shown as a visible stand-in.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::cli {

// UTF-8 text for one line: every control character (C0 including CR and LF, DEL, C1) becomes its
// control picture or U+FFFD, and every bidi embedding, override or isolate U+FFFD. Malformed
// UTF-8 becomes U+FFFD. Other text is returned unchanged.
std::string TerminalText(std::string_view utf8);

// The same for a block of our own lines: the LF that ends each line stays.
std::string TerminalLines(std::string_view utf8);

// Malformed UTF-8 (a file name in another encoding, say) as U+FFFD, everything else unchanged, so
// that a document written from it stays valid UTF-8.
std::string WellFormedUtf8(std::string_view text);

}  // namespace tarnwick::cli
