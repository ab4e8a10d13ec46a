// Byte-level replay composer. The chunk order and the distances from each tag follow the
// replays the current game writes; fields the readers do not use are zero-filled.
#include "tests/support/ReplayBuilder.h"

#include <fstream>
#include <stdexcept>

namespace tarnwick::test {

std::string LE16(std::uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string LE32(std::uint32_t value) {
    return LE16(value & 0xFFFF) + LE16(value >> 16);
}

std::string Utf16Bytes(const std::u16string& text) {
    std::string out;
    for (const char16_t unit : text) out += LE16(unit);
    return out;
}

std::string TickRecord(std::uint32_t tick, const std::string& body) {
    return LE32(0) + LE32(static_cast<std::uint32_t>(8 + body.size())) + LE32(tick) + LE32(0) + body;
}

std::string MessageRecord(const std::u16string& name, std::uint32_t sender, std::uint32_t kind, std::uint32_t channel,
                          const std::u16string& message) {
    const std::string body = LE32(static_cast<std::uint32_t>(name.size())) + Utf16Bytes(name) + LE32(sender) +
                             LE32(kind) + LE32(channel) + LE32(static_cast<std::uint32_t>(message.size())) +
                             Utf16Bytes(message);
    const auto size = static_cast<std::uint32_t>(body.size() + 8);
    return LE32(1) + LE32(size) + LE32(1) + LE32(size - 8) + body;
}

std::string ChatLine(const std::u16string& name, int playerByte, std::uint32_t channel, const std::u16string& message) {
    return MessageRecord(name, 0x300 + static_cast<std::uint32_t>(playerByte), 0, channel, message);
}

namespace {

// A chunk tag followed by version, size, name length and the -1/0 words the game writes;
// the chunk's own data begins at tag + 28.
std::string ChunkHead(const std::string& tag, std::uint32_t version) {
    return tag + LE32(version) + LE32(0) + LE32(0) + LE32(0xFFFFFFFF) + LE32(0);
}

std::string FactionName(std::uint8_t length) {
    switch (length) {
    case 4: return "axis";
    case 6: return "allies";
    case 17: return "axis_panzer_elite";
    case 19: return "allies_commonwealth";
    default: return std::string(length, 'x');
    }
}

}  // namespace

ReplayBuilder& ReplayBuilder::FileVersion(std::uint8_t version) { fileVersion_ = version; return *this; }
ReplayBuilder& ReplayBuilder::SignatureOffset(int offset) { signatureOffset_ = offset; return *this; }
ReplayBuilder& ReplayBuilder::Date(const std::u16string& date) { date_ = date; return *this; }
ReplayBuilder& ReplayBuilder::LengthTicks(std::uint32_t ticks) { lengthTicks_ = ticks; return *this; }
ReplayBuilder& ReplayBuilder::DescriptionVersion(std::uint8_t version) { descriptionVersion_ = version; return *this; }
ReplayBuilder& ReplayBuilder::MapPath(const std::string& path) { mapPath_ = path; return *this; }
ReplayBuilder& ReplayBuilder::MapSize(std::int16_t width, std::int16_t height) {
    mapWidth_ = width;
    mapHeight_ = height;
    return *this;
}
ReplayBuilder& ReplayBuilder::AfterMapPath(const std::string& bytes) { afterMapPath_ = bytes; return *this; }
ReplayBuilder& ReplayBuilder::MatchType(std::uint8_t type) { matchType_ = type; return *this; }
ReplayBuilder& ReplayBuilder::StartingLocation(std::uint8_t value) { startingLocation_ = value; return *this; }
ReplayBuilder& ReplayBuilder::StartingResources(std::uint8_t value) { startingResources_ = value; return *this; }
ReplayBuilder& ReplayBuilder::VictoryPoints(std::uint8_t value) { victoryPoints_ = value; return *this; }
ReplayBuilder& ReplayBuilder::Annihilate(bool on) { annihilate_ = on; return *this; }
ReplayBuilder& ReplayBuilder::InternalName(const std::u16string& name, InternalNameLayout layout) {
    internalName_ = name;
    internalNameLayout_ = layout;
    return *this;
}
ReplayBuilder& ReplayBuilder::MatchName(const std::string& name) { matchName_ = name; return *this; }
ReplayBuilder& ReplayBuilder::NoMatchName() { matchName_.reset(); return *this; }
ReplayBuilder& ReplayBuilder::GameMajorVersionByte(std::uint8_t value) { gameMajorVersionByte_ = value; return *this; }
ReplayBuilder& ReplayBuilder::AddPlayer(const PlayerEntryFields& player) { players_.push_back(player); return *this; }
ReplayBuilder& ReplayBuilder::Body(const std::string& bytes) { body_ += bytes; return *this; }
ReplayBuilder& ReplayBuilder::SecondChunkFile() { secondChunkFile_ = true; return *this; }

std::string ReplayBuilder::Header() const {
    std::string out;
    // File version (32-bit), then the signature; the date follows at offset 12 in the game's layout.
    out += LE32(fileVersion_);
    out.resize(static_cast<std::size_t>(signatureOffset_), '\0');
    out += "COH__REC";
    out.resize(12 > out.size() ? 12 : out.size(), '\0');
    out += Utf16Bytes(date_) + LE16(0);
    out += std::string(16, '\0');

    out += "Relic Chunky\r\n\x1a";
    out += ChunkHead("FOLDPOST", 1);
    out += "DATADATA" + LE32(1) + LE32(4) + LE32(0) + LE32(0xFFFFFFFF) + LE32(0) + LE32(lengthTicks_);

    // Scenario description: version byte at tag + 8, the map path, then two "$" references
    // whose last one is followed 16 bytes on by the map width and 20 bytes on by its height.
    out += "DATASDSC" + LE32(descriptionVersion_) + LE32(0) + LE32(0) + LE32(0xFFFFFFFF) + LE32(0);
    out += LE32(static_cast<std::uint32_t>(mapPath_.size())) + mapPath_;
    if (afterMapPath_) {
        out += *afterMapPath_;
    } else {
        out += std::string(1, '\0');
        out += std::string(16, '\0');
        out += LE32(6) + Utf16Bytes(u"$60967") + LE32(0);
        out += LE32(6) + Utf16Bytes(u"$60954") + LE32(2);  // 12 bytes of reference, then 4
        out += LE16(static_cast<std::uint16_t>(mapWidth_)) + LE16(0) + LE16(static_cast<std::uint16_t>(mapHeight_)) + LE16(0);
        out += std::string(24, '\0');
    }

    // FOLDINFO and DATABASE carry their sizes at + 12; both enclose the internal name, so a
    // rename moves them (their values are set below, once the enclosed bytes are known).
    const std::size_t infoFolder = out.size();
    out += "FOLDINFO" + LE32(1) + LE32(0) + LE32(0) + LE32(0);
    // Match type at DATABASE + 28.
    const std::size_t baseChunk = out.size();
    out += ChunkHead("DATABASE", 11) + LE32(matchType_) + LE32(0);
    // Starting location at COLS - 4, resources at COLS + 4, victory points at TSSR + 4.
    out += std::string(1, static_cast<char>(startingLocation_)) + std::string(3, '\0');
    out += "COLS" + std::string(1, static_cast<char>(startingResources_)) + std::string(3, '\0');
    out += "TSSR" + std::string(1, static_cast<char>(victoryPoints_)) + std::string(3, '\0');

    // Internal name: short layout has the length at KTPV + 5 and the name at + 9; the long
    // layout (non-zero byte at + 8) has them at + 13 and + 17.
    out += "KTPV";
    const auto nameLength = static_cast<char>(internalName_.size());
    if (internalNameLayout_ == InternalNameLayout::Short) {
        out += std::string(1, '\0') + nameLength + std::string(3, '\0');
    } else {
        out += std::string(4, '\0') + std::string(1, '\x01') + std::string(4, '\0') + nameLength + std::string(3, '\0');
    }
    out += Utf16Bytes(internalName_) + LE16(0);
    out += LE32(1) + LE32(0x387238a3) + std::string(12, '\0');

    out += LE32(2) + LE32(16) + "gameminorversion" + LE32(2) + LE32(16) + "gamemajorversion";
    out += std::string(1, static_cast<char>(gameMajorVersionByte_)) + std::string(7, '\0');
    if (annihilate_) out += std::string("\x73\xab\xac\x15", 4);
    if (matchName_) {
        out += LE32(1) + LE32(9) + "matchname" + LE32(static_cast<std::uint32_t>(matchName_->size())) + *matchName_;
    }
    out += std::string(7, '\0');
    out.replace(infoFolder + 12, 4, LE32(static_cast<std::uint32_t>(out.size() - infoFolder - 24)));
    out.replace(baseChunk + 12, 4, LE32(static_cast<std::uint32_t>(out.size() - baseChunk - 28)));
    return out;
}

std::string ReplayBuilder::PlayerChunks() const {
    std::string out;
    for (const PlayerEntryFields& player : players_) {
        out += ChunkHead("FOLDGPLY", 2);
        out += ChunkHead("DATAINFO", 6);
        if (player.emptySlot) {
            out += LE32(0) + std::string(1, '\x05') + std::string(15, '\0');
            continue;
        }
        // The entry's own data: name length in UTF-16 units at tag + 28, the name at tag + 32,
        // then kind (32-bit) and faction (32-bit) right after the name.
        out += LE32(player.writeNameLength ? static_cast<std::uint32_t>(player.name.size()) : 0);
        out += Utf16Bytes(player.name);
        // The "faction byte" is the length of the faction's name, which follows it.
        out += LE32(player.kind) + LE32(0) + LE32(player.faction) + FactionName(player.faction) + std::string(16, '\0');
        if (!player.upgrades.empty()) {
            out += ChunkHead("DATAPBGA", 2000) + LE32(static_cast<std::uint32_t>(player.upgrades.size())) +
                   player.upgrades;
        }
    }
    out += ChunkHead("FOLDGPLY", 2);
    return out;
}

std::string ReplayBuilder::Build() const {
    std::string second;
    if (secondChunkFile_) {
        // Chunk-file head (36 bytes), then one empty chunk whose head gives its true size.
        second = std::string("Relic Chunky\r\n\x1a\0", 16) + LE32(3) + LE32(1) + LE32(36) + LE32(28) + LE32(1);
        second += "DATAPAD " + LE32(1) + LE32(0) + LE32(0) + LE32(0xFFFFFFFF) + LE32(0);
    }
    return Header() + PlayerChunks() + second + body_;
}

void ReplayBuilder::WriteTo(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = Build();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace tarnwick::test
