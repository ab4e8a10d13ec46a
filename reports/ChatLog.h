// Chat Log: team, all-chat and whisper lines with lag warnings, read from the replay; the
// correction of player bytes from chat senders; and the coloured view text.
#pragma once

#include <vector>

#include "replay/ColoredText.h"
#include "replay/PlayerRecord.h"
#include "replay/Replay.h"
#include "replay/TickTime.h"

namespace tarnwick {

struct ChatRecord {
    NarrowText timeText;  // hh:mm:ss
    Pos position = 0;     // sort key
    NarrowText channel;   // "All", "Team", "SYSTEM", "Whisper", "Whisper to"
    char marker = 0;      // '*' / '#' team and all-chat, '!' lag warning, '@' whisper
    NarrowText sender;    // empty for lag warnings
    WideText message;
};

// Appends team and all-chat lines and lag warnings to `chat`, corrects player bytes from the
// senders (setting learnedFromChat), and returns the number of lag warnings.
int ReadTeamChat(const Replay& replay, const TickClock& clock, int alliedCount, std::vector<PlayerRecord>& players,
                 std::vector<ChatRecord>& chat);

// Appends the whispers found after `searchCursor` (the settings reader's last search).
void ReadWhispers(const Replay& replay, const TickClock& clock, Pos searchCursor, std::vector<ChatRecord>& chat);

void SortChatRecords(std::vector<ChatRecord>& chat);

// The Chat Log view's text; lag warnings only when `showLag` is set.
WideRuns ShowChatLog(const std::vector<ChatRecord>& chat, bool showLag);

}  // namespace tarnwick
