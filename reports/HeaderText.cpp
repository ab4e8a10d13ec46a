// The match information box text.
#include "reports/HeaderText.h"

#include "replay/VisibleText.h"
#include "reports/GameTime.h"

namespace tarnwick {
namespace {

// Every label in the box uses this grey, against black values, so a label and its value stand
// apart on each line.
constexpr Rgb kLabelGrey{100, 100, 100};

}  // namespace

WideRuns BuildHeaderText(const MatchInfo& match, const WideText& resultText) {
    WideRuns runs;
    // Adds one labelled line: the grey label, then the value in black after VisibleText, because
    // these values come from the replay. Every label after the first starts with '\n', so each
    // call opens a new line.
    auto line = [&runs](const char16_t* label, WideText value) {
        runs.push_back({label, kLabelGrey});
        runs.push_back({VisibleText(value), kBlack});  // names and match names come from the replay
    };
    // internalName is already wide text; the values on the lines after it are Windows-1252 and are
    // converted first.
    line(u"Name: ", match.internalName);
    if (match.hasMatchName) line(u"\nMatch: ", FromWindows1252(match.matchName));
    line(u"\nVersion: ", FromWindows1252(match.versionText));
    line(u"\nType: ", FromWindows1252(match.matchType));
    line(u"\nLength: ", FromWindows1252(FormatGameTime(match.lengthSeconds)));
    line(u"\nDate: ", FromWindows1252(match.date));
    line(u"\nMap: ", FromWindows1252(match.mapName));
    runs.push_back({u"\nRecorded by: ", kLabelGrey});
    runs.push_back({VisibleName(match.recordedBy), kBlack});
    // An empty result adds no Result line at all, not even its label.
    if (!resultText.empty()) {
        runs.push_back({u"\nResult: ", kLabelGrey});
        runs.push_back({resultText, kBlack});  // names already made visible
    }
    return runs;
}

}  // namespace tarnwick
