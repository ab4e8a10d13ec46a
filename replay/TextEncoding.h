// Conversions between the texts a replay holds (UTF-16LE, Windows-1252) and what we show or print.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// Windows-1252 text carries traits of its own only so that the compiler refuses to mix it with UTF-8;
// the bytes behave exactly as std::string's.
struct Windows1252Traits : std::char_traits<char> {};

// Narrow text of the program: one Windows-1252 byte per character.
using NarrowText = std::basic_string<char, Windows1252Traits>;
using NarrowView = std::basic_string_view<char, Windows1252Traits>;
// UTF-8 text: messages, and everything the command line reads or prints.
using Utf8Text = std::string;
// Wide text as the replay stores it: UTF-16 code units.
using WideText = std::u16string;

// Each character becomes its Windows-1252 byte, or '?' when it has none (a surrogate pair is
// one character; a lone surrogate becomes '?').
NarrowText ToWindows1252(std::u16string_view text);
WideText FromWindows1252(NarrowView text);
// The same at the end of `out`, for texts built piece by piece.
void AppendFromWindows1252(WideText& out, NarrowView text);

Utf8Text Utf8FromUtf16(std::u16string_view text);
// One code point as UTF-8 at the end of `out`.
void AppendUtf8(Utf8Text& out, char32_t codePoint);
Utf8Text Utf8FromWindows1252(NarrowView text);
// UTF-8 (a command-line argument, a message) as UTF-16; nothing when the bytes are not UTF-8.
std::optional<WideText> Utf16FromUtf8(std::string_view text);

// The two crossings that keep the bytes as they are. Bytes that a format defines as Windows-1252 (a
// name inside the replay, a line of the data file, ASCII digits) become narrow text; narrow text
// becomes the bytes a file or a hash takes.
NarrowText Windows1252FromBytes(std::string_view bytes);
std::string_view BytesOf(NarrowView text);
// A number's decimal digits, as the views and the batch report write numbers.
NarrowText DecimalText(long long value);

// UTF-16LE bytes as the replay stores them, an odd last byte ignored.
WideText Utf16FromLittleEndianBytes(std::string_view bytes);
// The bytes of a text as the replay stores it, for searching the replay.
std::string Utf16LittleEndianBytes(std::u16string_view text);

}  // namespace tarnwick
