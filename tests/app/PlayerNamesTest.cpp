// Players named in many scripts: every view of the window shows each name whole (read back as
// UTF-16), and every chat and Command Log line belongs to its player; names holding control or
// bidi characters show their stand-ins in every view.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/NamedPlayersReplay.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using test::PumpPendingMessages;
using test::TreeItemText;
using test::WindowText;

// Returns the single digit character for i, so callers keep i from 0 to 9; for example Digit(3) is
// L"3", and "00:00:0" + Digit(i + 1) gives the timestamps 00:00:01 to 00:00:04.
std::wstring Digit(std::size_t i) { return std::wstring(1, static_cast<wchar_t>(L'0' + i)); }

// Each test gets a freshly created main window, and the helpers below read what each view shows.
class NamesInTheWindow : public testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp ends the test before any view is read from a window that failed to be
        // created.
        ASSERT_TRUE(window.Create());
        PumpPendingMessages();
    }

    void Open(const std::string& bytes) {
        // Each call writes to the same named.rec, so every match in a loop replaces the previous
        // file before it is opened.
        window.State().replayPath = folder.Write("named.rec", bytes).wstring();
        // Pumping afterwards lets the views be filled by any posted messages before a test reads
        // them.
        window.OpenReplay(false);
        PumpPendingMessages();
    }

    void Command(HWND target, int id) {
        // The id goes in the low word with notification code 0, as a button click sends it;
        // SendMessageW runs the handler at once, and the pump then drains anything it posted.
        SendMessageW(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        PumpPendingMessages();
    }

    std::wstring ListCell(int listId, int row) const {
        wchar_t text[128]{};
        LVITEMW item{};
        // Column 1 of each team list holds the player's name. The zeroed buffer makes a failed
        // read come back empty, and text past 127 units is cut off.
        item.iSubItem = 1;
        item.pszText = text;
        item.cchTextMax = 128;
        SendMessageW(window.Control(listId), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return text;
    }

    static std::wstring FilterRow(HWND filter, int row) {
        wchar_t text[128]{};
        // Callers start at row 1, because row 0 holds no player name.
        SendMessageW(filter, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
        return text;
    }

    // The texts of the players' items under the tree's root.
    std::vector<std::wstring> PlayerNodes(int treeId) const {
        HWND tree = window.Control(treeId);
        std::vector<std::wstring> texts;
        // The players are the children of the first root item: TVGN_CHILD finds the first one and
        // TVGN_NEXT steps through its siblings until it returns null.
        const auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        for (auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
             item != nullptr;
             item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
            texts.push_back(TreeItemText(tree, item));
        }
        return texts;
    }

    // Every view that names players, as shown: team lists, both player filters, statistics trees.
    void ExpectNamesShown(const std::array<std::wstring, 4>& shown) {
        // shown holds the two Allied names in [0] and [1] and the two Axis names in [2] and [3],
        // in the same order for every view.
        EXPECT_EQ(ListCell(kAlliedList, 0), shown[0]);
        EXPECT_EQ(ListCell(kAlliedList, 1), shown[1]);
        EXPECT_EQ(ListCell(kAxisList, 0), shown[2]);
        EXPECT_EQ(ListCell(kAxisList, 1), shown[3]);
        // The Map View's filter exists only after the Map View is opened.
        Command(window.Handle(), kOpenMapViewButton);
        ASSERT_NE(window.MapView(), nullptr);
        const struct { const char* name; HWND filter; } filters[] = {
            {"Command Log", window.Control(kPlayerFilter)},
            {"Map View", GetDlgItem(window.MapView()->Handle(), kMapViewPlayerFilter)}};
        for (const auto& f : filters) {
            // Five rows: one entry ahead of the four players. Rows 1 to 4 map to shown[0] to
            // shown[3] through row - 1.
            ASSERT_EQ(SendMessageW(f.filter, CB_GETCOUNT, 0, 0), 5) << f.name;
            for (int row = 1; row <= 4; ++row) EXPECT_EQ(FilterRow(f.filter, row), shown[static_cast<std::size_t>(row - 1)]) << f.name;
        }
        // The statistics trees are read only after their tab is selected.
        window.SelectTab(kStatisticsTab);
        const std::vector<std::wstring> allies = PlayerNodes(kAlliedTree), axis = PlayerNodes(kAxisTree);
        ASSERT_EQ(allies.size(), 2u);
        ASSERT_EQ(axis.size(), 2u);
        const std::wstring nodes[] = {allies[0], allies[1], axis[0], axis[1]};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(nodes[i].rfind(shown[i] + (i == 0 ? L" [local human] - " : L" [remote human] - "), 0), 0u) << nodes[i];
    }

    test::FakeDialogs dialogs;
    test::FakeShell shell;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell};
    test::TempFolder folder;
};

TEST_F(NamesInTheWindow, EveryViewShowsTheWholeNameAndEachLineItsPlayer) {
    for (const test::NamedMatch& match : test::NamedMatches()) {
        // Labels every failure in this iteration with the match that produced it.
        SCOPED_TRACE(match.label);
        Open(test::NamedPlayersReplay(match.names));
        std::array<std::wstring, 4> names;
        for (std::size_t i = 0; i < 4; ++i) names[i] = win::ToWide(match.names[i]);
        ExpectNamesShown(names);

        const std::wstring header = WindowText(window.Control(kMatchInfoBox));
        // The header names the first player as the one who recorded the match.
        EXPECT_NE(header.find(L"Recorded by: " + names[0]), std::wstring::npos) << header;
        const std::wstring log = WindowText(window.Control(kCommandLogView));
        const std::wstring chat = WindowText(window.Control(kChatLogView));
        for (std::size_t i = 0; i < 4; ++i) {
            // Player i starts producing at second i + 1; for example, i = 2 expects "00:00:03 " +
            // names[2] + " starts producing Engineers".
            EXPECT_NE(log.find(L"00:00:0" + Digit(i + 1) + L" " + names[i] + L" starts producing Engineers"), std::wstring::npos)
                << log;
            EXPECT_NE(chat.find(L"00:00:1" + Digit(i) + (i < 2 ? L" [All] " : L" [Team] ") + names[i] + L": line " + Digit(i)),
                      std::wstring::npos)
                << chat;
        }
        EXPECT_NE(chat.find(L"00:00:20 [Whisper to] " + names[0] + L": psst"), std::wstring::npos) << chat;
        // The second whisper comes from a sender outside the four players, under the fixed
        // kOutsiderName.
        EXPECT_NE(chat.find(L"00:00:20 [Whisper] " + win::ToWide(test::kOutsiderName) + L": hello"), std::wstring::npos) << chat;
        // Four chat lines and two whispers, no more: no name took another's line.
        EXPECT_EQ(std::count(chat.begin(), chat.end(), L'\r') + (chat.ends_with(L"\r") ? 0 : 1), 6) << chat;
        EXPECT_EQ(WindowText(window.Control(kShowLagCheckBox)), L"Show lag messages (1)");
        // No '?' in either view, so no character of a name was shown as a question mark.
        EXPECT_EQ(log.find(L'?'), std::wstring::npos) << log;
        EXPECT_EQ(chat.find(L'?'), std::wstring::npos) << chat;

        // Filtering by a player shows that player's line alone.
        HWND players = window.Control(kPlayerFilter);
        // Row 3 of the filter is shown[2], the first Axis player. Setting the selection sends no
        // notification, so the filter button applies it.
        SendMessageW(players, CB_SETCURSEL, 3, 0);
        Command(window.Handle(), kFilterCommandLogButton);
        // That player's only command was at 00:00:03, so the filtered view must start with that
        // line.
        EXPECT_EQ(WindowText(window.Control(kCommandLogView)).rfind(L"00:00:03 " + names[2] + L" starts producing Engineers", 0), 0u);
        // Closes the Map View that ExpectNamesShown opened, so the next match opens a fresh one.
        SendMessageW(window.MapView()->Handle(), WM_CLOSE, 0, 0);
        PumpPendingMessages();
    }
}

// Control characters and bidi overrides in names show as the stand-ins that the Chat Log and the
// match information use: no NUL cuts a player's line, no override turns it around.
TEST_F(NamesInTheWindow, ControlAndBidiCharactersShowTheirStandInsInEveryView) {
    // The explicit length 8 keeps the embedded NUL and "Baker" in the second name; without it the
    // literal would end at the NUL.
    Open(test::NamedPlayersReplay({u"Able\r\n00:09:99 forged", std::u16string(u"II\0Baker", 8), u"\u202Eevil\x1b",
                                   u"\u2067Otto\u0085"}));
    // As these pairs show, CR, LF, NUL and ESC map to the picture characters U+240D, U+240A,
    // U+2400 and U+241B, while U+202E, U+2067 and U+0085 each become U+FFFD.
    ExpectNamesShown({L"Able\u240D\u240A00:09:99 forged", L"II\u2400Baker", L"\uFFFDevil\u241B", L"\uFFFDOtto\uFFFD"});
    const std::wstring log = WindowText(window.Control(kCommandLogView));
    // The NUL no longer ends the second player's name, so the rest of the log line still follows
    // it.
    EXPECT_NE(log.find(L"00:00:02 II\u2400Baker starts producing Engineers"), std::wstring::npos) << log;
    const std::wstring chat = WindowText(window.Control(kChatLogView));
    // The fourth player's Team line keeps the name between its replacement characters.
    EXPECT_NE(chat.find(L"00:00:13 [Team] \uFFFDOtto\uFFFD: line 3"), std::wstring::npos) << chat;
}

}  // namespace
}  // namespace tarnwick::app
