// Renaming the open replay through the main window, on real files in a temp folder: every failure leaves the file's bytes as they were.
#include <gtest/gtest.h>

#include <fstream>

#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "win/CommandLineWords.h"
#include "integration/ReplayRename.h"
#include "replay/MatchHeader.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/FakeAssociationStore.h"
#include "tests/support/FakeGameSystem.h"
#include "tests/support/FakeReplayFiles.h"
#include "tests/support/RealReplays.h"
#include "tests/support/ReplayBuilder.h"
#include "tests/support/TempFolder.h"

namespace tarnwick::app {
namespace {

using test::InternalNameLayout;
using test::ReadFileBytes;
using test::ReplayBuilder;

// Parses the internal name straight from raw replay bytes, starting at offset zero, so a test can
// check what a file on disk holds rather than what the window believes it holds.
std::u16string NameIn(const std::string& bytes) {
    Pos cursor = 0;
    return ReadInternalName(Replay{bytes}, cursor).name;
}

class RenameReplayTest : public testing::Test {
protected:
    // An assertion in SetUp ends the test before its body when the main window cannot be created,
    // so no test body runs against a window that does not exist.
    void SetUp() override { ASSERT_TRUE(window.Create()); }

    // Points the window at the file and opens it, and stops the test if nothing was opened.
    // Pumping afterwards lets any messages the opening posted be handled before a rename command
    // arrives.
    void Open(const std::filesystem::path& path) {
        window.State().replayPath = path.wstring();
        window.OpenReplay(false);
        ASSERT_TRUE(window.State().session.opened.has_value());
        test::PumpPendingMessages();
    }

    // Primes the fake dialogs with the name and backup choice the rename dialog will return, and
    // empties the record of shown dialogs so shown[0] and shown[1] always belong to this rename.
    // SendMessageW to a window of this thread runs the command handler before returning, so the
    // rename has finished when this returns.
    void Rename(const std::wstring& newName, bool backup) {
        dialogs.nameChange = NameChangeRequest{newName, backup};
        dialogs.shown.clear();
        SendMessageW(window.Handle(), WM_COMMAND, IDM_EDIT_INTERNAL_NAME, 0);
    }

    // Reads the match header of the replay the window holds open; it dereferences the optional, so
    // Open must have succeeded first.
    const MatchInfo& Match() { return window.State().session.opened->analysis.match; }

    std::wstring StatusText(int part) { return test::StatusBarText(window.Control(kStatusBar), part); }

    test::FakeDialogs dialogs;
    test::FakeShell shell;
    // The window reads and writes replays through the disk implementation, so every rename in this
    // fixture acts on real files in the temp folder; the injected-failure test at the end uses a
    // fake store instead.
    integration::DiskReplayFiles diskFiles;
    test::FakeGameSystem game;
    test::FakeAssociationStore associations;
    // Members are built in declaration order, so the fakes and the disk files exist before the
    // window that is handed references to them.
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell, Services{diskFiles, game, associations}};
    test::TempFolder folder;
};

// One rename case: the name the builder stores, the name typed into the dialog, the layout the old
// name is stored in, and whether a backup is asked for; name only labels failures.
struct NameCase {
    const char* name;
    std::u16string oldName;
    std::wstring newName;
    InternalNameLayout layout;
    bool backup;
};

TEST_F(RenameReplayTest, WritesTheNewNameAndKeepsItInTheOpenReplay) {
    const NameCase cases[] = {
        {"shorter", u"Friday night", L"Friday", InternalNameLayout::Short, true},
        {"equal", u"abcdef", L"uvwxyz", InternalNameLayout::Long, false},
        {"longer", u"abc", L"abcdefghi", InternalNameLayout::Short, false},
        {"forty units", u"x", L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN", InternalNameLayout::Long, true},
        {"non-Latin", u"game", L"\u0418\u0433\u0440\u0430 \u5927\u6218", InternalNameLayout::Short, true},
    };
    for (const NameCase& c : cases) {
        // Each case builds its own replay under its own file name, so no case starts from bytes an
        // earlier case rewrote.
        const std::string original = ReplayBuilder().InternalName(c.oldName, c.layout).Build();
        const std::filesystem::path path = folder.Write(std::string(c.name) + ".rec", original);
        Open(path);
        Rename(c.newName, c.backup);
        // On Windows wchar_t is 16 bits, so copying unit by unit moves a name between the dialog's
        // form and the UTF-16 form in the replay without change.
        const std::u16string newName(c.newName.begin(), c.newName.end());
        const std::wstring oldName(c.oldName.begin(), c.oldName.end());
        // Exactly two dialogs: the rename dialog, which shows the current name, then the
        // confirmation quoting the old and the new name.
        ASSERT_EQ(dialogs.shown.size(), 2u) << c.name;
        EXPECT_EQ(dialogs.shown[0], L"rename dialog: " + oldName) << c.name;
        EXPECT_EQ(dialogs.shown[1], L"Change internal replay name from \"" + oldName + L"\" to \"" + c.newName + L"\"?")
            << c.name;
        const std::string written = ReadFileBytes(path);
        EXPECT_EQ(NameIn(written), newName) << c.name;
        // Each UTF-16 unit takes two bytes, so the file changes by twice the change in name
        // length: "shorter" goes from 12 units to 6, 12 bytes less; "forty units" goes from 1 to
        // 40, 78 bytes more. For a shorter name the unsigned difference wraps, and the unsigned
        // sum wraps back to the right size.
        EXPECT_EQ(written.size(), original.size() + 2 * (newName.size() - c.oldName.size())) << c.name;
        // The bytes held in memory must equal the file, or a second rename would start from the
        // bytes before this one.
        EXPECT_EQ(window.State().session.opened->replay.bytes, written) << c.name;
        EXPECT_EQ(Match().internalName, newName) << c.name;
        // nameLength counts UTF-16 units, not bytes: 40 for "forty units".
        EXPECT_EQ(Match().nameLength, newName.size()) << c.name;
        // The backup sits beside the replay under its whole file name with ".bak" added, such as
        // "shorter.rec.bak", and exists only in the cases that asked for one.
        std::filesystem::path backup = path;
        backup += ".bak";
        EXPECT_EQ(std::filesystem::exists(backup), c.backup) << c.name;
        if (c.backup) {
            // The backup holds the bytes from before the rename, not the renamed ones.
            EXPECT_EQ(ReadFileBytes(backup), original) << c.name;
        }
    }
}

TEST_F(RenameReplayTest, TwoChangesInARowStartFromTheFirstNewName) {
    const std::string original = ReplayBuilder().InternalName(u"first").Build();
    const std::filesystem::path path = folder.Write("twice.rec", original);
    Open(path);
    Rename(L"second", true);
    Rename(L"third one", true);
    // Rename cleared the record, so shown[1] is the second rename's confirmation; quoting "second"
    // as the old name shows the second rename starts from the name the first one wrote, not from
    // the bytes first opened.
    EXPECT_EQ(dialogs.shown[1], L"Change internal replay name from \"second\" to \"third one\"?");
    EXPECT_EQ(NameIn(ReadFileBytes(path)), u"third one");
    // The first backup is kept; the second one takes the next number.
    EXPECT_EQ(NameIn(ReadFileBytes(folder.Path() / "twice.rec.bak")), u"first");
    // The second rename's backup holds the first rename's result, since it copies the file as it
    // stood before that rename.
    EXPECT_EQ(NameIn(ReadFileBytes(folder.Path() / "twice.rec.bak2")), u"second");
    // After two renames the file and the open replay still hold the same bytes.
    EXPECT_EQ(ReadFileBytes(path), window.State().session.opened->replay.bytes);
}

TEST_F(RenameReplayTest, RealReplayTakesANewName) {
    TARNWICK_REQUIRE_REAL_REPLAY(real, "nsv-2v2-duclair.rec");
    const std::filesystem::path path = folder.Path() / "real.rec";
    // The rename acts on a copy in the temp folder, so the shared replay keeps its bytes for other
    // tests.
    std::filesystem::copy_file(real, path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);  // the shared copies are read-only
    Open(path);
    Rename(L"Renamed by Tarnwick", false);
    EXPECT_EQ(NameIn(ReadFileBytes(path)), u"Renamed by Tarnwick");
    // The same two-bytes-per-unit rule as in the first test; "Renamed by Tarnwick" is 19 units
    // long.
    EXPECT_EQ(ReadFileBytes(path).size(), std::filesystem::file_size(real) + 2 * (19 - 9));
}

TEST_F(RenameReplayTest, EmptyNameCancelAndMissingMarkersChangeNothing) {
    std::string noMarkers = ReplayBuilder().InternalName(u"keep").Build();
    // Overwriting the first byte of the "FOLDINFO" marker leaves a replay whose name can no longer
    // be located; the expected message lists the three markers the rename looks for.
    noMarkers[noMarkers.find("FOLDINFO")] = 'x';
    // Each case gives the file's bytes, the name typed, whether the confirmation is answered yes,
    // and the last dialog expected.
    struct Case { const char* name; std::string bytes; std::wstring newName; bool confirm; std::wstring lastMessage; } cases[] = {
        {"empty name", ReplayBuilder().InternalName(u"keep").Build(), L"", true,
         L"New replay name must be at least 1 character long."},
        {"cancelled", ReplayBuilder().InternalName(u"keep").Build(), L"other", false,
         L"Change internal replay name from \"keep\" to \"other\"?"},
        {"no FOLDINFO", noMarkers, L"other", true,
         L"This replay has no internal name that can be changed (\"KTPV\", \"FOLDINFO\" or \"DATABASE\" is missing)."},
        {"lone surrogate", ReplayBuilder().InternalName(u"keep").Build(), L"smile \xD83D", true,
         L"New replay name must not contain half of a character (a lone UTF-16 surrogate)."},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = folder.Write(std::string(c.name) + ".rec", c.bytes);
        Open(path);
        // Set before every rename, so only "cancelled" answers no to the confirmation and the
        // other cases answer yes.
        dialogs.confirmNameChange = c.confirm;
        Rename(c.newName, true);
        // Only the last dialog is checked, since the cases stop at different steps and show
        // different numbers of dialogs before it.
        EXPECT_EQ(dialogs.shown.back(), c.lastMessage) << c.name;
        EXPECT_EQ(ReadFileBytes(path), c.bytes) << c.name;
        // Nothing is written on any of these paths, not even the ".bak" file a confirmed rename
        // would make.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / (std::string(c.name) + ".rec.bak"))) << c.name;
        EXPECT_EQ(Match().internalName, u"keep") << c.name;
        EXPECT_EQ(window.State().session.opened->replay.bytes, c.bytes) << c.name;
    }
}

// The window shows the new name at once, and the status bar says what was done.
TEST_F(RenameReplayTest, ARenameShowsTheNewNameAndSaysSo) {
    const std::filesystem::path path = folder.Write("shown.rec", ReplayBuilder().InternalName(u"old name").Build());
    Open(path);
    Rename(L"new name", true);
    const std::wstring header = test::WindowText(window.Control(kMatchInfoBox));
    // rfind at position 0 tests for a prefix; the "\r" after the name shows the name line ends
    // there and holds the whole new name.
    EXPECT_EQ(header.rfind(L"Name: new name\r", 0), 0u) << testing::PrintToString(header);
    std::wstring backup = path.wstring() + L".bak";
    // With a backup, the status names its full path; the second rename, made without one, leaves
    // the backup out of the message.
    EXPECT_EQ(StatusText(1), L"Internal replay name changed to \"new name\"; backup: " + backup + L".");
    Rename(L"newer", false);
    EXPECT_EQ(StatusText(1), L"Internal replay name changed to \"newer\".");
}

// A replay opened by a relative path is the one renamed, even after something (a file dialog,
// here the test) moved the current folder to where a file of the same name lies.
TEST_F(RenameReplayTest, TheRenameActsOnTheOpenedFileAfterTheCurrentFolderMoved) {
    std::filesystem::create_directories(folder.Path() / "first");
    std::filesystem::create_directories(folder.Path() / "second");
    const std::string mine = ReplayBuilder().InternalName(u"mine").Build();
    const std::string other = ReplayBuilder().InternalName(u"other").Build();
    // Both files share a name, so a path resolved against the current folder at rename time would
    // pick the look-alike in "second".
    const std::filesystem::path opened = folder.Write("first\\replay.rec", mine);
    const std::filesystem::path lookalike = folder.Write("second\\replay.rec", other);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path() / "first");
    // The command line carries only the relative name, resolved while the current folder is
    // "first"; the callback passed does nothing.
    OpenFromCommandLine(window, ParseCommandLine(win::SplitCommandLine(L"tarnwick.exe replay.rec")), [](MainWindow&) {});
    std::filesystem::current_path(folder.Path() / "second");
    Rename(L"renamed", true);
    // The current folder is put back before the checks, so a failed expectation does not leave
    // later tests running in the temp folder.
    std::filesystem::current_path(previous);

    // The window keeps the path made absolute at opening, which is what lets the rename find the
    // opened file later.
    EXPECT_TRUE(std::filesystem::path(window.State().replayPath).is_absolute()) << testing::PrintToString(window.State().replayPath);
    EXPECT_EQ(NameIn(ReadFileBytes(opened)), u"renamed");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "first" / "replay.rec.bak"));
    // The look-alike keeps its bytes and gets no backup beside it.
    EXPECT_EQ(ReadFileBytes(lookalike), other);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "second" / "replay.rec.bak"));
}

// Each failure: the message names the file and the reason, the replay's bytes and the open replay stay.
TEST_F(RenameReplayTest, FailuresLeaveTheReplayAndTheOpenStateAsTheyWere) {
    const std::string original = ReplayBuilder().InternalName(u"keep").Build();
    // Each case spoils the file after it has been opened, then expects the last message to contain
    // the given text.
    struct Case { const char* name; std::function<void(const std::filesystem::path&)> afterOpening; const wchar_t* message; } cases[] = {
        {"read-only replay",
         [](const std::filesystem::path& p) { SetFileAttributesW(p.c_str(), FILE_ATTRIBUTE_READONLY); },
         L"read-only. The replay was not changed."},
        {"changed on disk",
         [](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "more"; },
         L"was changed or removed by another program"},
        {"every backup name taken",
         [](const std::filesystem::path& p) {
             // A directory at every backup path from 1 to kMaxBackups takes each name a backup
             // could use, so no backup can be written and the rename must stop before touching the
             // replay.
             for (int number = 1; number <= integration::kMaxBackups; ++number)
                 std::filesystem::create_directory(integration::BackupPath(p, number));
         },
         L"Could not write a backup"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = folder.Write(std::string(c.name) + ".rec", original);
        Open(path);
        c.afterOpening(path);
        // Read after the case's change, since "changed on disk" alters the file on purpose; the
        // rename must leave it as the case left it.
        const std::string before = ReadFileBytes(path);
        Rename(L"new name", true);
        ASSERT_FALSE(dialogs.shown.empty()) << c.name;
        EXPECT_NE(dialogs.shown.back().find(c.message), std::wstring::npos) << c.name << ": " << dialogs.shown.back();
        EXPECT_EQ(ReadFileBytes(path), before) << c.name;
        EXPECT_EQ(Match().internalName, u"keep") << c.name;
        // The open replay keeps the bytes read at opening, not the file's current bytes.
        EXPECT_EQ(window.State().session.opened->replay.bytes, original) << c.name;
        // Clears the read-only attribute the first case sets, so the file does not stay read-only
        // after its case; for the other cases nothing changes.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST_F(RenameReplayTest, ReadOnlyFolderLeavesTheReplay) {
    const std::string original = ReplayBuilder().InternalName(u"keep").Build();
    const std::filesystem::path locked = folder.Path() / "locked";
    std::filesystem::create_directory(locked);
    const std::filesystem::path path = locked / "game.rec";
    // Written and opened while the folder can still be written, so only the rename meets the
    // locked folder.
    std::ofstream(path, std::ios::binary) << original;
    Open(path);
    // The folder is made unwritable two ways, by permissions and by the read-only attribute, and
    // the probe below tests whether either holds.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);
    // If a probe file can still be created, this user can write there anyway and the failure
    // cannot be produced, so the folder is restored and the test skipped.
    const bool canStillWrite = static_cast<bool>(std::ofstream(locked / "probe"));
    if (canStillWrite) {
        std::filesystem::remove(locked / "probe");
        SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_DIRECTORY);
        GTEST_SKIP() << "this user may write into read-only folders here";
    }
    // No backup is asked for, so the failure comes from writing the replay file itself.
    Rename(L"new name", false);
    EXPECT_NE(dialogs.shown.back().find(L"Could not write the replay file"), std::wstring::npos);
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(Match().internalName, u"keep");
    // Restores the folder's attribute and permissions, so it is writable again after the test.
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_DIRECTORY);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// Builds its own window over a fake file store that can be told to fail, instead of the fixture's
// disk files.
TEST(RenameReplayInjected, AFailingWriteLeavesTheReplayAndTheOpenState) {
    test::TempFolder folder;
    const std::string original = ReplayBuilder().InternalName(u"keep").Build();
    const std::filesystem::path path = folder.Write("game.rec", original);
    test::FakeDialogs dialogs;
    test::FakeShell shell;
    test::FakeReplayFiles files;
    test::FakeGameSystem game;
    test::FakeAssociationStore associations;
    MainWindow window{GetModuleHandleW(nullptr), dialogs, shell, Services{files, game, associations}};
    ASSERT_TRUE(window.Create());
    window.State().replayPath = path.wstring();
    window.OpenReplay(false);
    // The fake store is given the file's bytes, and every write to this path is made to fail.
    files.files[path] = original;
    files.failWriteTo = path;
    dialogs.nameChange = NameChangeRequest{L"new name", true};
    SendMessageW(window.Handle(), WM_COMMAND, IDM_EDIT_INTERNAL_NAME, 0);
    // The message quotes the file name and the fake's failure reason, then says the replay was not
    // changed.
    EXPECT_NE(dialogs.shown.back().find(L"game.rec\": injected write failure. The replay was not changed."),
              std::wstring::npos)
        << dialogs.shown.back();
    // Both the fake's copy and the real file keep their bytes, and the open replay keeps its name
    // and bytes.
    EXPECT_EQ(files.files[path], original);
    EXPECT_EQ(ReadFileBytes(path), original);
    EXPECT_EQ(window.State().session.opened->analysis.match.internalName, u"keep");
    EXPECT_EQ(window.State().session.opened->replay.bytes, original);
}

}  // namespace
}  // namespace tarnwick::app
