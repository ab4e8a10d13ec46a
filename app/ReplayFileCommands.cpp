// The shell's side of renaming, the playback copy and the association: dialogs, menu check and the open replay.
#include "app/ReplayFileCommands.h"

#include <filesystem>
#include <vector>

#include "app/AnalysisDisplay.h"
#include "win/WideText.h"
#include "integration/PlaybackLaunch.h"
#include "integration/ReplayRename.h"
#include "replay/InternalNameChange.h"
#include "replay/TextEncoding.h"
#include "resources/ResourceIds.h"

namespace tarnwick::app {

namespace {

using win::ToUtf16;
using win::ToWide;

// Decodes the text as UTF-8 when it decodes; otherwise each byte is read as Windows-1252, so a
// failure message in a single-byte encoding is still shown rather than lost.
std::wstring FromUtf8(const std::string& text) {
    return ToWide(Utf16FromUtf8(text).value_or(FromWindows1252(Windows1252FromBytes(text))));
}

// Builds the status line, adding the backup only when its path is not empty: the name "Foo" with
// no backup gives `Internal replay name changed to "Foo".`
std::wstring RenamedStatusText(const std::wstring& newName, const std::wstring& backup) {
    std::wstring text = L"Internal replay name changed to \"" + newName + L"\"";
    if (!backup.empty()) text += L"; backup: " + backup;
    return text + L".";
}

// Checks the in-memory replay first, then asks the user, then writes through RenameReplayFile. The
// open replay's bytes and MatchInfo change only after the write succeeds, so a refusal, a "no" or
// a failed write leaves the shown replay as it was.
void ChangeOpenedReplayName(HWND window, Dialogs& dialogs, integration::ReplayFiles& files, AppState& state,
                            const NameChangeRequest& request) {
    // With no replay open there is nothing to rename, and no message is shown.
    if (!state.session.opened) return;
    OpenedReplay& opened = *state.session.opened;
    MatchInfo& match = opened.analysis.match;
    const std::u16string newName = ToUtf16(request.newName);
    // Refusals come before the question: there is nothing to confirm.
    const NameChangeStatus check = ChangeInternalName(opened.replay, newName).status;
    // The refusal text comes as Windows-1252 bytes; it is widened for the error box, and the user
    // is never asked to confirm.
    if (check != NameChangeStatus::Changed) return dialogs.ShowError(window, ToWide(FromWindows1252(NameChangeRefusalText(check))));
    if (!dialogs.ConfirmNameChange(window, L"Change internal replay name from \"" + ToWide(match.internalName) +
                                               L"\" to \"" + request.newName + L"\"?"))
        return;
    Result<integration::RenamedReplay> renamed = integration::RenameReplayFile(files, opened.path,
                                                           opened.replay, newName, request.backup);
    // A failed write shows its message and returns before any state is touched.
    if (!renamed) return dialogs.ShowError(window, FromUtf8(renamed.Failure().message));
    // The bytes that were written replace the in-memory ones, so later actions on the open replay
    // see the new name.
    opened.replay = std::move(renamed->replay);
    match.internalName = newName;
    // The length is narrowed to a byte and counts the UTF-16 units of the new name.
    match.nameLength = static_cast<std::uint8_t>(newName.size());
    // The header is redrawn from the updated analysis before the status line reports the change.
    ShowMatchHeader(window, opened.analysis);
    ShowStatusLine(window, RenamedStatusText(request.newName, renamed->backup.wstring()));
}

// The playback messages in the main window's boxes.
class PlaybackBoxes final : public integration::PlaybackPrompts {
public:
    // Adapts the playback prompts to the main window's boxes, widening each UTF-16 text. It holds
    // a reference to `dialogs`, so it lives only for one copy call.
    PlaybackBoxes(HWND window, Dialogs& dialogs) : window_(window), dialogs_(dialogs) {}
    void Info(const std::u16string& text) override { dialogs_.ShowInfo(window_, ToWide(text)); }
    void Error(const std::u16string& text) override { dialogs_.ShowError(window_, ToWide(text)); }
    bool AskOkCancel(const std::u16string& text) override { return dialogs_.AskOkCancel(window_, ToWide(text)); }

private:
    HWND window_;
    Dialogs& dialogs_;
};

void SetAssociationCheck(HWND window, bool associated) {
    // Sets or clears the association item's check by its command id in the window's menu.
    CheckMenuItem(GetMenu(window), IDM_ASSOCIATE_FILES, MF_BYCOMMAND | (associated ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

// The handler captures this call's arguments by reference, so it is valid only while
// EditInternalName is running.
void EditInternalReplayName(HWND window, Dialogs& dialogs, integration::ReplayFiles& files, AppState& state) {
    if (!state.session.opened) return;  // the item is greyed then; a command sent anyway finds no replay
    dialogs.EditInternalName(window, ToWide(state.session.opened->analysis.match.internalName),
                             [&](const NameChangeRequest& request) {
                                 ChangeOpenedReplayName(window, dialogs, files, state, request);
                             });
}

void CopyReplayToPlaybackFolder(HWND window, Dialogs& dialogs, integration::GameSystem& game, const AppState& state,
                                bool start) {
    if (!state.session.opened) return;
    PlaybackBoxes boxes(window, dialogs);
    // The open replay's path is handed over as UTF-16, together with the prompts and the `start`
    // choice.
    integration::CopyReplayToPlayback(game, boxes, ToUtf16(state.session.opened->path.wstring()), start);
}

// Starts at MAX_PATH and doubles the buffer while the returned length fills it, since that means
// the path was cut, e.g. 260, then 520, then 1040. A failure (length 0) gives an empty string.
std::wstring ProgramModulePath() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) return std::wstring(path.data(), length);
        path.resize(path.size() * 2);
    }
}

bool ShowAssociationCheck(HWND window, integration::AssociationStore& store, const std::wstring& programPath) {
    // The store is asked each time, so the check mark follows the store rather than a remembered
    // flag.
    const bool associated = integration::IsAssociated(store, ToUtf16(programPath));
    SetAssociationCheck(window, associated);
    return associated;
}

void ToggleReplayAssociation(HWND window, Dialogs& dialogs, integration::AssociationStore& store,
                             const std::wstring& programPath) {
    // The mark takes whatever state the toggle reports, also when it failed, and only then is the
    // failure message shown.
    const integration::AssociationToggle toggle = integration::ToggleAssociation(store, ToUtf16(programPath));
    SetAssociationCheck(window, toggle.associated);
    if (toggle.failed) dialogs.ShowError(window, ToWide(toggle.message));
}

}  // namespace tarnwick::app
