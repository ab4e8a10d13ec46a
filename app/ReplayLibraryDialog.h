// The replay library: every replay of a folder in one sortable, searchable list; Enter or a double
// click opens one in the main window. Modeless, one at a time, served by the message loop.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/ReplayListing.h"
#include "app/Dialogs.h"
#include "app/LibraryScan.h"
#include "win/ModelessDialogs.h"

namespace tarnwick::app {

enum LibraryControl : int {
    kLibraryFolderEdit = 101,
    kLibraryFolderButton,
    kLibrarySubFolders,
    kLibrarySearch,
    kLibraryList,
    kLibraryProgress,
    kLibraryCount,
    kLibraryFolderLabel,
    kLibrarySearchLabel,
    kLibraryCopyButton,
};

// Sent to the owner when the user closes the library, so that the owner destroys it outside the
// library's own message handler.
inline constexpr UINT kLibraryClosedMessage = WM_APP + 61;

struct LibraryContext {
    HINSTANCE instance;
    HWND owner;
    win::ModelessDialogs& modelessDialogs;
    Dialogs& dialogs;
    const GameData& gameData;
    std::function<void(const std::filesystem::path&)> open;  // opens a replay in the main window
};

class ReplayLibraryDialog {
public:
    ReplayLibraryDialog(LibraryContext context, const std::filesystem::path& folder);
    ~ReplayLibraryDialog();
    ReplayLibraryDialog(const ReplayLibraryDialog&) = delete;
    ReplayLibraryDialog& operator=(const ReplayLibraryDialog&) = delete;

    HWND Handle() const noexcept { return dialog_; }
    HWND Control(int id) const noexcept { return GetDlgItem(dialog_, id); }
    // Lists `folder` anew; the scan of the folder shown before stops.
    void ShowFolder(const std::filesystem::path& folder);
    // True until the scan has read every file and its rows are in the list.
    bool Scanning() const noexcept { return scan_ != nullptr; }

    void Attach(HWND dialog) noexcept { dialog_ = dialog; }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInit();
    void OnSize(int width, int height);
    void OnCommand(int id, int code);
    LRESULT OnNotify(NMHDR& header);
    void TakeScannedRows();
    void ShowScanProgress();
    void ApplySearchAndOrder();
    void SortBy(ListingColumn column);
    void FillItemText(NMLVDISPINFOW& info) const;
    void OpenSelected();
    void ChooseFolder();
    void CopySelected();
    void Close();

    LibraryContext context_;
    HWND dialog_ = nullptr;
    std::filesystem::path folder_;
    std::unique_ptr<LibraryScan> scan_;
    std::vector<ListedReplay> rows_;
    std::vector<std::size_t> shown_;  // indices into rows_: the rows the search keeps, in the list's order
    ListingColumn sortColumn_ = ListingColumn::Date;
    bool descending_ = true;          // newest first
    mutable std::wstring itemText_;   // the text handed to the list for the item being drawn
};

}  // namespace tarnwick::app
