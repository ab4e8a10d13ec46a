// The Chat Log view: chat, whisper and lag lines as coloured text.
#pragma once

#include <vector>

#include "replay/ChatReader.h"
#include "reports/ColoredText.h"

namespace tarnwick {

// "All", "Team", "SYSTEM", "Whisper", "Whisper to".
const char* ChatChannelName(ChatChannel channel);
// '*' / '#' team and all-chat of the allies / axis, '!' lag warning, '@' whisper; 0 for none.
char ChatMarker(const ChatRecord& record);

// The Chat Log view's text; lag warnings only when `showLag` is set.
WideRuns ChatLogRuns(const std::vector<ChatRecord>& chat, bool showLag);

}  // namespace tarnwick
