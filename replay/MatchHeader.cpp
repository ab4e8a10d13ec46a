// Readers of the match header. Each finds a tag and reads at fixed distances from it; a missing
// tag reads at -1 plus the distance, as the game's own tools did, and never outside the bytes.
#include "replay/MatchHeader.h"

namespace tarnwick {
namespace {

NarrowText KindText(int kind) {
    switch (kind) {
    case 0: return "local human";
    case 1: return "local AI";
    case 2: return "remote human";
    case 3: return "remote AI";
    default: return "n/a";
    }
}

struct Faction {
    const char* name;
    Side side;
};

Faction FactionOf(std::uint8_t code) {
    switch (code) {
    case 4: case 21: return {"WM", Side::Axis};
    case 6: case 20: return {"US", Side::Allies};
    case 17: return {"PE", Side::Axis};
    case 19: return {"GB", Side::Allies};
    default: return {"", Side::None};
    }
}

const char* UpgradeNameOf(const NarrowText& faction) {
    if (faction == "US") return "upgrade_allied";
    if (faction == "WM") return "upgrade_axis";
    if (faction == "GB") return "upgrade_british";
    if (faction == "PE") return "upgrade_panzer_elite";
    return nullptr;
}

bool HasFactionUpgrade(const Replay& replay, Pos entry, const NarrowText& faction) {
    const char* upgrade = UpgradeNameOf(faction);
    const Pos u = Find(replay, "DATAPBGA", entry);
    if (upgrade == nullptr || u == kNotFound) return false;
    const Pos g = Find(replay, "FOLDGPLY", u);
    const std::string region = g == kNotFound ? Slice(replay, u, 1024) : Slice(replay, u, g - u);
    return region.find(upgrade) != std::string::npos;
}

struct EntryName {
    WideText name;
    Pos end = 0;  // the first byte after the name: kind at end, faction at end + 8
};

// Player names are short (Steam allows 32 characters). Past this length a "name" is the rest of
// a damaged file, which every log line would otherwise carry a copy of.
constexpr std::uint32_t kMaxNameUnits = 64;

// The entry keeps the name's length in UTF-16 units at tag + 28. Older writers may leave it
// 0; then, and whenever the length cannot be right, the name ends at the first unit of value
// 0-8 (the kind word after the name starts with one), or at the length limit. Whole units are
// compared, so letters outside Latin-1 stay in the name.
EntryName ReadEntryName(const Replay& replay, Pos tag, Pos nextTag) {
    const Pos start = tag + 32;
    const std::uint32_t units = U32(replay, tag + 28);
    const std::int64_t end = start + 2 * std::int64_t{units};
    if (units > 0 && units <= kMaxNameUnits && end + 9 <= nextTag) {
        return {Utf16FromLittleEndianBytes(Slice(replay, start, static_cast<Pos>(end - start))),
                static_cast<Pos>(end)};
    }
    EntryName result;
    Pos q = start;
    while (U16(replay, q) > 8 && result.name.size() < kMaxNameUnits) {
        result.name += static_cast<char16_t>(U16(replay, q));
        q += 2;
    }
    result.end = q;
    return result;
}

}  // namespace

int ReadGameLengthSeconds(const Replay& replay, Pos& searchCursor) {
    const Pos t = Find(replay, "DATADATA", 0);
    searchCursor = 0;
    return static_cast<int>(U24(replay, t + 28) / 8);
}

// Player bytes run from 232 + slot up to 255; a file with more entries is no replay of the game,
// and every further player would add another walk over the whole file.
constexpr int kMaxPlayerEntries = 24;

PlayerEntries ReadPlayerEntries(const Replay& replay, VersionBand band, Pos& searchCursor) {
    PlayerEntries result;
    int slot = 0;
    for (Pos p = Find(replay, "DATAINFO", 1); p != kNotFound && slot < kMaxPlayerEntries; ++slot) {
        searchCursor = p;
        const Pos next = Find(replay, "DATAINFO", p + 1);
        if (Byte(replay, p + 32) == 5) {
            ++result.emptySlotCount;
            p = next;
            continue;
        }
        const EntryName name = ReadEntryName(replay, p, next == kNotFound ? Size(replay) : next);
        PlayerRecord player;
        player.playerNumber = static_cast<int>(result.players.size()) + 1;
        player.slot = slot;
        player.playerByte = 232 + slot;
        player.name = name.name;
        player.rawName = Slice(replay, p + 32, name.end - p - 33);
        player.kindCode = SignedByte(replay, name.end);
        player.kindText = KindText(player.kindCode);
        if (Byte(replay, name.end) == 0) result.recordedBy = player.name;
        player.factionCode = Byte(replay, name.end + 8);
        const Faction faction = FactionOf(static_cast<std::uint8_t>(player.factionCode));
        player.faction = faction.name;
        player.side = faction.side;
        if (faction.side == Side::Allies) ++result.alliedCount;
        if (faction.side == Side::Axis) ++result.axisCount;
        if (band == 8 || band == 9) player.upgradeMarker = HasFactionUpgrade(replay, p, player.faction);
        result.players.push_back(std::move(player));
        p = next;
    }
    searchCursor = kNotFound;
    return result;
}

InternalName ReadInternalName(const Replay& replay, Pos& searchCursor) {
    InternalName result;
    const Pos k = Find(replay, "KTPV", 0);
    searchCursor = k;
    result.infoFolderSizePosition = Find(replay, "FOLDINFO", 0) + 12;
    result.baseChunkSizePosition = Find(replay, "DATABASE", 0) + 12;
    // Two layouts: a non-zero byte at KTPV + 8 moves the length and the name 8 bytes on.
    const bool longLayout = Byte(replay, k + 8) != 0;
    result.lengthPosition = longLayout ? k + 13 : k + 5;
    result.namePosition = longLayout ? k + 17 : k + 9;
    result.length = Byte(replay, result.lengthPosition);
    for (Pos q = result.namePosition; result.name.size() < kMaxInternalNameLength; q += 2) {
        const auto unit = static_cast<char16_t>(U16(replay, q));
        if (unit == 0) break;
        result.name += unit;
    }
    return result;
}

MatchName ReadMatchName(const Replay& replay, Pos& searchCursor) {
    const Pos g = Find(replay, "FOLDGPLY", 0);
    const Pos m = RFind(replay, "matchname", g);
    searchCursor = m;
    if (m == kNotFound) return {};
    return {true, Windows1252FromBytes(Slice(replay, m + 13, Byte(replay, m + 9)))};
}

NarrowText ReadMatchType(const Replay& replay, Pos& searchCursor) {
    const Pos b = Find(replay, "DATABASE", 0);
    searchCursor = b;
    switch (SignedByte(replay, b + 28)) {
    case 0: return "None";
    case 1: return "Campaign";
    case 2: return "Skirmish";
    case 3: return "Multiplayer";
    case 4: return "Playback";
    default: return "";
    }
}

NarrowText ReadDate(const Replay& replay) {
    // UTF-16 from offset 12, low bytes only; characters outside printable ASCII are left out.
    NarrowText date;
    for (Pos q = 12; q < Size(replay) && Byte(replay, q) != 0; q += 2)
        if (SignedByte(replay, q) >= 32) date += static_cast<char>(Byte(replay, q));
    return date;
}

}  // namespace tarnwick
