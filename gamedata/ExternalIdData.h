// Reading tarnwick.dat: names that users add or replace, and whole new version bands.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "gamedata/BandNames.h"
#include "gamedata/IdTables.h"

namespace tarnwick {

inline constexpr std::string_view kExternalIdDataFileName = "tarnwick.dat";

// Anything past this is ignored: real data files are a few hundred kilobytes, and a huge or
// binary file must not exhaust memory.
inline constexpr std::size_t kMaxExternalIdDataBytes = 16u * 1024u * 1024u;

// Identifier and band names stop here, like player names: a real one is a few dozen bytes, and
// every Command Log line repeats its identifier's name.
inline constexpr std::size_t kMaxIdDataNameBytes = 256;

// Appends the name to the band list and one empty BandEntries to each operation kind; returns
// the new band, or nothing when the list already holds kMaxBandCount bands.
std::optional<VersionBand> AddExternalBand(BandNameList& bands, ExternalIdData& data, const NarrowText& name);

// Applies every line of text in the data-file format (CR LF lines of six comma-separated
// fields); malformed lines are skipped one by one. May append bands. A UTF-8 byte order mark at
// the start (an editor's addition) is skipped.
void ApplyIdDataText(std::string_view text, BandNameList& bands, ExternalIdData& data);

// Reads the data file at path. A missing, unreadable or non-regular file adds nothing, silently.
void LoadExternalIdData(const std::filesystem::path& file, BandNameList& bands, ExternalIdData& data);

// Where the program looks for the data file: beside its executable.
std::filesystem::path ExternalIdDataPath(const std::filesystem::path& programFolder);

}  // namespace tarnwick
