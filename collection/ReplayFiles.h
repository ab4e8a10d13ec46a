// Finding the replay files of the paths a user names: files as they are, folders for their .rec files.
#pragma once

#include <filesystem>
#include <vector>

#include "collection/Stop.h"

namespace tarnwick::collection {

// Every path named as a file, and the .rec files of every named folder (of its sub-folders too
// with `recursive`), sorted by path without repeats; a file that is no replay is still listed.
// Each folder is read once however many links lead to it, so a link loop ends; a `stop` asked
// ends the walk with what was found so far.
std::vector<std::filesystem::path> FindReplayFiles(const std::vector<std::filesystem::path>& paths, bool recursive,
                                                   const StopFlag* stop = nullptr);

bool HasReplayExtension(const std::filesystem::path& file);

}  // namespace tarnwick::collection
