// The log views' text model: lines and colours from the runs, finding with its wrap, copying, wrapping.
#include <gtest/gtest.h>

#include "reports/LogLines.h"

namespace tarnwick {
namespace {

// Distinct colours, so the checks can see which run each span came from.
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

LogLines Lines(std::initializer_list<WideRun> runs) { return LinesFromRuns(WideRuns(runs)); }

// Reads each line back through LineCount and LineText, the same calls the views use.
std::vector<std::u16string> AllLines(const LogLines& lines) {
    std::vector<std::u16string> all;
    for (std::size_t i = 0; i < LineCount(lines); ++i) all.emplace_back(LineText(lines, i));
    return all;
}

struct SplitCase {
    const char* name;
    WideRuns runs;
    std::vector<std::u16string> lines;
};

class LinesFromRunsTest : public testing::TestWithParam<SplitCase> {};

// A CRLF counts as one break even when split over two runs, and a lone LF or CR also breaks; a
// final break makes no empty last line, while empty lines between breaks and a leading break are
// kept.
TEST_P(LinesFromRunsTest, SplitsAtEveryKindOfBreakAndDropsTheLastOne) {
    EXPECT_EQ(AllLines(LinesFromRuns(GetParam().runs)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinesFromRunsTest,
    testing::Values(SplitCase{"empty", {}, {}},
                    SplitCase{"no_break", {{u"No messages found.", kBlack}}, {u"No messages found."}},
                    SplitCase{"crlf_at_end", {{u"a\r\n", kRed}, {u"b\r\n", kBlue}}, {u"a", u"b"}},
                    SplitCase{"break_in_the_next_run", {{u"a", kRed}, {u"\r\nb", kBlue}}, {u"a", u"b"}},
                    SplitCase{"crlf_split_over_runs", {{u"a\r", kRed}, {u"\nb", kBlue}}, {u"a", u"b"}},
                    SplitCase{"lone_lf_and_cr", {{u"a\nb\rc", kRed}}, {u"a", u"b", u"c"}},
                    SplitCase{"empty_line_kept", {{u"a\r\n\r\nb\r\n", kRed}}, {u"a", u"", u"b"}},
                    SplitCase{"leading_break", {{u"\r\na", kRed}}, {u"", u"a"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(LogLinesTest, ColoursFollowTheRunsAndSameColoursMerge) {
    // Lines are joined by a single LF, and a new span starts only where the colour changes: the
    // blue 00:02 continues the blue span begun at Able, giving three spans rather than four.
    const LogLines lines = Lines({{u"00:01 ", kRed}, {u"Able\r\n", kBlue}, {u"00:02 ", kBlue}, {u"x\r\n", kRed}});
    EXPECT_EQ(lines.text, u"00:01 Able\n00:02 x");
    const std::vector<ColourSpan> expected{{0, kRed}, {6, kBlue}, {17, kRed}};
    EXPECT_EQ(lines.spans, expected);
    const std::vector<ColourSpan> secondLine{{11, kBlue}, {17, kRed}};
    EXPECT_EQ(SpansIn(lines, LineRange(lines, 1)), secondLine);
    EXPECT_EQ(LineAt(lines, 10), 0u);
    EXPECT_EQ(LineAt(lines, 11), 1u);
    EXPECT_EQ(LineAt(lines, 999), 1u);
}

TEST(LogLinesTest, LinesBuiltPieceByPieceEqualThoseFromRuns) {
    LogLines built;
    StartLine(built);
    AppendText(built, NarrowView("00:01 caf\xe9 "), kRed);
    AppendText(built, u"Able", kRed);
    AppendText(built, u"", kBlue);
    StartLine(built);
    StartLine(built);
    AppendText(built, u"x", kBlue);
    const LogLines fromRuns = Lines({{u"00:01 caf\u00e9 Able\r\n\r\n", kRed}, {u"x", kBlue}});
    EXPECT_EQ(built.text, fromRuns.text);
    EXPECT_EQ(built.lineStarts, fromRuns.lineStarts);
    EXPECT_EQ(built.spans, fromRuns.spans);
}

TEST(LogLinesTest, CopiesWithCrLfBetweenLinesAndNoneAfterTheLast) {
    // CopyText turns each internal LF back into CRLF, so range 1 to 6 (ne, LF, tw) copies as
    // ne\r\ntw; no CRLF follows the last line, and an empty range copies nothing.
    const LogLines lines = Lines({{u"one\r\ntwo\r\nthree\r\n", kBlack}});
    EXPECT_EQ(CopyText(lines, WholeText(lines)), u"one\r\ntwo\r\nthree");
    EXPECT_EQ(CopyText(lines, {1, 6}), u"ne\r\ntw");
    EXPECT_EQ(CopyText(lines, LineRange(lines, 2)), u"three");
    EXPECT_EQ(CopyText(lines, {5, 5}), u"");
}

struct FindCase {
    const char* name;
    std::u16string needle;
    TextRange selection;
    bool down;
    bool matchCase;
    std::optional<TextRange> found;
};

class FindInLinesTest : public testing::TestWithParam<FindCase> {};

// "abc Abc\nabc" : hits at 0, 4 (only without case) and 8.
TEST_P(FindInLinesTest, FindsAfterOrBeforeTheSelectionAndWrapsRound) {
    const LogLines lines = Lines({{u"abc Abc\r\nabc\r\n", kBlack}});
    const FindCase& c = GetParam();
    // Down searches from the selection's end and up from before its start; either direction wraps
    // to the other end, matches never cross a line break, and an empty needle finds nothing.
    EXPECT_EQ(FindInLines(lines, c.needle, c.selection, c.down, c.matchCase), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindInLinesTest,
    testing::Values(FindCase{"down_from_the_start", u"abc", {0, 0}, true, false, TextRange{0, 3}},
                    FindCase{"down_after_the_selection", u"abc", {0, 3}, true, false, TextRange{4, 7}},
                    FindCase{"down_with_case", u"abc", {0, 3}, true, true, TextRange{8, 11}},
                    FindCase{"down_wraps_round_the_end", u"abc", {8, 11}, true, false, TextRange{0, 3}},
                    FindCase{"up_before_the_selection", u"abc", {8, 11}, false, false, TextRange{4, 7}},
                    FindCase{"up_wraps_round_the_start", u"ABC", {0, 3}, false, false, TextRange{8, 11}},
                    FindCase{"nowhere", u"xyz", {0, 0}, true, false, std::nullopt},
                    FindCase{"not_across_lines", u"c\r\na", {0, 0}, true, false, std::nullopt},
                    FindCase{"empty_needle", u"", {0, 0}, true, false, std::nullopt}),
    [](const testing::TestParamInfo<FindCase>& info) { return info.param.name; });

// Case folding covers Cyrillic and Latin letters such as Ä; offsets count UTF-16 units, so Иван
// after x and a space spans 2 to 6.
TEST(LogLinesTest, FoldsTheCaseOfCyrillicAndLatinOneLetters) {
    const LogLines lines = Lines({{u"x Иван Ärger", kBlack}});
    EXPECT_EQ(FindInLines(lines, u"иван", {}, true, false), (TextRange{2, 6}));
    EXPECT_EQ(FindInLines(lines, u"äRGER", {}, true, false), (TextRange{7, 12}));
    EXPECT_EQ(FindInLines(lines, u"иван", {}, true, true), std::nullopt);
}

// 00:00:01 inside 100:00:01 has a digit before it, so the first whole match is at 12; from 13 on
// there is none.
TEST(LogLinesTest, AWholeWordHasNoLetterOrDigitBesideIt) {
    const LogLines lines = Lines({{u"100:00:01 a\r\n00:00:01 b\r\n", kBlack}});
    EXPECT_EQ(FindWholeWord(lines, u"00:00:01", 0), 12u);
    EXPECT_EQ(FindWholeWord(lines, u"00:00:01", 13), std::nullopt);
    EXPECT_EQ(FindWholeWord(lines, u"a", 0), 10u);
}

struct WrapCase {
    const char* name;
    std::u16string line;
    int width;  // every unit is 10 wide
    std::vector<std::uint32_t> rows;
};

class WrapRowsTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapRowsTest, BreaksAfterTheLastSpaceThatFits) {
    // Rows hold the starting unit of each row.
    const WrapCase& c = GetParam();
    std::vector<int> edges;
    // Edges hold the right edge of each unit: unit i ends at (i + 1) * 10.
    for (std::size_t i = 0; i < c.line.size(); ++i) edges.push_back(static_cast<int>(i + 1) * 10);
    EXPECT_EQ(WrapRows(c.line, edges, c.width), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapRowsTest,
    testing::Values(WrapCase{"fits", u"ab cd", 50, {0}},
                    WrapCase{"at_a_space", u"ab cd ef", 40, {0, 3, 6}},
                    WrapCase{"space_at_the_edge_hangs", u"ab cd ef", 50, {0, 6}},
                    WrapCase{"spaces_hang", u"abcd  ef", 40, {0, 6}},
                    WrapCase{"long_word_cut", u"abcdefgh", 30, {0, 3, 6}},
                    WrapCase{"narrower_than_a_unit", u"abc", 5, {0, 1, 2}},
                    WrapCase{"surrogate_pair_whole", u"ab\xD83C\xDFC5", 30, {0, 2}},
                    WrapCase{"empty", u"", 30, {0}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarnwick
