// The log views' text model: lines from the coloured runs, and finding, copying and wrapping in it.
#include "reports/LogLines.h"

#include <algorithm>

#include "replay/VisibleText.h"

namespace tarnwick {
namespace {

bool IsBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

// Enough of case folding for the names and words of a log: Latin-1, Greek and Cyrillic capitals.
char16_t Fold(char16_t c) {
    // ASCII capitals fold to lower case by adding 32.
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    // Latin-1 capitals U+00C0 to U+00DE also fold by adding 32; U+00D7, the multiplication sign,
    // is not a letter and stays.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    // Greek capitals fold by 32; U+03A2 has no capital letter, so it is skipped.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 32);
    // U+0400 to U+040F have their small forms 80 higher, at U+0450 to U+045F.
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 80);
    return c;
}

bool IsWordUnit(char16_t c) {
    // Any unit from 0xC0 up counts as part of a word, so accented, Greek and Cyrillic letters join
    // a word too.
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c >= 0xC0;
}

bool MatchesAt(std::u16string_view text, std::size_t at, std::u16string_view needle, bool matchCase) {
    for (std::size_t i = 0; i < needle.size(); ++i) {
        const char16_t unit = text[at + i];
        // Without matchCase only the text unit is folded, so the caller must pass a needle that is
        // already folded.
        if (matchCase ? unit != needle[i] : Fold(unit) != needle[i]) return false;
    }
    return true;
}

std::u16string Folded(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& unit : folded) unit = Fold(unit);
    return folded;
}

// The first hit starting in [from, to), or nothing.
std::optional<std::size_t> FirstHit(std::u16string_view text, std::u16string_view needle, std::size_t from,
                                    std::size_t to, bool matchCase) {
    if (needle.empty() || needle.size() > text.size()) return std::nullopt;
    // No match can start within needle.size() units of the end. For example, with 10 units of text
    // and a 3-unit needle, the starts are 0 to 7, so last is 8.
    const std::size_t last = std::min(to, text.size() - needle.size() + 1);
    if (matchCase) {
        const std::size_t at = text.find(needle, from);
        // find may return a hit at or past `to`; such a hit is rejected here.
        if (at != std::u16string_view::npos && at < last) return at;
        return std::nullopt;
    }
    for (std::size_t at = from; at < last; ++at)
        if (Fold(text[at]) == needle[0] && MatchesAt(text, at, needle, false)) return at;
    return std::nullopt;
}

// The last hit starting in [from, to), or nothing.
std::optional<std::size_t> LastHit(std::u16string_view text, std::u16string_view needle, std::size_t from,
                                   std::size_t to, bool matchCase) {
    if (needle.empty() || needle.size() > text.size()) return std::nullopt;
    // The decrement happens before the test, so the starts tried run from last−1 down to from
    // itself.
    for (std::size_t at = std::min(to, text.size() - needle.size() + 1); at > from;)
        if (MatchesAt(text, --at, needle, matchCase)) return at;
    return std::nullopt;
}

TextRange RangeOf(std::size_t at, std::size_t length) {
    return {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(at + length)};
}

// The colour of the units appended next; an equal colour continues the last span.
void UseColour(LogLines& lines, Rgb colour) {
    const auto at = static_cast<std::uint32_t>(lines.text.size());
    // The same colour keeps the current span, so adjacent appends never split a span.
    if (!lines.spans.empty() && lines.spans.back().colour == colour) return;
    // A span that has no units yet is recoloured rather than followed by a second span at the same
    // start, so span starts stay distinct for the upper_bound in SpansIn.
    if (!lines.spans.empty() && lines.spans.back().start == at) lines.spans.back().colour = colour;
    else lines.spans.push_back({at, colour});
}

}  // namespace

void StartLine(LogLines& lines) {
    // The first line has no separator; every later line is joined to the one before by exactly one
    // '\n'.
    if (!lines.lineStarts.empty()) lines.text.push_back(u'\n');
    lines.lineStarts.push_back(static_cast<std::uint32_t>(lines.text.size()));
}

void AppendText(LogLines& lines, std::u16string_view text, Rgb colour) {
    if (text.empty()) return;
    // The first append opens a line, so lineStarts is never empty once any text exists.
    if (lines.lineStarts.empty()) StartLine(lines);
    UseColour(lines, colour);
    lines.text += text;
}

void AppendText(LogLines& lines, NarrowView text, Rgb colour) {
    if (text.empty()) return;
    if (lines.lineStarts.empty()) StartLine(lines);
    UseColour(lines, colour);
    AppendFromWindows1252(lines.text, text);
}

void AppendVisibleText(LogLines& lines, NarrowView text, Rgb colour) {
    if (text.empty()) return;
    if (lines.lineStarts.empty()) StartLine(lines);
    UseColour(lines, colour);
    AppendVisible(lines.text, text);
}

LogLines LinesFromRuns(const WideRuns& runs) {
    LogLines lines;
    std::size_t units = 0;
    for (const WideRun& run : runs) units += run.text.size();
    lines.text.reserve(units);
    // A break is held back until a unit follows it. A run of breaks emits one empty line per extra
    // break, and a break at the end emits nothing.
    bool breakOwed = false;  // a break seen, shown only when a unit follows it
    bool afterCr = false;
    const auto startLine = [&lines] { lines.lineStarts.push_back(static_cast<std::uint32_t>(lines.text.size())); };
    for (const WideRun& run : runs) {
        for (const char16_t unit : run.text) {
            if (IsBreak(unit)) {
                // afterCr survives across runs, so a CR ending one run and an LF starting the next
                // count as one break. For example, "a\r\n\r\nb" gives the lines "a", "" and "b".
                const bool secondHalf = unit == u'\n' && afterCr;
                afterCr = unit == u'\r';
                if (secondHalf) continue;
                // Text that begins with a break still gets its first, empty, line here.
                if (lines.lineStarts.empty()) startLine();
                if (breakOwed) {
                    lines.text.push_back(u'\n');
                    startLine();
                }
                breakOwed = true;
                continue;
            }
            afterCr = false;
            if (lines.lineStarts.empty()) startLine();
            if (breakOwed) {
                lines.text.push_back(u'\n');
                startLine();
                breakOwed = false;
            }
            UseColour(lines, run.colour);
            lines.text.push_back(unit);
        }
    }
    return lines;
}

std::size_t LineCount(const LogLines& lines) { return lines.lineStarts.size(); }

TextRange LineRange(const LogLines& lines, std::size_t line) {
    const std::size_t count = LineCount(lines);
    const auto size = static_cast<std::uint32_t>(lines.text.size());
    if (line >= count) return {size, size};
    // The end stops one unit before the next line's start, which drops the joining '\n'.
    return {lines.lineStarts[line], line + 1 < count ? lines.lineStarts[line + 1] - 1 : size};
}

std::u16string_view LineText(const LogLines& lines, std::size_t line) {
    const TextRange range = LineRange(lines, line);
    return std::u16string_view(lines.text).substr(range.start, range.end - range.start);
}

std::size_t LineAt(const LogLines& lines, std::uint32_t offset) {
    // upper_bound finds the first line starting after the offset, and the line before it holds the
    // offset. An offset on a '\n' therefore belongs to the line that the '\n' ends.
    const auto after = std::upper_bound(lines.lineStarts.begin(), lines.lineStarts.end(), offset);
    return after == lines.lineStarts.begin() ? 0 : static_cast<std::size_t>(after - lines.lineStarts.begin()) - 1;
}

std::vector<ColourSpan> SpansIn(const LogLines& lines, TextRange range) {
    std::vector<ColourSpan> found;
    auto span = std::upper_bound(lines.spans.begin(), lines.spans.end(), range.start,
                                 [](std::uint32_t offset, const ColourSpan& s) { return offset < s.start; });
    // Stepping back one span takes in the span that covers range.start. For example, with spans at
    // 0 (red) and 5 (blue), the range [3, 8) gives 3 red and 5 blue.
    if (span != lines.spans.begin()) --span;
    for (; span != lines.spans.end() && span->start < range.end; ++span)
        found.push_back({std::max(span->start, range.start), span->colour});
    return found;
}

std::u16string CopyText(const LogLines& lines, TextRange range) {
    // An end past the text is clamped; a start at or past the end gives an empty copy.
    const std::size_t end = std::min<std::size_t>(range.end, lines.text.size());
    std::u16string copy;
    if (range.start >= end) return copy;
    // The extra sixteenth of the length is room for the inserted CRs.
    copy.reserve(end - range.start + (end - range.start) / 16);
    for (std::size_t at = range.start; at < end; ++at) {
        if (lines.text[at] == u'\n') copy.push_back(u'\r');
        copy.push_back(lines.text[at]);
    }
    return copy;
}

TextRange WholeText(const LogLines& lines) { return {0, static_cast<std::uint32_t>(lines.text.size())}; }

std::optional<TextRange> FindInLines(const LogLines& lines, std::u16string_view needle, TextRange selection, bool down,
                                  bool matchCase) {
    // The needle is folded once here, since MatchesAt folds only the text.
    const std::u16string wanted = matchCase ? std::u16string(needle) : Folded(needle);
    const std::u16string_view text = lines.text;
    const std::size_t end = text.size();
    std::optional<std::size_t> at;
    if (down) {
        at = FirstHit(text, wanted, selection.end, end, matchCase);
        // The wrapped search covers the whole text, so it can find the selection itself again when
        // that is the only hit.
        if (!at) at = FirstHit(text, wanted, 0, end, matchCase);
    } else {
        at = LastHit(text, wanted, 0, selection.start, matchCase);
        // The search upward takes hits that start before the selection; when there are none, it
        // takes the last hit anywhere in the text.
        if (!at) at = LastHit(text, wanted, 0, end, matchCase);
    }
    if (!at) return std::nullopt;
    return RangeOf(*at, wanted.size());
}

std::optional<std::uint32_t> FindWholeWord(const LogLines& lines, std::u16string_view word, std::uint32_t from) {
    const std::u16string_view text = lines.text;
    // The comparison is case-sensitive. After a hit that is not a whole word, the search resumes
    // one unit later, so overlapping hits are still tried.
    for (std::size_t at = from; (at = text.find(word, at)) != std::u16string_view::npos; ++at) {
        const bool startsWord = at == 0 || !IsWordUnit(text[at - 1]);
        const std::size_t after = at + word.size();
        const bool endsWord = after >= text.size() || !IsWordUnit(text[after]);
        if (startsWord && endsWord) return static_cast<std::uint32_t>(at);
    }
    return std::nullopt;
}

std::vector<std::uint32_t> WrapRows(std::u16string_view line, const std::vector<int>& rightEdges, int width) {
    std::vector<std::uint32_t> rows{0};
    const std::size_t n = line.size();
    // Without an edge for every unit, the line stays one row.
    if (rightEdges.size() < n) return rows;
    std::size_t start = 0;
    while (start < n) {
        // Widths are measured from the right edge of the unit just before the row, so each row
        // starts at zero.
        const int base = start == 0 ? 0 : rightEdges[start - 1];
        std::size_t end = start;
        while (end < n && rightEdges[end] - base <= width) ++end;
        if (end == n) break;
        // A unit wider than the whole row still takes a row of its own, so the loop always
        // advances.
        if (end == start) ++end;
        // When the overflowing unit is a space, that space and all those after it stay on this
        // row, hanging past the edge.
        if (line[end] == u' ') {
            while (end < n && line[end] == u' ') ++end;
        } else {
            // For example, with width 30, "ab cd" and edges 10, 20, 30, 40, 50, the fit stops at
            // 'c' (end 3). The last space in "ab " gives 3, then "cd" fits, so the rows are {0,
            // 3}.
            const std::size_t space = line.substr(start, end - start).rfind(u' ');
            if (space != std::u16string_view::npos) end = start + space + 1;
        }
        if (end >= n) break;
        const bool lowSurrogate = line[end] >= 0xDC00 && line[end] <= 0xDFFF;
        // A break that falls on a low surrogate moves back one unit to keep the pair whole, unless
        // that would leave the row empty.
        if (lowSurrogate && end - 1 > start) --end;
        rows.push_back(static_cast<std::uint32_t>(end));
        start = end;
    }
    return rows;
}

}  // namespace tarnwick
