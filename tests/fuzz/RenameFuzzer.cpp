// Fuzz target: the internal-name change on arbitrary bytes with an arbitrary name; a change that succeeds must read back as written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "replay/InternalNameChange.h"
#include "replay/MatchHeader.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarnwick;
    // The name sits at the input's end, away from the header the change rewrites: the last byte
    // gives its length (0 to 44 units, so empty and too long names come too) and the units come
    // just before it; everything in front is the replay. A replay with a name appended is thus
    // a complete input, and mutations of the header and of the name stay independent.
    if (size == 0) return 0;
    const std::size_t units = std::min<std::size_t>(data[size - 1] % 45, (size - 1) / 2);
    const std::size_t replaySize = size - 1 - 2 * units;
    std::u16string name;
    for (std::size_t at = replaySize; name.size() < units; at += 2)
        name += static_cast<char16_t>(data[at] | (data[at + 1] << 8));
    const Replay replay{std::string(reinterpret_cast<const char*>(data), replaySize)};

    const NameChange change = ChangeInternalName(replay, name);
    if (change.status != NameChangeStatus::Changed) {
        Require(change.changed.bytes.empty());
        return 0;
    }
    Pos cursor = 0;
    const InternalName before = ReadInternalName(replay, cursor);
    const InternalName after = ReadInternalName(change.changed, cursor);
    const std::int64_t delta = 2 * (static_cast<std::int64_t>(name.size()) - U32(replay, before.lengthPosition));
    Require(Size(change.changed) == Size(replay) + delta);
    Require(U32(change.changed, after.lengthPosition) == name.size());
    Require(static_cast<std::int64_t>(U32(change.changed, after.infoFolderSizePosition)) ==
            U32(replay, before.infoFolderSizePosition) + delta);
    Require(static_cast<std::int64_t>(U32(change.changed, after.baseChunkSizePosition)) ==
            U32(replay, before.baseChunkSizePosition) + delta);
    // The header reader stops at the first zero unit after the name, so the name is its start.
    Require(after.name.substr(0, name.size()) == name.substr(0, kMaxInternalNameLength));
    for (std::size_t i = 0; i < name.size(); ++i)
        Require(U16(change.changed, after.namePosition + static_cast<Pos>(2 * i)) == name[i]);
    return 0;
}
