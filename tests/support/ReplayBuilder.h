// Composes synthetic replays byte by byte in the game's layout, as our readers find the fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::test {

// Little-endian byte helpers for fixtures.
std::string LE16(std::uint32_t value);
std::string LE32(std::uint32_t value);
std::string Utf16Bytes(const std::u16string& text);
// One record of the tick stream of current replays: type 0, size, tick number, then the body.
std::string TickRecord(std::uint32_t tick, const std::string& body);
// One message record of that stream (type 1, size, body), laid out as in the real replays: 1, the
// body size less 8, the name length in units, the name, the sender (1000 + slot, so its low byte
// is the player byte 232 + slot; 0 for system lines and whispers), the kind (0 chat, 2 system,
// 3 whisper), the channel (0 all, 1 team, 2 system, 3/4 whispers), the message length in units
// and the message.
std::string MessageRecord(const std::u16string& name, std::uint32_t sender, std::uint32_t kind, std::uint32_t channel,
                          const std::u16string& message);
// A chat line of the player with this player byte; channel 0 all, 1 team.
std::string ChatLine(const std::u16string& name, int playerByte, std::uint32_t channel, const std::u16string& message);

struct PlayerEntryFields {
    std::u16string name;
    std::uint8_t kind = 2;       // 0 local human, 1 local AI, 2 remote human, 3 remote AI
    std::uint8_t faction = 6;    // 4/21 WM, 6/20 US, 17 PE, 19 GB: the length of the faction name written after it
    bool emptySlot = false;      // byte 5 where the name would start
    bool writeNameLength = true; // false: a zero length field, as older replays may have
    std::string upgrades;        // e.g. "upgrade\\upgrade_allied_hellcat" in a DATAPBGA chunk
};

enum class InternalNameLayout { Short, Long };

class ReplayBuilder {
public:
    ReplayBuilder& FileVersion(std::uint8_t version);
    ReplayBuilder& SignatureOffset(int offset);  // 4 in the game's layout
    ReplayBuilder& Date(const std::u16string& date);
    ReplayBuilder& LengthTicks(std::uint32_t ticks);
    ReplayBuilder& DescriptionVersion(std::uint8_t version);  // the DATASDSC version byte
    ReplayBuilder& MapPath(const std::string& path);          // e.g. "DATA:scenarios\\mp\\2p_semois.sgb"
    ReplayBuilder& MapSize(std::int16_t width, std::int16_t height);
    // Raw bytes between the map path's text and FOLDINFO, in place of the default terminator,
    // references and size (MapSize is then unused): hash bytes, plain-text descriptions, or
    // values at the fallback distances before FOLDINFO.
    ReplayBuilder& AfterMapPath(const std::string& bytes);
    ReplayBuilder& MatchType(std::uint8_t type);
    ReplayBuilder& StartingLocation(std::uint8_t value);  // 0 random
    ReplayBuilder& StartingResources(std::uint8_t value); // 0 standard
    ReplayBuilder& VictoryPoints(std::uint8_t value);     // 0 250, 1 500, 2 1000
    ReplayBuilder& Annihilate(bool on);                   // the win-condition pattern before FOLDGPLY
    ReplayBuilder& InternalName(const std::u16string& name, InternalNameLayout layout = InternalNameLayout::Short);
    ReplayBuilder& MatchName(const std::string& name);
    ReplayBuilder& NoMatchName();
    ReplayBuilder& GameMajorVersionByte(std::uint8_t value);
    ReplayBuilder& AddPlayer(const PlayerEntryFields& player);
    // Bytes appended after the header chunks: the tick stream of later fixtures.
    ReplayBuilder& Body(const std::string& bytes);
    // Ends the header with a second chunk file, as current replays do, so that a body made of
    // TickRecord()s is read as their record stream.
    ReplayBuilder& SecondChunkFile();

    std::string Build() const;
    void WriteTo(const std::string& path) const;

private:
    std::string Header() const;
    std::string PlayerChunks() const;

    std::uint8_t fileVersion_ = 8;
    int signatureOffset_ = 4;
    std::u16string date_ = u"29/10/2024 22:01";
    std::uint32_t lengthTicks_ = 8 * 600;
    std::uint8_t descriptionVersion_ = 212;
    std::string mapPath_ = "DATA:scenarios\\mp\\2p_semois.sgb";
    std::int16_t mapWidth_ = 352;
    std::int16_t mapHeight_ = 352;
    std::optional<std::string> afterMapPath_;
    std::uint8_t matchType_ = 3;
    std::uint8_t startingLocation_ = 0;
    std::uint8_t startingResources_ = 0;
    std::uint8_t victoryPoints_ = 1;
    bool annihilate_ = false;
    std::u16string internalName_;
    InternalNameLayout internalNameLayout_ = InternalNameLayout::Short;
    std::optional<std::string> matchName_ = std::string("automatch");
    std::uint8_t gameMajorVersionByte_ = 0;
    std::vector<PlayerEntryFields> players_;
    std::string body_;
    bool secondChunkFile_ = false;
};

}  // namespace tarnwick::test
