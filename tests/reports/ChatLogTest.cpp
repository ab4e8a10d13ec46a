// Chat Log view: the channel names, the markers and the coloured view text.
#include "reports/ChatLog.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Each row checks a channel's name, a record's marker and the lag-warning flag together.
TEST(ChatLog, ChannelNamesAndMarkers) {
    struct Case { ChatChannel channel; Side side; const char* name; char marker; };
    // The marker depends on the side as well as the channel: All chat from Allies gives '*', but
    // All with Side::None gives 0.
    const Case cases[] = {
        {ChatChannel::All, Side::Allies, "All", '*'},
        {ChatChannel::Team, Side::Axis, "Team", '#'},
        {ChatChannel::All, Side::None, "All", 0},
        {ChatChannel::System, Side::None, "SYSTEM", '!'},
        {ChatChannel::Whisper, Side::None, "Whisper", '@'},
        {ChatChannel::WhisperTo, Side::Allies, "Whisper to", '@'},
    };
    for (const Case& c : cases) {
        // Only the time, the second field, channel and side are set; the sender and text stay
        // empty, so the name and marker do not depend on them.
        const ChatRecord record{0, 0, c.channel, c.side};
        EXPECT_STREQ(ChatChannelName(c.channel), c.name);
        EXPECT_EQ(ChatMarker(record), c.marker) << c.name;
        // Only System records count as lag warnings.
        EXPECT_EQ(IsLagWarning(record), c.channel == ChatChannel::System) << c.name;
    }
}

TEST(ChatLog, TheViewColoursTeamLinesWholeAndAllChatOnlyBySender) {
    // The first field is the time in seconds, shown as "00:00:02" and so on. The sender names hold
    // a trademark sign, an emoji and Cyrillic, so the wide runs must carry them unchanged.
    const std::vector<ChatRecord> chat{
        {2, 1, ChatChannel::All, Side::Axis, u"Red\u2122 \U0001F3C5", u"gg"},
        {3, 2, ChatChannel::Team, Side::Allies, u"Able", u"go"},
        {4, 3, ChatChannel::System, Side::None, u"", u"lag"},
        {5, 4, ChatChannel::Whisper, Side::None, u"\u0418\u0432\u0430\u043d", u"psst"},
    };
    // An All line splits into three runs: the prefix and the text in black, the sender alone in
    // the side colour. Team and Whisper lines are each one run in a single colour.
    const WideRuns withoutLag{
        {u"00:00:02 [All] ", kBlack}, {u"Red\u2122 \U0001F3C5", {180, 30, 20}}, {u": gg\r\n", kBlack},
        {u"00:00:03 [Team] Able: go\r\n", {50, 100, 200}},
        {u"00:00:05 [Whisper] \u0418\u0432\u0430\u043d: psst\r\n", {0, 0, 255}},
    };
    EXPECT_EQ(ChatLogRuns(chat, false), withoutLag);
    WideRuns withLag = withoutLag;
    // The System line comes after the three All runs and the Team run, index 4, so it keeps its
    // time order. With an empty sender it reads "[SYSTEM] : lag".
    withLag.insert(withLag.begin() + 4, {u"00:00:04 [SYSTEM] : lag\r\n", {255, 0, 255}});
    EXPECT_EQ(ChatLogRuns(chat, true), withLag);
    // No records gives no runs, even with lag lines turned on.
    EXPECT_TRUE(ChatLogRuns({}, true).empty());
}

}  // namespace
}  // namespace tarnwick
