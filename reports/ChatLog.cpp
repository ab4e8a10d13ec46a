// The Chat Log view and the chat lines' texts.
#include "reports/ChatLog.h"

#include "reports/GameTime.h"
#include "replay/VisibleText.h"
#include "reports/SideColours.h"

namespace tarnwick {
namespace {

// Whisper and lag lines have fixed colours; team and all-chat lines take their side's text colour
// through the marker.
constexpr Rgb kWhisperColour{0, 0, 255};
constexpr Rgb kLagColour{255, 0, 255};

// Chooses by marker, not channel, so a record whose marker is none of the four is black.
Rgb LineColour(const ChatRecord& record) {
    switch (ChatMarker(record)) {
    case '*': return kAlliedTextColour;
    case '#': return kAxisTextColour;
    case '@': return kWhisperColour;
    case '!': return kLagColour;
    default: return kBlack;
    }
}

}  // namespace

const char* ChatChannelName(ChatChannel channel) {
    switch (channel) {
    case ChatChannel::All: return "All";
    case ChatChannel::Team: return "Team";
    case ChatChannel::System: return "SYSTEM";
    case ChatChannel::Whisper: return "Whisper";
    case ChatChannel::WhisperTo: return "Whisper to";
    }
    // Reached only for a value outside the enumeration, which then has an empty name.
    return "";
}

char ChatMarker(const ChatRecord& record) {
    switch (record.channel) {
    case ChatChannel::System: return '!';
    case ChatChannel::Whisper:
    case ChatChannel::WhisperTo: return '@';
    case ChatChannel::All:
    case ChatChannel::Team: break;
    }
    // All-chat and team chat take the marker of the sender's side, so both share one colour per
    // side.
    return SideMarker(record.side);
}

WideRuns ChatLogRuns(const std::vector<ChatRecord>& chat, bool showLag) {
    WideRuns runs;
    for (const ChatRecord& record : chat) {
        // Lag warnings are dropped before any text is built, so a hidden line costs nothing.
        if (IsLagWarning(record) && !showLag) continue;
        const Rgb colour = LineColour(record);
        const WideText head = FromWindows1252(FormatGameTime(record.seconds) + " [" + ChatChannelName(record.channel) + "] ");
        // Senders and messages come from the replay: no line break or NUL of theirs may act.
        const WideText sender = VisibleName(record.sender);
        const WideText tail = u": " + VisibleText(record.message) + u"\r\n";
        // In all-chat only the sender's name is coloured, and time, channel and message stay
        // black; every other channel colours its whole line, e.g. a whisper is all blue.
        if (record.channel == ChatChannel::All) {
            runs.push_back({head, kBlack});
            runs.push_back({sender, colour});
            runs.push_back({tail, kBlack});
        } else {
            runs.push_back({head + sender + tail, colour});
        }
    }
    return runs;
}

}  // namespace tarnwick
