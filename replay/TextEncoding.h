// Conversions between the texts a replay holds (UTF-16LE, Windows-1252) and what we show or print.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Narrow text of the program: one Windows-1252 byte per character.
using NarrowText = std::string;
// Wide text as the replay stores it: UTF-16 code units.
using WideText = std::u16string;

// Each character becomes its Windows-1252 byte, or '?' when it has none (a surrogate pair is
// one character; a lone surrogate becomes '?').
NarrowText ToWindows1252(std::u16string_view text);
WideText FromWindows1252(std::string_view text);

std::string Utf8FromUtf16(std::u16string_view text);
// One code point as UTF-8 at the end of `out`.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string Utf8FromWindows1252(std::string_view text);
// UTF-8 (a command-line argument, a message) as UTF-16; nothing when the bytes are not UTF-8.
std::optional<WideText> Utf16FromUtf8(std::string_view text);

// UTF-16LE bytes as the replay stores them, an odd last byte ignored.
WideText Utf16FromLittleEndianBytes(std::string_view bytes);
// The bytes of a text as the replay stores it, for searching the replay.
std::string Utf16LittleEndianBytes(std::u16string_view text);

}  // namespace tarnwick
