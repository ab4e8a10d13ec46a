// The text of a log view held once: its lines, their colours, and what a reader does with them
// (find, copy, wrap) as free functions, so a view only asks for the lines it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "reports/ColoredText.h"

namespace tarnwick {

// From `start` to the next span's start (or the text's end), in `colour`.
struct ColourSpan {
    std::uint32_t start = 0;
    Rgb colour;
    friend bool operator==(const ColourSpan&, const ColourSpan&) = default;
};

// Offsets count UTF-16 units of `text`, where lines are joined by one '\n' and the last has none.
struct LogLines {
    WideText text;
    std::vector<std::uint32_t> lineStarts;  // one per line
    std::vector<ColourSpan> spans;          // sorted by start
};

struct TextRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;  // one past the last unit; start == end: nothing
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// Opens a new line at the end; what is appended next goes into it.
void StartLine(LogLines& lines);
// Adds text without line breaks in a colour at the end of the last line.
void AppendText(LogLines& lines, std::u16string_view text, Rgb colour);
void AppendText(LogLines& lines, NarrowView text, Rgb colour);  // Windows-1252
// Windows-1252 text from the replay or the data file, its control bytes shown as '?'.
void AppendVisibleText(LogLines& lines, NarrowView text, Rgb colour);

// The runs' text split at their line breaks (CR LF, LF or CR); a break at the very end ends the
// last line rather than opening an empty one, as the rich edit views showed it.
LogLines LinesFromRuns(const WideRuns& runs);

std::size_t LineCount(const LogLines& lines);
// The line's units, without its break; an empty range past the last line.
TextRange LineRange(const LogLines& lines, std::size_t line);
std::u16string_view LineText(const LogLines& lines, std::size_t line);
// The line holding the offset (the last line for an offset past the end).
std::size_t LineAt(const LogLines& lines, std::uint32_t offset);
// The colour spans that touch the units [start, end), clipped to them.
std::vector<ColourSpan> SpansIn(const LogLines& lines, TextRange range);

// The range's text with CR LF between lines, as it goes onto the clipboard.
std::u16string CopyText(const LogLines& lines, TextRange range);
TextRange WholeText(const LogLines& lines);

// `needle` after the selection (down) or before it (up), wrapping round the end; nothing when it
// is nowhere. Without `matchCase` letters compare without their case (Latin, Greek, Cyrillic).
std::optional<TextRange> FindInLines(const LogLines& lines, std::u16string_view needle, TextRange selection, bool down,
                                  bool matchCase);
// `word` at or after `from`, with no letter or digit just before or after it.
std::optional<std::uint32_t> FindWholeWord(const LogLines& lines, std::u16string_view word, std::uint32_t from);

// Where a line breaks into rows `width` wide, given the right edge of each unit measured from the
// line's start: the start offset of each row (the first is 0). A row breaks after its last space
// when it has one, else where the text stops fitting; it holds at least one unit and never splits
// a surrogate pair. Spaces at a break hang past the edge.
std::vector<std::uint32_t> WrapRows(std::u16string_view line, const std::vector<int>& rightEdges, int width);

}  // namespace tarnwick
