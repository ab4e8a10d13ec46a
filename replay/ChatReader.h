// Reading the chat: team and all-chat lines with lag warnings, whispers, and the player bytes
// that chat senders reveal.
#pragma once

#include <cstdint>
#include <vector>

#include "replay/PlayerRecord.h"
#include "replay/Replay.h"
#include "replay/Side.h"
#include "replay/TickTime.h"

namespace tarnwick {

enum class ChatChannel : std::uint8_t { All, Team, System, Whisper, WhisperTo };

struct ChatRecord {
    int seconds = 0;                       // game time of the line
    Pos position = 0;                      // sort key
    ChatChannel channel = ChatChannel::All;
    Side side = Side::None;                // the sender's team, for team and all-chat lines
    WideText sender;                       // the whole name; empty for lag warnings
    WideText message;
};

// System lines are the game's lag warnings.
inline bool IsLagWarning(const ChatRecord& record) { return record.channel == ChatChannel::System; }

struct ChatReading {
    std::vector<ChatRecord> chat;          // team and all-chat lines and lag warnings, in scan order
    int lagCount = 0;
    // Per player in list order: the player byte after the chat senders' corrections, and whether
    // the chat decided it.
    std::vector<int> playerBytes;
    std::vector<bool> learnedFromChat;
};

// The players' raw names find their chat lines; a line's sender byte corrects the player's byte.
ChatReading ReadTeamChat(const Replay& replay, const TickClock& clock, int alliedCount,
                         const std::vector<PlayerRecord>& players);

// Appends the whispers found after `searchCursor` (the settings reader's last search). A whisper
// from one of `players` carries that player's name.
void ReadWhispers(const Replay& replay, const TickClock& clock, Pos searchCursor, const std::vector<PlayerRecord>& players,
                  std::vector<ChatRecord>& chat);

void SortChatRecords(std::vector<ChatRecord>& chat);

}  // namespace tarnwick
