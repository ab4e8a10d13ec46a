// Changing the internal replay name in a replay's bytes: the name, its length and the two chunk sizes around it.
#pragma once

#include <string>
#include <string_view>

#include "replay/Replay.h"

namespace tarnwick {

enum class NameChangeStatus {
    Changed,
    EmptyName,        // the new name has no characters
    NameTooLong,      // more than kMaxInternalNameLength UTF-16 units
    NameHasZero,      // a zero unit would end the name early for every reader
    LoneSurrogate,    // half of a surrogate pair: no character, and readers show it differently
    MissingMarkers,   // "KTPV", "FOLDINFO" or "DATABASE" is not in the replay
    DamagedHeader,    // the markers are there but their fields do not fit the bytes
};

struct NameChange {
    NameChangeStatus status = NameChangeStatus::DamagedHeader;
    Replay changed;  // the whole replay with the new name; empty unless status is Changed
};

// Builds the replay with `newName` as its internal name: the name's length field, the FOLDINFO and
// DATABASE chunk sizes (each moved by 2 x (new - old) bytes) and the name itself. The input is never
// changed; any field that lies outside the bytes or overlaps another refuses the change.
NameChange ChangeInternalName(const Replay& replay, std::u16string_view newName);

// The longest start of `name` of at most kMaxInternalNameLength UTF-16 units that ends between
// two characters: a surrogate pair cut at the limit loses both halves.
std::u16string_view FitInternalName(std::u16string_view name);

// True when a unit of `name` is half of a surrogate pair without its other half.
bool HasLoneSurrogate(std::u16string_view name);

// What to tell the user when a change is refused; empty for Changed.
const char* NameChangeRefusalText(NameChangeStatus status);

}  // namespace tarnwick
