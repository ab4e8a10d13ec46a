// "Copy selected to folder..." of the replay library: the chosen replays copied into one folder
// under names made from their match, as `tarnwick-cli organize` names them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "collection/ReplayRow.h"
#include "integration/ReplayOrganize.h"

namespace tarnwick::app {

// Copies each row's file (never overwriting, the same content once, each through the safe write)
// and says what happened in a few lines for a message box.
std::wstring CopyReplaysToFolder(integration::OrganizeFiles& files, const std::vector<const collection::ReplayRow*>& rows,
                                 const std::filesystem::path& destination, const GameData& gameData);

}  // namespace tarnwick::app
