// Chat reading: chat, lag and whisper lines, and the player bytes their senders reveal.
#include "replay/ChatReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "replay/GameSettings.h"
#include "replay/MatchHeader.h"
#include "replay/ReplayFile.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

using test::ChatLine;
using test::LE32;
using test::MessageRecord;
using test::Utf16Bytes;

std::string WhisperLine(const std::u16string& name, std::uint32_t channel, const std::u16string& message) {
    return MessageRecord(name, 0, 3, channel, message);
}

// The game's wording, as in the real replays.
std::string LagLine(const std::u16string& laggingName, int secondsLeft) {
    const std::u16string seconds(1, static_cast<char16_t>(u'0' + secondsLeft));
    return MessageRecord(u"", 0, 2, 2,
                         u"Waiting for player " + laggingName + u" to catch up ( lag grace left : " + seconds + u"s ).");
}

// Current replays keep their records after a second chunk file; the tick index starts there.
std::string RecordStream(const std::string& records) {
    const std::string chunkyHead = std::string("Relic Chunky\r\n\x1a\0", 16) + LE32(3) + LE32(1) + LE32(36) + LE32(28) + LE32(1);
    const std::string chunk = "DATADATA" + LE32(1) + LE32(4) + LE32(0) + LE32(0xFFFFFFFF) + LE32(0) + LE32(0);
    return chunkyHead + chunk + records;
}

// A message record of some other kind, holding whatever bytes a fixture needs.
std::string OtherRecord(const std::string& bytes) {
    return LE32(1) + LE32(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

// Player entries as the header reader sees them. The last "axis" of the file lies in the
// players' data (an upgrade path, as in real replays), so the header's names are not chat.
test::ReplayBuilder Match(const std::vector<std::u16string>& names, const std::string& body) {
    test::ReplayBuilder builder;
    const std::uint8_t factions[] = {6, 19, 4, 17};  // US, GB allies; WM, PE axis
    for (std::size_t i = 0; i < names.size(); ++i) {
        test::PlayerEntryFields fields{names[i]};
        fields.faction = factions[i % 4];
        if (i + 1 == names.size()) fields.upgrades = "upgrade\\upgrade_axis_schwimmwagen";
        builder.AddPlayer(fields);
    }
    return builder.Body(RecordStream(body));
}

struct Loaded {
    Replay replay;
    TickClock clock;
    PlayerEntries entries;
    Pos cursor = 0;
};

Loaded Load(std::string bytes) {
    Loaded loaded{Replay{std::move(bytes)}};
    loaded.clock = MakeTickClock(loaded.replay, 9);
    loaded.entries = ReadPlayerEntries(loaded.replay, 9, loaded.cursor);
    ReadGameSettings(loaded.replay, loaded.cursor);
    return loaded;
}

// Team chat and whispers in replay order, as the analysis reads them.
ChatReading ReadAll(const Loaded& loaded) {
    ChatReading reading = ReadTeamChat(loaded.replay, loaded.clock, loaded.entries.alliedCount, loaded.entries.players);
    ReadWhispers(loaded.replay, loaded.clock, loaded.cursor, loaded.entries.players, reading.chat);
    SortChatRecords(reading.chat);
    return reading;
}

bool IsWhisper(const ChatRecord& record) {
    return record.channel == ChatChannel::Whisper || record.channel == ChatChannel::WhisperTo;
}

TEST(ChatReader, ReadsEveryKindOfLineInReplayOrderWithItsTime) {
    const std::string body = test::TickRecord(16, "") + ChatLine(u"Able", 232, 0, u"gl hf") + test::TickRecord(80, "") +
                             ChatLine(u"Cole", 234, 1, u"push left") + WhisperLine(u"Baker", 3, u"psst") +
                             WhisperLine(u"Able", 4, u"hi back") + test::TickRecord(800, "") + LagLine(u"Dora", 7);
    const Loaded loaded = Load(Match({u"Able", u"Baker", u"Cole", u"Dora"}, body).Build());
    const ChatReading reading = ReadAll(loaded);
    const std::vector<ChatRecord>& chat = reading.chat;

    struct Expected { int seconds; ChatChannel channel; Side side; std::u16string sender; std::u16string message; };
    const Expected expected[] = {
        {2, ChatChannel::All, Side::Allies, u"Able", u"gl hf"},
        {10, ChatChannel::Team, Side::Axis, u"Cole", u"push left"},
        {10, ChatChannel::Whisper, Side::None, u"Baker", u"psst"},
        {10, ChatChannel::WhisperTo, Side::None, u"Able", u"hi back"},
        {100, ChatChannel::System, Side::None, u"", u"Waiting for player Dora to catch up ( lag grace left : 7s )."},
    };
    ASSERT_EQ(chat.size(), std::size(expected));
    for (std::size_t i = 0; i < chat.size(); ++i) {
        EXPECT_EQ(chat[i].seconds, expected[i].seconds) << i;
        EXPECT_EQ(chat[i].channel, expected[i].channel) << i;
        EXPECT_EQ(chat[i].side, expected[i].side) << i;
        EXPECT_EQ(chat[i].sender, expected[i].sender) << i;
        EXPECT_EQ(chat[i].message, expected[i].message) << i;
    }
    EXPECT_EQ(reading.lagCount, 1);
    // Chat lines sit at the sender's name, whispers at their kind byte, lag lines at the named player.
    const Replay& r = loaded.replay;
    EXPECT_EQ(chat[0].position, Find(r, Utf16Bytes(u"Able") + LE32(0x3e8), 0));
    EXPECT_EQ(chat[2].position, Find(r, Utf16Bytes(u"Baker") + LE32(0), 0) + 14);
    EXPECT_EQ(chat[4].position, Find(r, Utf16Bytes(u"Dora to"), 0));
    EXPECT_EQ(reading.playerBytes, (std::vector<int>{232, 233, 234, 235}));
}

TEST(ChatReader, ASendersByteCorrectsThePlayers) {
    struct Case { const char* name; int senderByte; std::vector<int> bytes; std::vector<bool> learned; };
    const Case cases[] = {
        {"own byte: nothing changes", 232, {232, 233, 234, 235}, {false, false, false, false}},
        {"another's byte: the two exchange", 234, {234, 233, 232, 235}, {true, false, false, false}},
        {"nobody's byte: only the sender moves", 238, {238, 233, 234, 235}, {true, false, false, false}},
    };
    for (const Case& c : cases) {
        const Loaded loaded =
            Load(Match({u"Able", u"Baker", u"Cole", u"Dora"}, ChatLine(u"Able", c.senderByte, 0, u"hi")).Build());
        const ChatReading reading = ReadAll(loaded);
        EXPECT_EQ(reading.chat.size(), 1u) << c.name;
        EXPECT_EQ(reading.playerBytes, c.bytes) << c.name;
        EXPECT_EQ(reading.learnedFromChat, c.learned) << c.name;
    }
}

TEST(ChatReader, HitsThatAreNotChatLinesAreSkipped) {
    struct Case { const char* name; std::string body; };
    const std::string line = ChatLine(u"Able", 233, 0, u"hi");
    const Case cases[] = {
        // Player bytes 3 to 127 mark no sender.
        {"sender byte 0x41", MessageRecord(u"Able", 0x41, 0, 0, u"hi")},
        {"name in another player's message", ChatLine(u"Baker", 233, 0, u"Able is fine")},
        // Cut right after the channel field: the message would start outside the file.
        {"fields past the end", line.substr(0, line.size() - 8)},
    };
    for (const Case& c : cases) {
        const ChatReading reading = ReadAll(Load(Match({u"Able", u"Baker"}, c.body).Build()));
        const std::vector<ChatRecord>& chat = reading.chat;
        EXPECT_TRUE(std::none_of(chat.begin(), chat.end(), [](const ChatRecord& r) { return r.sender == u"Able"; }))
            << c.name;
        EXPECT_FALSE(reading.learnedFromChat[0]) << c.name;
    }
}

TEST(ChatReader, WithoutTheSideWordsTheSearchStartsAtTheBeginning) {
    // A lag text whose start would lie before the file is no lag warning.
    const std::string cutLag = Utf16Bytes(u"Able to catch up ( lag grace left : 5s ).");
    const Replay r{cutLag + ChatLine(u"Able", 233, 1, u"first")};
    PlayerRecord able;
    able.rawName = Utf16Bytes(u"Able").substr(0, 7);
    able.name = u"Able";
    able.playerByte = 232;
    PlayerRecord nameless;  // an empty raw name would match everywhere
    const std::vector<PlayerRecord> players{nameless, able};
    const ChatReading reading = ReadTeamChat(r, MakeTickClock(r, 9), 2, players);
    EXPECT_EQ(reading.lagCount, 0);
    ASSERT_EQ(reading.chat.size(), 1u);
    EXPECT_EQ(reading.chat[0].position, static_cast<Pos>(cutLag.size()) + 20);
    EXPECT_EQ(reading.chat[0].message, u"first");
    EXPECT_EQ(reading.playerBytes, (std::vector<int>{0, 233}));
}

// The raw name of "♠" (U+2660) is the single byte 0x60, which turns up everywhere; only the
// whole unit after a name length of 1, or inside a lag warning, is the player.
TEST(ChatReader, AOneCharacterNameMatchesOnlyWhereTheNameIs) {
    // The whole unit followed by what reads as an all-chat line, but no name length before it.
    const std::string stray = OtherRecord(LE32(7) + std::string("\x60\x26", 2) + std::string(20, '\0'));
    // A name length of 1 before another character that shares the low byte (U+2760).
    const std::string otherName = OtherRecord(LE32(1) + std::string("\x60\x27", 2) + std::string(20, '\0'));
    const std::string body = stray + otherName + test::TickRecord(24, "") + ChatLine(u"\u2660", 233, 0, u"dag") + stray +
                             LagLine(u"\u2660", 4) + ChatLine(u"yo", 232, 0, u"hoi");
    const Loaded loaded = Load(Match({u"\u2660", u"yo"}, body).Build());
    ASSERT_EQ(loaded.entries.players[0].rawName, "\x60");
    const ChatReading reading = ReadAll(loaded);
    const std::vector<ChatRecord>& chat = reading.chat;
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat[0].message, u"dag");
    EXPECT_EQ(chat[0].seconds, 3);
    EXPECT_TRUE(IsLagWarning(chat[1]));
    EXPECT_EQ(chat[2].message, u"hoi");
    EXPECT_EQ(reading.lagCount, 1);
    EXPECT_EQ(reading.playerBytes, (std::vector<int>{233, 232}));
}

TEST(ChatReader, WhispersFollowTheCursorAndReadTheSenderBackwards) {
    // The sender's name runs back to the first byte of the file; no read before it.
    const std::string atStart = Utf16Bytes(u"ab") + std::string(4, '\0') + LE32(3) + LE32(4) + LE32(2) + Utf16Bytes(u"ok");
    std::vector<ChatRecord> chat;
    const Replay start{atStart};
    ReadWhispers(start, MakeTickClock(start, 9), -1, {}, chat);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].sender, u"ab");
    EXPECT_EQ(chat[0].channel, ChatChannel::WhisperTo);
    EXPECT_EQ(chat[0].position, 8);

    // A 0x03 in the first five bytes, and a whisper cut before its message, are not whispers.
    chat.clear();
    const Replay edges{std::string("\x03\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00", 14) +
                       atStart.substr(0, 20)};
    ReadWhispers(edges, MakeTickClock(edges, 9), -1, {}, chat);
    EXPECT_TRUE(chat.empty());

    // Only what follows the cursor counts; a sender from outside the match keeps every letter.
    const std::string early = WhisperLine(u"Able", 3, u"early");
    Loaded loaded = Load(Match({u"Able", u"Baker"}, early + WhisperLine(u"Βηc|Dia", 3, u"late")).Build());
    chat.clear();
    ReadWhispers(loaded.replay, loaded.clock, Find(loaded.replay, Utf16Bytes(u"early"), 0), loaded.entries.players, chat);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].sender, u"Βηc|Dia");
    EXPECT_EQ(chat[0].message, u"late");
}

// A whisper from a player of the match carries the player's whole name, even where reading back
// would stop (a NUL in the name); a whisper from anyone else carries the units before its sender
// word, whatever their script; a name that only ends another player's is not that player.
TEST(ChatReader, WhisperSendersAreWholeNames) {
    const std::u16string withNul(u"II\0Baker", 8);
    const std::string body = WhisperLine(withNul, 3, u"one") + WhisperLine(u"\uae40\ubbfc\uc900", 4, u"two") +
                             WhisperLine(u"xBaker", 3, u"three");
    const Loaded loaded = Load(Match({withNul, u"Baker"}, body).Build());
    std::vector<ChatRecord> chat;
    ReadWhispers(loaded.replay, loaded.clock, loaded.cursor, loaded.entries.players, chat);
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat[0].sender, withNul);
    EXPECT_EQ(chat[1].sender, u"\uae40\ubbfc\uc900");
    EXPECT_EQ(chat[1].channel, ChatChannel::WhisperTo);
    EXPECT_EQ(chat[2].sender, u"xBaker");
}

// Texts run until a unit of 0 to 2; a run without one stops at 512 units, a whisper's sender at 64
// characters, so a file full of names cannot make every hit read to its end.
TEST(ChatReader, LongTextsAreCut) {
    const std::u16string longText(600, u'x');
    const std::vector<ChatRecord> lines = ReadAll(Load(Match({u"Able", u"Baker"}, ChatLine(u"Able", 233, 0, longText)).Build())).chat;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, longText.substr(0, 512));

    const std::u16string longSender(100, u'a');
    Loaded whisper = Load(Match({u"Able", u"Baker"}, WhisperLine(longSender, 3, longText)).Build());
    std::vector<ChatRecord> whispers;
    ReadWhispers(whisper.replay, whisper.clock, whisper.cursor, whisper.entries.players, whispers);
    ASSERT_EQ(whispers.size(), 1u);
    EXPECT_EQ(whispers[0].sender, std::u16string(64, u'a'));
    EXPECT_EQ(whispers[0].message.size(), 512u);
}

TEST(ChatReader, AFileFullOfANameIsReadInOnePass) {
    std::string names;
    for (int i = 0; i < 200000; ++i) names += Utf16Bytes(u"Able");
    EXPECT_TRUE(ReadAll(Load(Match({u"Able", u"Baker"}, names).Build())).chat.empty());
}

TEST(ChatReader, SortingOrdersByPosition) {
    std::vector<ChatRecord> chat{{0, 30}, {0, 10}, {0, 20}};
    SortChatRecords(chat);
    EXPECT_EQ(chat[0].position, 10);
    EXPECT_EQ(chat[1].position, 20);
    EXPECT_EQ(chat[2].position, 30);
}

struct RealChatCase {
    const char* file;
    std::size_t lines;      // without lag warnings
    std::size_t firstPlayerLines;
    int lags;
    std::u16string firstSender;
    std::u16string firstMessage;
    int lastSeconds;        // of the last line, lag warnings included
    std::vector<int> playerBytes;
};

void PrintTo(const RealChatCase& c, std::ostream* out) { *out << c.file; }

class RealReplayChat : public testing::TestWithParam<RealChatCase> {};

TEST_P(RealReplayChat, IsPlausible) {
    const RealChatCase& c = GetParam();
    TARNWICK_REQUIRE_REAL_REPLAY(path, c.file);
    Result<Replay> loadedReplay = LoadReplayFile(path);
    ASSERT_TRUE(loadedReplay);
    Replay replay = std::move(loadedReplay).Value();
    const Loaded loaded = Load(std::move(replay.bytes));
    const ChatReading reading = ReadAll(loaded);
    const std::vector<ChatRecord>& chat = reading.chat;

    EXPECT_EQ(reading.lagCount, c.lags);
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(chat.begin(), chat.end(),
                                                     [](const ChatRecord& r) { return !IsLagWarning(r); })),
              c.lines);
    const WideText& firstPlayer = loaded.entries.players.at(0).name;
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(chat.begin(), chat.end(),
                                                     [&](const ChatRecord& r) { return r.sender == firstPlayer; })),
              c.firstPlayerLines);
    ASSERT_FALSE(chat.empty());
    EXPECT_EQ(chat.front().sender, c.firstSender);
    EXPECT_EQ(chat.front().message, c.firstMessage);
    EXPECT_EQ(chat.back().seconds, c.lastSeconds);
    for (std::size_t i = 1; i < chat.size(); ++i) EXPECT_LE(chat[i - 1].seconds, chat[i].seconds) << "line " << i;
    for (const ChatRecord& record : chat) EXPECT_FALSE(IsWhisper(record)) << "no whispers in these matches";
    EXPECT_EQ(reading.playerBytes, c.playerBytes);
}

INSTANTIATE_TEST_SUITE_P(
    ChatReader, RealReplayChat,
    testing::Values(
        // The first player is "\u2660", whose three lines are the only hits with a name length 1.
        RealChatCase{"nsv-1v1-semois.rec", 9, 3, 4, u"yoda_s92", u"hoi", 35 * 60 + 39, {233, 232}},
        RealChatCase{"nsv-2v2-duclair.rec", 58, 1, 0, u"IIRevolutionII", u"yes", 25 * 60 + 34, {235, 234, 232, 233}},
        RealChatCase{"nsv-2v2-custom-duclair.rec", 50, 14, 0, u"\u03b7\u039f\u039f\u03b2", u"GL & HF", 36 * 60 + 1, {235, 234, 233, 232}},
        RealChatCase{"nsv-2v2-custom-beaux.rec", 54, 19, 4, u"Statement", u"gl", 34 * 60 + 21, {232, 233, 234, 235}}),
    [](const testing::TestParamInfo<RealChatCase>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
}  // namespace tarnwick
