// The replay library: every replay of a folder in one sortable, searchable list; Enter or a double
// click opens one in the main window. Modeless, one at a time, served by the message loop.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "collection/LeagueRules.h"
#include "collection/ReplayRow.h"
#include "collection/RowSearch.h"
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
    kLibraryOneRowPerMatch,
    kLibraryRulesButton,
};

// The list's columns: the rows' own, then the verdict of a rules check.
enum class LibraryColumn { Date, Map, MatchType, Length, Players, ReplayName, File, Copies, Verdict };

// Sent to the owner when the user closes the library, so that the owner destroys it outside the
// library's own message handler.
inline constexpr UINT kLibraryClosedMessage = WM_APP + 61;

struct LibraryContext {
    HINSTANCE instance;
    HWND owner;
    win::ModelessDialogs& modelessDialogs;
    Dialogs& dialogs;
    const GameData& gameData;
    std::filesystem::path dataFile;   // the names file the game data came from: the cache's rows depend on it
    std::filesystem::path cacheFile;  // where the rows are kept between runs; empty: nowhere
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
    // Checks every row against the rules of `rulesFile`; false (and an error box) when the file
    // cannot be read or holds a bad line.
    bool CheckAgainstRules(const std::filesystem::path& rulesFile);
    // The selected rows as text lines (verdict and reasons first when rules are checked).
    std::wstring SelectedRowsText() const;

    void Attach(HWND dialog) noexcept { dialog_ = dialog; }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInit();
    void OnSize(int width, int height);
    void OnCommand(int id, int code);
    LRESULT OnNotify(NMHDR& header);
    void TakeScannedRows();
    void ShowScanProgress();
    void GroupMatches();
    void ApplySearchAndOrder();
    void SortBy(LibraryColumn column);
    std::wstring CellText(const collection::ReplayRow& row, std::size_t index, LibraryColumn column) const;
    void FillItemText(NMLVDISPINFOW& info) const;
    void FillInfoTip(NMLVGETINFOTIPW& tip) const;
    void ChooseRules();
    // True when rules are checked and the row breaks them (a file that is no replay always does).
    bool Flagged(std::size_t index) const;
    void CopySelectedText() const;
    void OpenSelected();
    void ChooseFolder();
    void CopySelected();
    void Close();

    LibraryContext context_;
    HWND dialog_ = nullptr;
    std::filesystem::path folder_;
    std::unique_ptr<LibraryScan> scan_;
    std::vector<collection::ReplayRow> rows_;
    std::vector<bool> bestCopy_;      // per row: the copy of its match a check judges (files that are no replay too)
    std::optional<collection::LeagueRules> rules_;
    std::filesystem::path rulesFile_;
    std::vector<std::vector<std::string>> breaches_;  // per row, when rules are checked (UTF-8)
    std::vector<std::size_t> shown_;  // indices into rows_: the rows the search keeps, in the list's order
    LibraryColumn sortColumn_ = LibraryColumn::Date;
    bool descending_ = true;          // newest first
    mutable std::wstring itemText_;   // the text handed to the list for the item being drawn
};

}  // namespace tarnwick::app
