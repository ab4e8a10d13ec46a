// The replay library: every replay of a folder in one sortable, searchable, filtered list; Enter or a
// double click opens one in the main window, which comes to the front. A top-level window of its own
// (never held above the main window), one at a time, served by the main window's message loop; it
// remembers its folder, switches, filters, columns and order in the program's settings.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/LibraryLayout.h"
#include "collection/LeagueRules.h"
#include "collection/LibraryOptions.h"
#include "collection/ReplayRow.h"
#include "collection/RowFilter.h"
#include "collection/RowSearch.h"
#include "integration/Settings.h"
#include "app/LibraryScan.h"
#include "win/ModelessDialogs.h"

namespace tarnwick::app {

// The list's columns: the rows' own, the verdict of a rules check, then the probable result and
// whether the recording is cut (numbered as added; the list shows them in its own order).
enum class LibraryColumn { Date, Map, MatchType, Length, Players, ReplayName, File, Copies, Verdict, Result, Cut };
inline constexpr int kLibraryColumnCount = 11;

// Sent to the main window when the user closes the library, so that it destroys the library outside
// the library's own message handler.
inline constexpr UINT kLibraryClosedMessage = WM_APP + 61;

struct LibraryContext {
    HINSTANCE instance;
    HWND owner;  // the main window: not the library's owner, so that it can come in front of the library
    win::ModelessDialogs& modelessDialogs;
    Dialogs& dialogs;
    const GameData& gameData;
    std::filesystem::path dataFile;   // the names file the game data came from: the cache's rows depend on it
    std::filesystem::path cacheFile;  // where the rows are kept between runs; empty: nowhere
    std::function<void(const std::filesystem::path&)> open;  // opens a replay in the main window
    integration::SettingsStore& settings;                     // where the library's options are kept
};

class ReplayLibraryDialog {
public:
    // Opens on the remembered folder, else on `folder`.
    ReplayLibraryDialog(LibraryContext context, const std::filesystem::path& folder);
    // Keeps the options in the settings, then closes.
    ~ReplayLibraryDialog();
    ReplayLibraryDialog(const ReplayLibraryDialog&) = delete;
    ReplayLibraryDialog& operator=(const ReplayLibraryDialog&) = delete;

    HWND Handle() const noexcept { return dialog_; }
    // Restored when minimized, on top and active: a second Ctrl+L shows the library open.
    void BringToFront() const;
    HWND Control(int id) const noexcept { return GetDlgItem(dialog_, id); }
    // Lists `folder` anew; the scan of the folder shown before stops.
    void ShowFolder(const std::filesystem::path& folder);
    const std::filesystem::path& Folder() const noexcept { return folder_; }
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
    struct ListSelection {
        std::set<std::filesystem::path> files;
        std::filesystem::path focused;
    };

    void OnInit();
    int Scaled(int pixelsAt96) const;  // the default sizes at the screen's DPI
    void OnSize(int width, int height);
    void LayOut();
    LibraryMeasures Measures() const;
    void OnMinMaxInfo(MINMAXINFO& info) const;
    void ApplyOptions(const collection::LibraryOptions& options);
    collection::LibraryOptions CurrentOptions() const;
    void ReadFilters();
    bool Keeps(std::size_t index) const;
    bool SortsBefore(std::size_t a, std::size_t b) const;
    void AddToOrder(std::size_t firstNew);
    ListSelection ReadSelection() const;
    void ShowRows(const ListSelection& selection);
    void ShowSortArrow();
    void ShowCount();
    std::size_t SelectedRow() const;  // an index into rows_, or rows_.size() for none
    void OnCommand(int id, int code);
    LRESULT OnNotify(NMHDR& header);
    void TakeScannedRows();
    void ShowScanProgress();
    void GroupMatches();
    // Filters and sorts every row again; the selection stays on the same files.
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
    std::u16string search_;
    collection::ReadFilter filter_;   // the filters as read from their boxes
    bool oneRowPerMatch_ = false;
    std::vector<LibraryPlace> placed_;  // the layout last applied
    LibraryColumn sortColumn_ = LibraryColumn::Date;
    bool descending_ = true;          // newest first
    mutable std::wstring itemText_;   // the text handed to the list for the item being drawn
};

}  // namespace tarnwick::app
