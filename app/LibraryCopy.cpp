// Copying the library's selection with the organizing rules.
#include "app/LibraryCopy.h"

#include "app/LoadFailureText.h"
#include "replay/ReplayFile.h"
#include "reports/ReplayNameTemplate.h"
#include "win/WideText.h"

namespace tarnwick::app {
namespace {

// The organizing messages are UTF-8; one that is not stays out rather than showing as garbage.
std::wstring FromUtf8(const std::string& text) { return win::ToWide(Utf16FromUtf8(text).value_or(u"")); }

}  // namespace

std::wstring CopyReplaysToFolder(integration::OrganizeFiles& files, const std::vector<const collection::ReplayRow*>& rows,
                                 const std::filesystem::path& destination) {
    const integration::OrganizeRequest request{destination, false, false};
    Result<integration::OrganizeDestination> target = integration::OpenDestination(files, request);
    if (!target) return L"Could not copy to " + destination.wstring() + L": " + FromUtf8(target.Failure().message);
    const Result<ReplayNameTemplate> nameTemplate = ParseReplayNameTemplate(kDefaultReplayNameTemplate);
    int copied = 0;
    int alreadyThere = 0;
    std::wstring failures;
    for (const collection::ReplayRow* row : rows) {
        if (row->problem) continue;
        const Result<Replay> loaded = LoadReplayFile(row->file);
        if (!loaded) {
            failures += L"\n" + row->file.filename().wstring() + L": " + LoadFailureText(loaded.Failure(), row->file.wstring());
            continue;
        }
        const integration::OrganizeStep step = integration::PlaceReplay(
            files, *target, request, row->file, loaded->bytes, BuildReplayFileName(*nameTemplate, collection::NameFieldsOf(*row)));
        if (step.outcome == integration::OrganizeOutcome::Placed) ++copied;
        if (step.outcome == integration::OrganizeOutcome::AlreadyThere) ++alreadyThere;
        if (!step.message.empty())
            failures += L"\n" + row->file.filename().wstring() + L": " + FromUtf8(step.message);
    }
    std::wstring text = L"Copied " + std::to_wstring(copied) + (copied == 1 ? L" replay" : L" replays") + L" to " +
                        destination.wstring() + L".";
    if (alreadyThere > 0) text += L" " + std::to_wstring(alreadyThere) + L" already there (not copied again).";
    if (!failures.empty()) text += L"\nNot copied:" + failures;
    return text;
}

}  // namespace tarnwick::app
