// The window's Chat Log and Command Log texts: a sender, message or name from the replay holding a
// NUL, a line break or an escape shows stand-ins, so it can neither cut a line nor add one.
#include <gtest/gtest.h>

#include "reports/ChatLog.h"
#include "reports/CommandLogView.h"
#include "tests/support/NarrowTextTesting.h"

namespace tarnwick {
namespace {

template <typename Runs>
auto Joined(const Runs& runs) {
    decltype(runs.front().text) text;
    for (const auto& run : runs) text += run.text;
    return text;
}

TEST(ViewTextEscaping, ChatLineKeepsItsTextAfterANul) {
    for (const ChatChannel channel : {ChatChannel::All, ChatChannel::Team}) {
        ChatRecord record;
        record.seconds = 60;
        record.channel = channel;
        record.side = Side::Allies;
        record.sender = u"Able\r\n";
        record.message = std::u16string(u"gg\0wp\x1b[2J", 9);
        EXPECT_EQ(Joined(ChatLogRuns({record}, false)),
                  u"00:01:00 [" + FromWindows1252(ChatChannelName(channel)) + u"] Able\u240D\u240A: gg\u2400wp\u241B[2J\r\n")
            << ChatChannelName(channel);
    }
}

TEST(ViewTextEscaping, CommandLogNamesCannotAddLines) {
    LogEntry entry;
    entry.seconds = 1;
    entry.side = Side::Allies;
    entry.playerName = u"Able\r\n00:00:02 Otto\u202E";
    entry.playerNumber = 1;
    entry.commandClass = CommandClass::Production;
    entry.text = NarrowText("builds \0a \x1b]0;x\x07", 16);
    const LogLines lines = CommandLogLines({entry}, kAllPlayers, std::nullopt);
    EXPECT_EQ(LineCount(lines), 1u);
    EXPECT_EQ(lines.text, u"00:00:01 Able\u240D\u240A00:00:02 Otto\uFFFD builds ?a ?]0;x?");
}

}  // namespace
}  // namespace tarnwick
