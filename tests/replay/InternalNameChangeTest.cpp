// The internal-name change on replay bytes: names of every length, both layouts, refusals, real replays.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "replay/InternalNameChange.h"
#include "replay/MatchHeader.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::InternalNameLayout;
using test::ReplayBuilder;

// Reads with a fresh cursor from the start, so reading before and after a change finds the name
// the same way.
InternalName NameOf(const Replay& replay) {
    Pos cursor = 0;
    return ReadInternalName(replay, cursor);
}

// Checks everything the change may touch, and that nothing else moved.
void ExpectChanged(const Replay& before, const NameChange& change, const std::u16string& newName) {
    // ASSERT rather than EXPECT, so the reads below never run on the empty bytes a refusal
    // returns.
    ASSERT_EQ(change.status, NameChangeStatus::Changed);
    const InternalName old = NameOf(before);
    const InternalName now = NameOf(change.changed);
    // Sizes count bytes and each UTF-16 unit is two bytes. For example, "Friday night" (12 units)
    // to "Friday n" (8 units) gives 2 * (8 - 12) = -8. Signed 64-bit keeps a shrink from wrapping
    // around.
    const std::int64_t delta = 2 * (static_cast<std::int64_t>(newName.size()) - old.length);
    EXPECT_EQ(now.name, newName);
    EXPECT_EQ(now.length, newName.size());
    // The stored length counts UTF-16 units, not bytes or characters.
    EXPECT_EQ(U32(change.changed, now.lengthPosition), newName.size());
    // The FOLDINFO size and the DATABASE size each move by exactly the byte change of the name.
    EXPECT_EQ(static_cast<std::int64_t>(U32(change.changed, now.infoFolderSizePosition)),
              U32(before, old.infoFolderSizePosition) + delta);
    EXPECT_EQ(static_cast<std::int64_t>(U32(change.changed, now.baseChunkSizePosition)),
              U32(before, old.baseChunkSizePosition) + delta);
    EXPECT_EQ(static_cast<std::int64_t>(Size(change.changed)), Size(before) + delta);
    // The old name ends at its position plus two bytes per unit. Everything from there on must
    // reappear unchanged after the new name.
    const auto oldEnd = static_cast<std::size_t>(old.namePosition + 2 * old.length);
    const auto newEnd = static_cast<std::size_t>(now.namePosition) + 2 * newName.size();
    EXPECT_EQ(change.changed.bytes.substr(newEnd), before.bytes.substr(oldEnd)) << "bytes after the name";
    // Bytes up to the first size field must be untouched, so only the size fields, the length
    // field and the name itself may differ.
    EXPECT_EQ(change.changed.bytes.substr(0, static_cast<std::size_t>(old.infoFolderSizePosition)),
              before.bytes.substr(0, static_cast<std::size_t>(old.infoFolderSizePosition)))
        << "bytes before the first size";
}

// One rename: the name the builder writes, the name to write, and which of the two header layouts
// holds it.
struct RenameCase {
    const char* name;
    std::u16string oldName;
    std::u16string newName;
    InternalNameLayout layout;
};

// Parameterized, so every RenameCase runs the same check and reports under its own name.
class InternalNameChangeCases : public testing::TestWithParam<RenameCase> {};

TEST_P(InternalNameChangeCases, WritesNameLengthAndSizes) {
    const RenameCase& c = GetParam();
    const Replay before{ReplayBuilder().InternalName(c.oldName, c.layout).Build()};
    ExpectChanged(before, ChangeInternalName(before, c.newName), c.newName);
}

const std::u16string k40Units = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";

// The cases cover shrinking, equal, growing, reaching 40, leaving 40, starting from an empty name,
// and non-Latin text. The emoji is a surrogate pair and counts as two units in the length. Each
// case's name field becomes the test name, so it keeps to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, InternalNameChangeCases,
    testing::Values(RenameCase{"shorter_by_3", u"Friday night", u"Friday n", InternalNameLayout::Short},
                    RenameCase{"shorter_long_layout", u"Friday night", u"Fri", InternalNameLayout::Long},
                    RenameCase{"equal_length", u"abcdef", u"uvwxyz", InternalNameLayout::Short},
                    RenameCase{"equal_long_layout", u"abcdef", u"uvwxyz", InternalNameLayout::Long},
                    RenameCase{"longer_by_3", u"abc", u"abcdef", InternalNameLayout::Short},
                    RenameCase{"longer_long_layout", u"abc", u"abcdef", InternalNameLayout::Long},
                    RenameCase{"forty_units", u"x", k40Units, InternalNameLayout::Short},
                    RenameCase{"from_forty_units", k40Units, u"y", InternalNameLayout::Long},
                    RenameCase{"from_empty", u"", u"named at last", InternalNameLayout::Short},
                    RenameCase{"non_latin", u"game", u"\u0418\u0433\u0440\u0430 \u5927\u6218 \U0001F600",
                               InternalNameLayout::Short},
                    RenameCase{"non_latin_long_layout", u"\u00e9t\u00e9", u"\u4e00\u4e8c\u4e09", InternalNameLayout::Long}),
    [](const testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

// ExpectChanged compares the second result with the first changed replay, not the original, so
// sizes already moved once must move again correctly.
TEST(InternalNameChange, TwoChangesInARowEndWithTheSecondNameAndConsistentSizes) {
    const Replay original{ReplayBuilder().InternalName(u"first").Build()};
    const NameChange once = ChangeInternalName(original, u"second name");
    ASSERT_EQ(once.status, NameChangeStatus::Changed);
    const NameChange twice = ChangeInternalName(once.changed, u"3rd");
    ExpectChanged(once.changed, twice, u"3rd");
    // Back to the first name gives the original bytes.
    EXPECT_EQ(ChangeInternalName(twice.changed, u"first").changed.bytes, original.bytes);
}

// Every refusal must give a status, empty changed bytes, an input replay that is unchanged, and
// non-empty refusal text.
TEST(InternalNameChange, RefusesAndLeavesTheInputAlone) {
    const std::string good = ReplayBuilder().InternalName(u"keep").Build();
    // Overwrites the first character of each occurrence of the tag. Each pass removes one
    // occurrence, so the loop ends when find returns npos.
    const auto without = [&good](const std::string& tag) {
        std::string bytes = good;
        for (std::size_t at = bytes.find(tag); at != std::string::npos; at = bytes.find(tag)) bytes[at] = '_';
        return bytes;
    };
    // The name's length field says 200 units, far past the end of a cut-off file.
    std::string cut = good.substr(0, good.find("KTPV") + 20);
    cut[cut.find("KTPV") + 5] = static_cast<char>(200);
    // A FOLDINFO size of 2 cannot shrink by 8 bytes.
    std::string tinySize = good;
    // The FOLDINFO size field is 12 bytes after the tag. A size of 2 cannot absorb the shrink from
    // "keep" to "a" without going below zero.
    tinySize.replace(tinySize.find("FOLDINFO") + 12, 4, test::LE32(2));
    // Size fields after the name would move with it.
    const std::string sizesAfterName = "KTPV" + std::string(1, '\0') + test::LE32(1) + test::Utf16Bytes(u"a") +
                                       "FOLDINFO" + std::string(8, '\0') + "DATABASE" + std::string(8, '\0');
    struct Case { const char* name; std::string bytes; std::u16string newName; NameChangeStatus status; } cases[] = {
        {"empty name", good, u"", NameChangeStatus::EmptyName},
        {"41 units", good, k40Units + u"!", NameChangeStatus::NameTooLong},
        {"zero unit", good, std::u16string(u"a\0b", 3), NameChangeStatus::NameHasZero},
        {"high surrogate at the end", good, u"smile \xD83D", NameChangeStatus::LoneSurrogate},
        {"low surrogate alone", good, u"a\xDE00" u"b", NameChangeStatus::LoneSurrogate},
        {"two high surrogates", good, u"\xD83D\xD83D\xDE00", NameChangeStatus::LoneSurrogate},
        {"no KTPV", without("KTPV"), u"new", NameChangeStatus::MissingMarkers},
        {"no FOLDINFO", without("FOLDINFO"), u"new", NameChangeStatus::MissingMarkers},
        {"no DATABASE", without("DATABASE"), u"new", NameChangeStatus::MissingMarkers},
        {"empty file", "", u"new", NameChangeStatus::MissingMarkers},
        {"length past the end", cut, u"new", NameChangeStatus::DamagedHeader},
        {"size below zero", tinySize, u"a", NameChangeStatus::DamagedHeader},
        {"sizes after the name", sizesAfterName, u"b", NameChangeStatus::DamagedHeader},
    };
    for (const Case& c : cases) {
        const Replay replay{c.bytes};
        const NameChange change = ChangeInternalName(replay, c.newName);
        EXPECT_EQ(change.status, c.status) << c.name;
        EXPECT_TRUE(change.changed.bytes.empty()) << c.name;
        EXPECT_EQ(replay.bytes, c.bytes) << c.name;
        // A refusal text exists for every refusing status, so a caller always has something to
        // show.
        EXPECT_STRNE(NameChangeRefusalText(c.status), "") << c.name;
    }
}

// Every real replay must take the new name with all sizes consistent. Changing back restores the
// exact original bytes.
TEST(InternalNameChange, RealReplaysTakeANewNameAndGiveTheOldOneBack) {
    for (const char* file : test::kRealReplayFiles) {
        TARNWICK_REQUIRE_REAL_REPLAY(path, file);
        std::ifstream in(path, std::ios::binary);
        const Replay original{std::string(std::istreambuf_iterator<char>(in), {})};
        const InternalName old = NameOf(original);
        const NameChange change = ChangeInternalName(original, u"Tarnwick test \u00e9");
        ExpectChanged(original, change, u"Tarnwick test \u00e9");
        // An empty old name is skipped because changing to an empty name is refused (EmptyName
        // above).
        if (!old.name.empty()) {
            EXPECT_EQ(ChangeInternalName(change.changed, old.name).changed.bytes, original.bytes) << file;
        }
    }
}

// FitInternalName keeps at most 40 units and never splits a surrogate pair. 39 'a's plus a pair is
// 41 units, so the pair is dropped whole. 38 'a's, a pair and "b" keeps 40 units with the pair
// intact.
TEST(InternalNameChange, APastedNameIsCutBetweenCharacters) {
    const std::u16string a39(39, u'a');
    const std::u16string smile = u"\U0001F600";  // a surrogate pair
    struct Case { const char* name; std::u16string pasted; std::u16string kept; } cases[] = {
        {"pair at units 40 and 41 goes whole", a39 + smile, a39},
        {"pair at units 39 and 40 stays", std::u16string(38, u'a') + smile + u"b", std::u16string(38, u'a') + smile},
        {"plain 41 units", a39 + u"bc", a39 + u"b"},
        {"short name as it is", u"x" + smile, u"x" + smile},
    };
    for (const Case& c : cases) {
        const std::u16string_view kept = FitInternalName(c.pasted);
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_FALSE(HasLoneSurrogate(kept)) << c.name;
    }
    // ChangeInternalName itself does not fit the name: the same 41 units are refused, not cut.
    EXPECT_EQ(ChangeInternalName(Replay{test::ReplayBuilder().Build()}, a39 + smile).status, NameChangeStatus::NameTooLong);
}

}  // namespace
}  // namespace tarnwick
