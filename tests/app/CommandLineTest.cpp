// The command-line grammar: program folder, replay path and the batch switch.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "win/CommandLineWords.h"

namespace tarnwick::app {
namespace {

// One table row. words is the already split argument list, and expected is compared as a whole
// with ==.
struct GrammarCase {
    const char* name;
    std::vector<std::wstring> words;
    CommandLine expected;
};

const std::wstring kProgram = L"C:\\Games\\Tarnwick\\tarnwick.exe";
// kFolder is kProgram cut just after its last backslash, the form ParseCommandLine returns as
// programFolder.
const std::wstring kFolder = L"C:\\Games\\Tarnwick\\";

class CommandLineGrammar : public testing::TestWithParam<GrammarCase> {};

// ParseCommandLine works on words that are already split; splitting a raw string is covered by the
// test at the end.
TEST_P(CommandLineGrammar, ParsesWords) {
    EXPECT_EQ(ParseCommandLine(GetParam().words), GetParam().expected);
}

// Only an exact lowercase "-x" as the third word selects batch mode. Any other third word only
// stores the path, words after the third are ignored, and "-x" as the second word is taken as a
// replay path.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineGrammar,
    testing::Values(
        GrammarCase{"NoWords", {}, {L"", L"", LaunchAction::None}},
        GrammarCase{"ProgramOnly", {kProgram}, {kFolder, L"", LaunchAction::None}},
        GrammarCase{"BareProgramNameHasNoFolder", {L"tarnwick.exe", L"a.rec"}, {L"", L"a.rec", LaunchAction::Open}},
        GrammarCase{"FolderKeepsItsLastBackslash", {L"\\\\server\\share\\t.exe"}, {L"\\\\server\\share\\", L"", LaunchAction::None}},
        GrammarCase{"ReplayOpens", {kProgram, L"D:\\r.rec"}, {kFolder, L"D:\\r.rec", LaunchAction::Open}},
        GrammarCase{"SwitchMeansBatch", {kProgram, L"D:\\r.rec", L"-x"}, {kFolder, L"D:\\r.rec", LaunchAction::OpenBatch}},
        GrammarCase{"WordsAfterSwitchIgnored", {kProgram, L"D:\\r.rec", L"-x", L"more"}, {kFolder, L"D:\\r.rec", LaunchAction::OpenBatch}},
        GrammarCase{"UpperCaseSwitchOnlyStores", {kProgram, L"D:\\r.rec", L"-X"}, {kFolder, L"D:\\r.rec", LaunchAction::StorePathOnly}},
        GrammarCase{"OtherWordOnlyStores", {kProgram, L"D:\\r.rec", L"/x"}, {kFolder, L"D:\\r.rec", LaunchAction::StorePathOnly}},
        GrammarCase{"SwitchAsSecondWordIsAPath", {kProgram, L"-x"}, {kFolder, L"-x", LaunchAction::Open}}),
    [](const testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

// SplitCommandLine drops the quotes but keeps the blanks inside them. The program folder still
// ends at the last backslash of the unquoted program path.
TEST(CommandLineWords, QuotedPathKeepsItsBlanks) {
    const auto words = win::SplitCommandLine(L"\"C:\\My Games\\tarnwick.exe\" \"D:\\my replays\\a b.rec\" -x");
    const std::vector<std::wstring> expected{L"C:\\My Games\\tarnwick.exe", L"D:\\my replays\\a b.rec", L"-x"};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(ParseCommandLine(words).programFolder, L"C:\\My Games\\");
}

}  // namespace
}  // namespace tarnwick::app
