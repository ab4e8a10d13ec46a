// Copying the library's selection with the collection's organizing.
#include "app/LibraryCopy.h"

#include "app/LoadFailureText.h"
#include "collection/OrganizeReplays.h"
#include "reports/ReplayNameTemplate.h"
#include "win/WideText.h"

namespace tarnwick::app {
namespace {

// The organizing messages are UTF-8; one that is not stays out rather than showing as garbage.
std::wstring FromUtf8(const std::string& text) { return win::ToWide(Utf16FromUtf8(text).value_or(u"")); }

}  // namespace

std::wstring CopyReplaysToFolder(integration::OrganizeFiles& files, const std::vector<const collection::ReplayRow*>& rows,
                                 const std::filesystem::path& destination, const GameData& gameData) {
    collection::OrganizeRun run{{}, {destination, false, false}, *ParseReplayNameTemplate(kDefaultReplayNameTemplate), {}};
    for (const collection::ReplayRow* row : rows)
        if (!row->problem) run.sources.push_back(row->file);
    std::wstring failures;
    // OrganizeReplays calls this for each file. A problem gives the same text the library uses for
    // a failed load; otherwise a non-empty step message is listed. Each entry is one line starting
    // with the file name.
    const auto note = [&](const collection::OrganizedFile& file) {
        if (file.problem)
            failures += L"\n" + file.source.filename().wstring() + L": " +
                        LoadFailureText({*file.problem, {}}, file.source.wstring());
        else if (!file.step.message.empty())
            failures += L"\n" + file.source.filename().wstring() + L": " + FromUtf8(file.step.message);
    };
    const Result<collection::OrganizeReport> copied = collection::OrganizeReplays(files, run, gameData, note);
    // A failure of the whole run replaces the summary, and any per-file notes gathered so far are
    // dropped.
    if (!copied) return L"Could not copy to " + destination.wstring() + L": " + FromUtf8(copied.Failure().message);
    // The singular is used only for exactly one: "Copied 1 replay", but "Copied 0 replays".
    std::wstring text = L"Copied " + std::to_wstring(copied->placed) + (copied->placed == 1 ? L" replay" : L" replays") +
                        L" to " + destination.wstring() + L".";
    if (copied->alreadyThere > 0)
        text += L" " + std::to_wstring(copied->alreadyThere) + L" already there (not copied again).";
    if (!failures.empty()) text += L"\nNot copied:" + failures;
    return text;
}

}  // namespace tarnwick::app
