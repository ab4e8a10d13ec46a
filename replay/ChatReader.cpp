// Finds the chat, whisper and lag lines in the replay, and the player bytes their senders reveal.
#include "replay/ChatReader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "replay/TextScan.h"

namespace tarnwick {
namespace {

// A chat line as the game writes it (type 1 records of current replays; older replays keep the
// same order of fields): 32-bit name length in UTF-16 units, the name, then measured from the
// name's last byte E: the sender's player byte at E+1 (low byte of 1000 + slot), 32-bit kind at
// E+5 (0 chat, 2 system, 3 whisper), channel at E+9 (0 all, 1 team, 2 system, 3/4 whispers),
// 32-bit message length at E+13, the message at E+17. Seen in all four real replays.
constexpr Pos kSenderByte = 1;
constexpr Pos kChannelByte = 9;
constexpr Pos kMessageStart = 17;
constexpr Pos kNameLengthField = 4;  // bytes before the name

// A lag warning is a system line whose text names the lagging player; its text starts this far
// before the name ("Waiting for player " is 19 UTF-16 units).
constexpr Pos kLagTextBeforeName = 38;
constexpr std::u16string_view kLagWaitingPrefix = u"Waiting for player ";
constexpr std::u16string_view kLagMarkerText = u"lag grace left";
constexpr std::u16string_view kLagNameFollower = u" to catch up";

// Whisper lines, measured from their 0x03 byte S (the 32-bit kind 3): the sender word (0) fills
// S-4 to S-1, so the sender's name ends there, its last unit at S-6; the channel (3 received, 4
// sent) is at S+4 and the message at S+12. None of the real replays holds a whisper, so this
// layout rests on the reader's offsets and on the chat lines' order of fields.
constexpr Pos kWhisperSenderWord = 4;
constexpr Pos kWhisperChannel = 4;
constexpr Pos kWhisperMessage = 12;

bool Inside(const Replay& replay, std::int64_t p) { return p >= 0 && p < Size(replay); }

// `units` UTF-16 units from p, as far as they lie inside the file.
WideText Utf16Text(const Replay& replay, Pos p, Pos units) {
    return Utf16FromLittleEndianBytes(Slice(replay, p, 2 * units));
}

// A text from p up to (not including) the first unit of value 0, 1 or 2, the end, or the length
// limit; for single reads (a scan that serves many hits reads through its own TextScan). It stops
// at the limit, so many lag texts in one long run cost the limit each, not the run's length.
WideText Utf16TextFrom(const Replay& replay, Pos p) {
    if (p < 0) return {};
    Pos units = 0;
    while (units < kMaxTextUnits && std::int64_t{p} + 2 * units + 1 < Size(replay) && U16(replay, p + 2 * units) > 2)
        ++units;
    return Utf16Text(replay, p, units);
}

bool HasUtf16At(const Replay& replay, Pos p, std::u16string_view text) {
    if (p < 0) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t q = p + 2 * static_cast<std::int64_t>(i);
        if (!Inside(replay, q + 1) || U16(replay, static_cast<Pos>(q)) != text[i]) return false;
    }
    return true;
}

// Whether the whole name lies at p with its 32-bit length in units right before it, as a
// message record holds its sender's name.
bool HoldsFramedName(const Replay& replay, Pos p, std::u16string_view name) {
    return !name.empty() && p >= kNameLengthField && U32(replay, p - kNameLengthField) == name.size() &&
           HasUtf16At(replay, p, name);
}

// The raw name leaves out the last byte, and a short raw name turns up in other texts: a one-unit
// name's single byte all over the file, a player's name at the start of a longer one ("Kim" in
// "Kimberly", where the next letter's low byte may read as a sender). So a hit counts only with
// the whole name in place and either its length right before it (a chat line) or the lag
// warning's words around it.
bool IsSoundNameHit(const Replay& replay, const PlayerRecord& player, Pos t) {
    if (HoldsFramedName(replay, t, player.name)) return true;
    const std::int64_t after = t + 2 * static_cast<std::int64_t>(player.name.size());
    return HasUtf16At(replay, t, player.name) && HasUtf16At(replay, t - kLagTextBeforeName, kLagWaitingPrefix) &&
           after < Size(replay) && HasUtf16At(replay, static_cast<Pos>(after), kLagNameFollower);
}

constexpr std::size_t kMaxWhisperSender = 64;

// The units of a name that ends at `end`, read backwards up to a unit of 0, 1 or 2 (the high half
// of the length word before a name), the start of the file, or the length limit.
WideText NameEndingAt(const Replay& replay, Pos end) {
    WideText name;
    for (Pos p = end - 2; p >= 0 && U16(replay, p) > 2 && name.size() < kMaxWhisperSender; p -= 2)
        name.insert(name.begin(), static_cast<char16_t>(U16(replay, p)));
    return name;
}

// The sender of the whisper whose sender word starts at `end`: the player of this match whose
// whole name sits before it with its length, or else the units read backwards. Nothing when
// neither a Latin-1 last unit (the high byte 0 that the reader has always asked for) nor a
// name with its length marks the bytes as a whisper.
std::optional<WideText> WhisperSender(const Replay& replay, Pos end, const std::vector<PlayerRecord>& players) {
    for (const PlayerRecord& player : players) {
        const std::int64_t start = end - 2 * static_cast<std::int64_t>(player.name.size());
        if (start >= 0 && HoldsFramedName(replay, static_cast<Pos>(start), player.name)) return player.name;
    }
    WideText name = NameEndingAt(replay, end);
    const auto start = static_cast<Pos>(end - 2 * static_cast<Pos>(name.size()));
    if (Byte(replay, end - 1) == 0 || HoldsFramedName(replay, start, name)) return name;
    return std::nullopt;
}

Pos ChatSearchStart(const Replay& replay) {
    // The last of these words lies in the player data, past every name in the header. Without
    // any of them the search starts at the beginning (no hit gives -1, so S + 1 = 0).
    return RFindAny(replay, {"Company", "axis", "allies"});
}

// The sender's byte becomes the player's; whoever held that byte takes the player's old one.
void CorrectPlayerByte(ChatReading& reading, std::size_t who, int senderByte) {
    int& own = reading.playerBytes[who];
    if (senderByte == own) return;
    for (int& other : reading.playerBytes)
        if (other == senderByte) other = own;
    own = senderByte;
    reading.learnedFromChat[who] = true;
}

}  // namespace

ChatReading ReadTeamChat(const Replay& replay, const TickClock& clock, int alliedCount,
                         const std::vector<PlayerRecord>& players) {
    ChatReading reading;
    for (const PlayerRecord& player : players) {
        reading.playerBytes.push_back(player.playerByte);
        reading.learnedFromChat.push_back(player.learnedFromChat);
    }
    const Pos start = ChatSearchStart(replay);
    // One scan for every player: the lag texts are found in one pass, and message ends are reused
    // while a player's hits come in file order.
    TextScan messages(replay, kLagMarkerText);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string& rawName = players[i].rawName;
        if (rawName.empty()) continue;  // would match everywhere
        const auto n = static_cast<Pos>(rawName.size());
        const Side side = static_cast<int>(i) < alliedCount ? Side::Allies : Side::Axis;
        for (Pos t = Find(replay, rawName, start + 1); t != kNotFound; t = Find(replay, rawName, t + 1)) {
            const std::int64_t nameEnd = std::int64_t{t} + n;
            if (nameEnd + kMessageStart > Size(replay) || !IsSoundNameHit(replay, players[i], t)) continue;
            const Pos e = static_cast<Pos>(nameEnd);
            if (messages.HoldsPhrase(e + kMessageStart)) {
                if (t < kLagTextBeforeName) continue;
                ++reading.lagCount;
                reading.chat.push_back({TickTimeSeconds(replay, clock, t), t, ChatChannel::System, Side::None, u"",
                                        Utf16TextFrom(replay, t - kLagTextBeforeName)});
                continue;
            }
            const std::uint8_t channel = Byte(replay, e + kChannelByte);
            if (SignedByte(replay, e + kSenderByte) >= 3 || channel == 3 || channel == 4) continue;
            const WideText message = Utf16Text(replay, e + kMessageStart, messages.UnitsAt(e + kMessageStart));
            reading.chat.push_back({TickTimeSeconds(replay, clock, t), t, channel == 1 ? ChatChannel::Team : ChatChannel::All,
                                    side, players[i].name, message});
            CorrectPlayerByte(reading, i, Byte(replay, e + kSenderByte));
        }
    }
    return reading;
}

void ReadWhispers(const Replay& replay, const TickClock& clock, Pos searchCursor, const std::vector<PlayerRecord>& players,
                  std::vector<ChatRecord>& chat) {
    const std::int64_t size = Size(replay);
    const std::string_view three("\x03", 1);
    for (Pos s = Find(replay, three, searchCursor + 1); s != kNotFound; s = Find(replay, three, s + 1)) {
        const std::uint8_t channel = Byte(replay, s + kWhisperChannel);
        // Below 5 the zero bytes before S would lie outside the file.
        if (s < 5 || std::int64_t{s} + kWhisperMessage >= size || (channel != 3 && channel != 4)) continue;
        bool zeros = true;
        for (const Pos k : {-4, -3, -2, -1, 1, 2, 3, 5, 6}) zeros = zeros && Byte(replay, s + k) == 0;
        if (!zeros) continue;
        std::optional<WideText> sender = WhisperSender(replay, s - kWhisperSenderWord, players);
        if (!sender) continue;
        chat.push_back({TickTimeSeconds(replay, clock, s), s, channel == 3 ? ChatChannel::Whisper : ChatChannel::WhisperTo,
                        Side::None, std::move(*sender), Utf16TextFrom(replay, s + kWhisperMessage)});
    }
}

void SortChatRecords(std::vector<ChatRecord>& chat) {
    std::stable_sort(chat.begin(), chat.end(),
                     [](const ChatRecord& a, const ChatRecord& b) { return a.position < b.position; });
}

}  // namespace tarnwick
