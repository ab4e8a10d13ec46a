// The library folders listed in Steam's "steamapps\libraryfolders.vdf" (a small KeyValues text).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::integration {

// Every "path" value in the file, in file order, with KeyValues escapes resolved (\\ and \").
// The older layout, where numbered keys of "LibraryFolders" hold the paths themselves, is read
// too. Text that does not parse ends the list; nothing is thrown.
std::vector<std::string> ParseLibraryFolderPaths(std::string_view vdfText);

}  // namespace tarnwick::integration
