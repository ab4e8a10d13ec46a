// Identifier data applied from a text, as tarnwick.dat would give it, for the game-data tests.
#pragma once

#include <string_view>

#include "gamedata/ExternalIdData.h"

namespace tarnwick::test {

struct LoadedIdData {
    BandNameList bands = InitBandNameList();
    ExternalIdData data = InitExternalIdData();
};

inline LoadedIdData ApplyIdData(std::string_view text) {
    LoadedIdData loaded;
    ApplyIdDataText(text, loaded.bands, loaded.data);
    return loaded;
}

}  // namespace tarnwick::test
