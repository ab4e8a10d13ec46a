// The real rename dialog, run modally: a CBT hook answers it as soon as it is shown (test::ModalDialogScript).
#include <gtest/gtest.h>

#include <windowsx.h>

#include <functional>
#include <optional>
#include <string>

#include "app/RenameDialog.h"
#include "tests/app/ShellTestSupport.h"

namespace tarnwick::app {
namespace {

class RenameDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // A main window destroyed by an earlier test leaves WM_QUIT behind, which would end the modal loop at once.
        test::PumpPendingMessages();
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 600, 400, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    void TearDown() override { DestroyWindow(owner); }

    // Runs the dialog; `act` plays the user once it is shown. Returns what "Change" handed over.
    std::optional<NameChangeRequest> Run(const std::wstring& currentName, std::function<void(HWND)> act) {
        const test::ModalDialogScript script(owner, std::move(act));
        std::optional<NameChangeRequest> handed;
        RunRenameDialog(GetModuleHandleW(nullptr), owner, currentName,
                        [&handed](const NameChangeRequest& request) { handed = request; });
        EXPECT_NE(script.Dialog(), nullptr);
        EXPECT_FALSE(IsWindow(script.Dialog())) << "the dialog closes";
        return handed;
    }

    HWND owner = nullptr;
};

TEST_F(RenameDialogTest, ShowsTheNameAndHandsOverTheNewOne) {
    std::wstring caption, shownName;
    bool checked = false;
    LRESULT limit = 0;
    RECT dialogRect{}, ownerRect{};
    const auto handed = Run(L"Pretty GG", [&](HWND dialog) {
        caption = test::WindowText(dialog);
        shownName = test::WindowText(GetDlgItem(dialog, kRenameNameEdit));
        checked = Button_GetCheck(GetDlgItem(dialog, kRenameBackupCheckBox)) == BST_CHECKED;
        limit = SendMessageW(GetDlgItem(dialog, kRenameNameEdit), EM_GETLIMITTEXT, 0, 0);
        GetWindowRect(dialog, &dialogRect);
        GetWindowRect(owner, &ownerRect);
        SetWindowTextW(GetDlgItem(dialog, kRenameNameEdit), L"\u0418\u0433\u0440\u0430 2");
        Button_SetCheck(GetDlgItem(dialog, kRenameBackupCheckBox), BST_UNCHECKED);
        PostMessageW(dialog, WM_COMMAND, kRenameChangeButton, 0);
    });
    EXPECT_EQ(caption, L"Change internal replay name");
    EXPECT_EQ(shownName, L"Pretty GG");
    EXPECT_TRUE(checked) << "backup is checked at every opening";
    EXPECT_EQ(limit, 40);
    // 300 wide, or wider where the fonts need it for the limit's label.
    const LONG width = dialogRect.right - dialogRect.left;
    EXPECT_GE(width, 300);
    EXPECT_LE(width, 360);
    EXPECT_EQ(dialogRect.bottom - dialogRect.top, 120);
    EXPECT_NEAR(dialogRect.left, ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2, 10);
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->newName, L"\u0418\u0433\u0440\u0430 2");
    EXPECT_FALSE(handed->backup);
}

// The name box has the focus, its text selected; the limit's label shows its text on one line.
TEST_F(RenameDialogTest, OpensOnTheNameWithEveryLabelWhole) {
    HWND focused = nullptr, edit = nullptr;
    DWORD selection = 0;
    SIZE labelText{};
    RECT labelPlace{}, client{};
    Run(L"Pretty GG", [&](HWND dialog) {
        focused = GetFocus();
        edit = GetDlgItem(dialog, kRenameNameEdit);
        selection = static_cast<DWORD>(SendMessageW(edit, EM_GETSEL, 0, 0));
        HWND label = GetDlgItem(dialog, kRenameLimitLabel);
        HDC dc = GetDC(label);
        const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
        const std::wstring text = test::WindowText(label);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &labelText);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        GetWindowRect(label, &labelPlace);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&labelPlace), 2);
        GetClientRect(dialog, &client);
        PostMessageW(dialog, WM_COMMAND, kRenameCloseButton, 0);
    });
    EXPECT_EQ(focused, edit);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 9) << "the whole name selected";
    EXPECT_GE(labelPlace.right - labelPlace.left, labelText.cx);
    EXPECT_GE(labelPlace.bottom - labelPlace.top, labelText.cy) << "one whole line";
    EXPECT_LE(labelPlace.right, client.right);
}

TEST_F(RenameDialogTest, CloseAndEscapeHandNothingOver) {
    EXPECT_FALSE(Run(L"x", [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, kRenameCloseButton, 0); }));
    // Escape in the edit reaches the dialog through its modal loop as the Close command.
    EXPECT_FALSE(Run(L"x", [](HWND dialog) {
        PostMessageW(GetDlgItem(dialog, kRenameNameEdit), WM_KEYDOWN, VK_ESCAPE, 0);
    }));
}

// Enter in the edit changes the name, as pressing "Change" does.
TEST_F(RenameDialogTest, EnterChangesTheName) {
    const auto handed = Run(L"old", [](HWND dialog) {
        HWND edit = GetDlgItem(dialog, kRenameNameEdit);
        SetWindowTextW(edit, L"typed");
        SetFocus(edit);
        PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
        // Closes the dialog should Enter not have done it, so that a failure cannot hang the test.
        PostMessageW(dialog, WM_COMMAND, kRenameCloseButton, 0);
    });
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->newName, L"typed");
    // Where the dialog manager finds no default button, Enter arrives as IDOK.
    const auto viaOk = Run(L"old", [](HWND dialog) {
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        PostMessageW(dialog, WM_COMMAND, kRenameCloseButton, 0);
    });
    ASSERT_TRUE(viaOk.has_value());
    EXPECT_EQ(viaOk->newName, L"old");
}

// A pasted name longer than the edit's 40 units with a surrogate pair at units 40 and 41: the
// name handed over ends before the pair rather than inside it.
TEST_F(RenameDialogTest, ALongNameIsCutBetweenCharacters) {
    const std::wstring a39(39, L'a');
    const auto handed = Run(L"x", [&a39](HWND dialog) {
        SetWindowTextW(GetDlgItem(dialog, kRenameNameEdit), (a39 + L"\xD83D\xDE00").c_str());
        PostMessageW(dialog, WM_COMMAND, kRenameChangeButton, 0);
    });
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->newName, a39);
}

TEST_F(RenameDialogTest, TheEditRefusesAFortyFirstCharacter) {
    std::wstring typed;
    Run(L"", [&typed](HWND dialog) {
        HWND edit = GetDlgItem(dialog, kRenameNameEdit);
        for (int i = 0; i < 41; ++i) SendMessageW(edit, WM_CHAR, L'a' + i % 26, 0);
        typed = test::WindowText(edit);
        PostMessageW(dialog, WM_COMMAND, kRenameCloseButton, 0);
    });
    EXPECT_EQ(typed.size(), 40u);
}

}  // namespace
}  // namespace tarnwick::app
