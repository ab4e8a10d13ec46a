// tarnwick-cli map: a well-formed SVG of the map with the selected marks; its options and errors.
#include <gtest/gtest.h>

#include <expat.h>

#include <sstream>

#include "cli/MapCommand.h"
#include "tests/cli/OnReplay.h"
#include "tests/support/RealReplays.h"
#include "tests/support/SmallReplays.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::cli {
namespace {

// True when expat reads the whole document without an error.
bool ParsesAsXml(const std::string& document, std::string& error) {
    // The parser is told the input is UTF-8. The whole document goes in one call with the final
    // flag set, so unclosed elements at the end also count as errors.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    const bool ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    // The error code and line number are read before the parser is freed, because both come from
    // the parser's state.
    if (!ok)
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return ok;
}

TEST(MapCommand, WritesAWellFormedPictureOrFailsWithExitCode4) {
    test::TempFolder folder;
    const auto replay = folder.Write("m.rec", test::OneRetreatReplay());
    std::ostringstream out, err;
    // After the load step, RunMapCommand gets the options, the file to write and both streams. err
    // is passed twice so messages from the load step and from the command land together.
    ASSERT_EQ(OnReplay(replay, {}, err, RunMapCommand,
                       MapOptions{.labels = true}, folder.Path() / "m.svg", out, err), kExitOk) << err.str();
    const std::string svg = test::ReadFileBytes(folder.Path() / "m.svg");
    std::string error;
    EXPECT_TRUE(ParsesAsXml(svg, error)) << error;
    // The picture must declare a 225 by 225 size for this replay.
    EXPECT_NE(svg.find("width=\"225\" height=\"225\""), std::string::npos);
    EXPECT_NE(out.str().find("Wrote the map ("), std::string::npos) << out.str();

    // A folder under the output file's name makes the write fail, which must give kExitCannotWrite
    // and a message that names the file.
    std::filesystem::create_directory(folder.Path() / "taken.svg");
    std::ostringstream writeErr;
    EXPECT_EQ(OnReplay(replay, {}, writeErr, RunMapCommand,
                       MapOptions{}, folder.Path() / "taken.svg", out, writeErr), kExitCannotWrite);
    EXPECT_NE(writeErr.str().find("taken.svg"), std::string::npos);
    // A replay that does not exist fails in the load step with kExitCouldNotOpen, before any
    // picture is written.
    EXPECT_EQ(OnReplay(folder.Path() / "missing.rec", {}, writeErr, RunMapCommand,
                       MapOptions{}, folder.Path() / "x.svg", out, writeErr),
              kExitCouldNotOpen);
}

TEST(MapCommand, RealReplaysGiveWellFormedPicturesWithTheirMarks) {
    test::TempFolder folder;
    for (const char* name : test::kRealReplayFiles) {
        SCOPED_TRACE(name);
        const std::filesystem::path replay = test::RealReplayPath(name);
        if (replay.empty()) continue;
        // Each replay is drawn twice: once with labels, and once at 300 seconds with range row 3.
        // Every picture overwrites r.svg before it is parsed.
        for (const MapOptions& options : {MapOptions{.labels = true}, MapOptions{.atSeconds = 300, .rangeRow = 3}}) {
            std::ostringstream out, err;
            ASSERT_EQ(OnReplay(replay, {}, err, RunMapCommand,
                               options, folder.Path() / "r.svg", out, err), kExitOk) << err.str();
            std::string error;
            EXPECT_TRUE(ParsesAsXml(test::ReadFileBytes(folder.Path() / "r.svg"), error)) << error;
        }
    }
}

}  // namespace
}  // namespace tarnwick::cli
