// The modal "Change internal replay name" dialog: the current name, a new one, and the backup choice.
#pragma once

#include <windows.h>

#include <string>

#include "app/Dialogs.h"

namespace tarnwick::app {

enum RenameDialogControl : int {
    kRenameChangeButton = 1031,
    kRenameCloseButton = IDCANCEL,  // also what Escape sends
    kRenameNameEdit = 206,
    kRenameBackupCheckBox = 104,
    kRenameLimitLabel = 207,
};

// Shows the dialog over `owner` until it closes. "Change" (also Enter) hands the edit's text, cut
// between characters to at most 40 units, and the check box's state to `change` and then closes
// the dialog, whatever `change` did; "Close" and Escape close it.
void RunRenameDialog(HINSTANCE instance, HWND owner, const std::wstring& currentName, const NameChangeHandler& change);

}  // namespace tarnwick::app
