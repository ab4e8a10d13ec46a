// tarnwick-cli ids: the export file, the data file it reads, and a file that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/IdsCommand.h"
#include "gamedata/ExternalIdData.h"
#include "gamedata/IdExport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick::cli {
namespace {

// Builds the expected file without the command. It starts from the built-in band and id tables,
// applies the data text the same way, and exports. Each test therefore compares the written bytes
// with what the library itself produces for that text, not with a listing kept by hand.
std::string ExpectedExport(const std::string& dataText) {
    BandNameList bands = InitBandNameList();
    ExternalIdData external = InitExternalIdData();
    ApplyIdDataText(dataText, bands, external);
    return std::string(BytesOf(ExportIdText(bands, external)));
}

// With no data option and the temp folder given as the program folder, the command must find the
// tarnwick.dat written just above. Nothing may reach the error stream.
TEST(IdsCommand, WritesTheExportWithTheDataFileBesideTheProgram) {
    const test::TempFolder folder;
    folder.Write("tarnwick.dat", "0,0,UNIT,Sappers,0xa,0\r\n");
    const auto outFile = folder.Path() / "ids.txt";
    std::ostringstream out, err;
    // Exit code 0 is success. The output file must exist afterwards, since its bytes are read on
    // the next line.
    EXPECT_EQ(RunIdsCommand(outFile, std::nullopt, folder.Path(), out, err), 0);
    EXPECT_EQ(test::ReadFileBytes(outFile), ExpectedExport("0,0,UNIT,Sappers,0xa,0\r\n"));
    EXPECT_EQ(out.str(), "Wrote 345 identifier lines to " + outFile.string() + "\n");
    EXPECT_EQ(err.str(), "");
}

// Both files exist, but only the named one may be read: the export must match the row of
// other.dat, not the one beside the program.
TEST(IdsCommand, DataOptionReplacesTheProgramFolderFile) {
    const test::TempFolder folder;
    folder.Write("tarnwick.dat", "0,0,UNIT,Beside,0xa,0\r\n");
    const auto dataFile = folder.Write("other.dat", "0,0,UNIT,Given,0xa,0\r\n");
    const auto outFile = folder.Path() / "ids.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunIdsCommand(outFile, dataFile, folder.Path(), out, err), 0);
    EXPECT_EQ(test::ReadFileBytes(outFile), ExpectedExport("0,0,UNIT,Given,0xa,0\r\n"));
}

// An installed tarnwick-cli (<prefix>/bin) finds the names in <prefix>/share/tarnwick when none lie
// beside it; one beside it wins, and --data wins over both.
TEST(IdsCommand, DataIsTheNamedFileElseBesideTheProgramElseInTheShareFolder) {
    // Each case says whether a data file lies in bin beside the program and whether one is named.
    // It also says which unit name must end up in the export, so the priority is named, then
    // beside, then share folder.
    struct Case {
        const char* name;
        bool beside;
        bool named;
        const char* expectedUnit;
    } cases[] = {{"share folder only", false, false, "Shared"},
                 {"beside and share folder", true, false, "Beside"},
                 {"named, beside and share folder", true, true, "Given"}};
    for (const Case& c : cases) {
        const test::TempFolder folder;
        // Lays out an installed prefix: bin stands for the program's folder, and share/tarnwick
        // always holds a data file.
        std::filesystem::create_directories(folder.Path() / "bin");
        std::filesystem::create_directories(folder.Path() / "share" / "tarnwick");
        folder.Write("share/tarnwick/tarnwick.dat", "0,0,UNIT,Shared,0xa,0\r\n");
        if (c.beside) folder.Write("bin/tarnwick.dat", "0,0,UNIT,Beside,0xa,0\r\n");
        std::optional<std::filesystem::path> named;
        if (c.named) named = folder.Write("other.dat", "0,0,UNIT,Given,0xa,0\r\n");
        const auto outFile = folder.Path() / "ids.txt";
        std::ostringstream out, err;
        // The program folder passed in is bin, not the prefix root, so the share folder can only
        // be reached through its place relative to bin.
        EXPECT_EQ(RunIdsCommand(outFile, named, folder.Path() / "bin", out, err), 0) << c.name;
        EXPECT_EQ(test::ReadFileBytes(outFile), ExpectedExport(std::string("0,0,UNIT,") + c.expectedUnit + ",0xa,0\r\n"))
            << c.name;
    }
}

// The data file beside the program is optional; one named with --data must be there.
TEST(IdsCommand, MissingDataFileMeansBuiltInRowsOnlyUnlessNamed) {
    // The folder is empty: no data file beside the program and none named.
    const test::TempFolder folder;
    const auto outFile = folder.Path() / "ids.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunIdsCommand(outFile, std::nullopt, folder.Path(), out, err), 0);
    // A missing optional data file still gives exit 0, and the export equals the one built from
    // empty text, which holds the built-in rows only.
    EXPECT_EQ(test::ReadFileBytes(outFile), ExpectedExport(""));
    EXPECT_EQ(err.str(), "");

    const auto named = folder.Path() / "absent.dat";
    std::ostringstream namedOut, namedErr;
    EXPECT_EQ(RunIdsCommand(folder.Path() / "other.txt", named, folder.Path(), namedOut, namedErr), kExitCouldNotOpen);
    EXPECT_EQ(namedErr.str(), "tarnwick-cli: " + named.string() + ": Could not open file. (no such file)\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other.txt"));
}

TEST(IdsCommand, UnwritableFileIsReportedWithExitFour) {
    const test::TempFolder folder;
    // Two ways a write fails: a file inside a folder that does not exist, and an existing folder
    // given as the file itself.
    for (const auto& outFile : {folder.Path() / "no such folder" / "ids.txt", folder.Path()}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunIdsCommand(outFile, std::nullopt, folder.Path(), out, err), kExitCannotWrite);
        const std::string message = err.str();
        // Only the prefix is checked (rfind at position 0), because the reason after the colon
        // comes from the system. The next line requires exactly one line of error text.
        EXPECT_EQ(message.rfind("tarnwick-cli: cannot write " + outFile.string() + ": ", 0), 0u) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace tarnwick::cli
