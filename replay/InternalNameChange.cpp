// The internal-name change on a replay's bytes, refusing every header whose fields do not fit.
#include "replay/InternalNameChange.h"

#include <cstdint>
#include <limits>

#include "replay/MatchHeader.h"
#include "replay/TextEncoding.h"

namespace tarnwick {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void PutU32(std::string& bytes, Pos p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(p + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool FitsBefore(Pos field, Pos limit) { return field >= 0 && field + 4 <= limit; }

// The size field plus delta, when it stays a 32-bit size.
bool MovedSize(std::uint32_t size, std::int64_t delta, std::uint32_t& moved) {
    const std::int64_t result = static_cast<std::int64_t>(size) + delta;
    if (result < 0 || result > std::numeric_limits<std::uint32_t>::max()) return false;
    moved = static_cast<std::uint32_t>(result);
    return true;
}

}  // namespace

NameChange ChangeInternalName(const Replay& replay, std::u16string_view newName) {
    if (newName.empty()) return {NameChangeStatus::EmptyName, {}};
    if (newName.size() > kMaxInternalNameLength) return {NameChangeStatus::NameTooLong, {}};
    if (newName.find(u'\0') != std::u16string_view::npos) return {NameChangeStatus::NameHasZero, {}};
    if (HasLoneSurrogate(newName)) return {NameChangeStatus::LoneSurrogate, {}};
    for (const char* marker : {"KTPV", "FOLDINFO", "DATABASE"})
        if (Find(replay, marker, 0) == kNotFound) return {NameChangeStatus::MissingMarkers, {}};

    Pos cursor = kNotFound;
    const InternalName name = ReadInternalName(replay, cursor);
    const Pos size = Size(replay);
    // The whole 32-bit count is taken: a count above 255 in a file we did not write must not
    // leave old name units behind.
    const std::uint32_t oldLength = U32(replay, name.lengthPosition);
    const std::int64_t oldEnd = static_cast<std::int64_t>(name.namePosition) + 2 * std::int64_t{oldLength};
    // Both sizes must lie before the "KTPV" tag, so that writing them moves nothing and changes
    // neither the tag nor the byte that chooses the layout.
    const Pos tag = Find(replay, "KTPV", 0);
    const bool fieldsFit = FitsBefore(name.lengthPosition, name.namePosition) && oldEnd <= size &&
                           FitsBefore(name.infoFolderSizePosition, tag) && FitsBefore(name.baseChunkSizePosition, tag);
    if (!fieldsFit) return {NameChangeStatus::DamagedHeader, {}};

    const std::int64_t delta = 2 * (static_cast<std::int64_t>(newName.size()) - oldLength);
    std::uint32_t infoSize = 0, baseSize = 0;
    if (!MovedSize(U32(replay, name.infoFolderSizePosition), delta, infoSize) ||
        !MovedSize(U32(replay, name.baseChunkSizePosition), delta, baseSize) ||
        size + delta > std::numeric_limits<Pos>::max())
        return {NameChangeStatus::DamagedHeader, {}};

    const std::string_view bytes = replay.bytes;
    std::string out;
    out.reserve(static_cast<std::size_t>(size + delta));
    out.append(bytes.substr(0, static_cast<std::size_t>(name.namePosition)));
    PutU32(out, name.lengthPosition, static_cast<std::uint32_t>(newName.size()));
    PutU32(out, name.infoFolderSizePosition, infoSize);
    PutU32(out, name.baseChunkSizePosition, baseSize);
    out += Utf16LittleEndianBytes(newName);
    out.append(bytes.substr(static_cast<std::size_t>(oldEnd)));
    Replay changed{std::move(out)};
    // New size bytes could in theory spell an earlier tag; then the result would not read back
    // as written, and it is refused rather than saved.
    const InternalName check = ReadInternalName(changed, cursor);
    if (check.namePosition != name.namePosition || check.lengthPosition != name.lengthPosition ||
        check.infoFolderSizePosition != name.infoFolderSizePosition ||
        check.baseChunkSizePosition != name.baseChunkSizePosition)
        return {NameChangeStatus::DamagedHeader, {}};
    return {NameChangeStatus::Changed, std::move(changed)};
}

std::u16string_view FitInternalName(std::u16string_view name) {
    if (name.size() <= kMaxInternalNameLength) return name;
    std::size_t end = kMaxInternalNameLength;
    if (IsHighSurrogate(name[end - 1]) && IsLowSurrogate(name[end])) --end;
    return name.substr(0, end);
}

bool HasLoneSurrogate(std::u16string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsHighSurrogate(name[i]) && i + 1 < name.size() && IsLowSurrogate(name[i + 1])) {
            ++i;
            continue;
        }
        if (IsHighSurrogate(name[i]) || IsLowSurrogate(name[i])) return true;
    }
    return false;
}

const char* NameChangeRefusalText(NameChangeStatus status) {
    switch (status) {
    case NameChangeStatus::Changed: return "";
    case NameChangeStatus::EmptyName: return "New replay name must be at least 1 character long.";
    case NameChangeStatus::NameTooLong: return "New replay name must be at most 40 characters long.";
    case NameChangeStatus::NameHasZero: return "New replay name must not contain a zero character.";
    case NameChangeStatus::LoneSurrogate:
        return "New replay name must not contain half of a character (a lone UTF-16 surrogate).";
    case NameChangeStatus::MissingMarkers:
        return "This replay has no internal name that can be changed (\"KTPV\", \"FOLDINFO\" or \"DATABASE\" is missing).";
    case NameChangeStatus::DamagedHeader:
        return "The internal name fields of this replay do not fit the file, so the name cannot be changed safely.";
    }
    return "";
}

}  // namespace tarnwick
