// Version band from the header: file version byte, DATASDSC byte, "gameversion" and the major version byte.
#include <gtest/gtest.h>

#include "replay/VersionDetection.h"

namespace tarnwick {
namespace {

// Bytes as the detection reads them: the file version at 0, then "DATASDSC" with its version
// byte 8 on, then an optional tag at an exact offset.
Replay HeaderReplay(std::uint8_t fileVersion, int descriptionVersion, const std::string& tag = "", std::size_t tagAt = 0) {
    // The buffer starts as 64 zero bytes, so any offset the detection reads that no case writes
    // holds 0.
    std::string bytes(64, '\0');
    bytes[0] = static_cast<char>(fileVersion);
    // A negative description version leaves the "DATASDSC" tag out. Otherwise the tag fills
    // offsets 16 to 23 and its version byte lands at 24.
    if (descriptionVersion >= 0) bytes.replace(16, 9, "DATASDSC" + std::string(1, static_cast<char>(descriptionVersion)));
    if (!tag.empty()) {
        // The buffer grows to fit a tag placed past its end. For example, "gameversion" (11 bytes)
        // at 2560 grows it to 2571 bytes.
        if (bytes.size() < tagAt + tag.size()) bytes.resize(tagAt + tag.size(), '\0');
        bytes.replace(tagAt, tag.size(), tag);
    }
    return Replay{bytes};
}

// The tag is 16 bytes and its value byte follows directly. Placed at offset 40, the byte lands at
// 56, inside the 64-byte buffer.
std::string MajorVersion(std::uint8_t value) { return "gamemajorversion" + std::string(1, static_cast<char>(value)); }

// One table row: the case name, which also becomes the gtest name, the replay, and the band and
// version text expected back.
struct HeaderCase {
    const char* name;
    Replay replay;
    VersionBand band;
    const char* versionText;
};

class HeaderDetection : public testing::TestWithParam<HeaderCase> {};

// Both the band and the version text are checked, so a row with "" also asserts that no version
// text is given.
TEST_P(HeaderDetection, GivesBandAndVersionText) {
    const HeaderVersion version = DetectVersionFromHeader(GetParam().replay);
    EXPECT_EQ(version.band, GetParam().band);
    EXPECT_EQ(version.versionText, GetParam().versionText);
}

// The buffer has no "DATASDSC" tag; the value sits at offset 7. The two missing-tag rows give the
// same bands as the tagged rows with the same bytes, so the detection falls back to that byte.
Replay MissingTagWithByte7(std::uint8_t fileVersion, std::uint8_t byte7) {
    std::string bytes(32, '\0');
    bytes[0] = static_cast<char>(fileVersion);
    bytes[7] = static_cast<char>(byte7);
    return Replay{bytes};
}

// The exact tag offset matters: "gameversion" at 2560 gives band 7, at 2561 it gives 6, and an
// empty replay gives 9.
INSTANTIATE_TEST_SUITE_P(
    Table, HeaderDetection,
    testing::Values(
        HeaderCase{"v2_208", HeaderReplay(2, 208), 0, ""},
        HeaderCase{"v2_other", HeaderReplay(2, 210), 9, ""},
        HeaderCase{"v4_208", HeaderReplay(4, 208), 1, ""},
        HeaderCase{"v4_210", HeaderReplay(4, 210), 3, ""},
        HeaderCase{"v4_211", HeaderReplay(4, 211), 6, ""},
        HeaderCase{"v4_other", HeaderReplay(4, 212), 9, ""},
        HeaderCase{"v5_211_gameversionAt2560", HeaderReplay(5, 211, "gameversion", 2560), 7, ""},
        HeaderCase{"v5_211_gameversionAt2561", HeaderReplay(5, 211, "gameversion", 2561), 6, ""},
        HeaderCase{"v5_211_noGameversion", HeaderReplay(5, 211), 6, ""},
        HeaderCase{"v5_212_major245", HeaderReplay(5, 212, MajorVersion(245), 40), 8, "2.501"},
        HeaderCase{"v5_212_major246", HeaderReplay(5, 212, MajorVersion(246), 40), 8, "2.502"},
        HeaderCase{"v5_212_majorOther", HeaderReplay(5, 212, MajorVersion(247), 40), 8, ""},
        HeaderCase{"v5_212_noMajor", HeaderReplay(5, 212), 8, ""},
        HeaderCase{"v5_other", HeaderReplay(5, 208), 9, ""},
        HeaderCase{"v6_any", HeaderReplay(6, 208), 9, "2.6+"},
        HeaderCase{"v8_currentGame", HeaderReplay(8, 212), 9, ""},
        HeaderCase{"v2_missingTagReadsByte7", MissingTagWithByte7(2, 208), 0, ""},
        HeaderCase{"v4_missingTagReadsByte7", MissingTagWithByte7(4, 210), 3, ""},
        HeaderCase{"emptyReplay", Replay{}, 9, ""}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwick
