// First-stage version detection from the file version byte and the DATASDSC version byte.
#include "replay/VersionDetection.h"

namespace tarnwick {

HeaderVersion DetectVersionFromHeader(const Replay& replay) {
    const std::uint8_t fileVersion = Byte(replay, 0);
    // A missing DATASDSC tag reads at -1 + 8, as every tag read does.
    const std::uint8_t descriptionVersion = Byte(replay, Find(replay, "DATASDSC", 0) + 8);
    HeaderVersion result;
    result.band = 9;
    switch (fileVersion) {
    case 2:
        if (descriptionVersion == 208) result.band = 0;
        break;
    case 4:
        if (descriptionVersion == 208) result.band = 1;
        if (descriptionVersion == 210) result.band = 3;
        if (descriptionVersion == 211) result.band = 6;
        break;
    case 5:
        if (descriptionVersion == 211) {
            const Pos hit = RFind(replay, "gameversion", 2560);
            result.band = hit != kNotFound ? 7 : 6;
        } else if (descriptionVersion == 212) {
            result.band = 8;
            const Pos g = Find(replay, "gamemajorversion", 0);
            if (g != kNotFound) {
                if (Byte(replay, g + 16) == 245) result.versionText = "2.501";
                if (Byte(replay, g + 16) == 246) result.versionText = "2.502";
            }
        }
        break;
    case 6:
        result.versionText = "2.6+";
        break;
    default:
        break;
    }
    return result;
}

}  // namespace tarnwick
