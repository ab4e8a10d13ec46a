// What the replay library remembers between runs: its folder, its switches, its filters as typed,
// its columns' widths and its order, read from and written to the program's settings.
#pragma once

#include <string>
#include <vector>

#include "collection/RowFilter.h"
#include "integration/Settings.h"

namespace tarnwick::collection {

struct LibraryOptions {
    std::u16string folder;  // empty: the window chooses one
    bool subFolders = false;
    FilterTexts filters;
    bool oneRowPerMatch = false;
    std::vector<int> columnWidths;  // in pixels, in the columns' order; empty: the defaults
    int sortColumn = 0;             // the column's index
    bool descending = true;
    friend bool operator==(const LibraryOptions&, const LibraryOptions&) = default;
};

// The remembered options; a value that is missing or does not read keeps its default, so a damaged
// or foreign value never keeps the library from opening.
LibraryOptions ReadLibraryOptions(integration::SettingsStore& store);
bool WriteLibraryOptions(integration::SettingsStore& store, const LibraryOptions& options);

// Bounds of what is read back: more columns or wider ones were not written by this program.
inline constexpr std::size_t kMostLibraryColumns = 32;
inline constexpr int kWidestLibraryColumn = 4000;

}  // namespace tarnwick::collection
