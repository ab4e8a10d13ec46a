// The modeless-dialog list: registration and the message loop's first look.
#include "win/ModelessDialogs.h"

#include <algorithm>

namespace tarnwick::win {

void ModelessDialogs::Add(HWND dialog) {
    if (dialog != nullptr) dialogs_.push_back(dialog);
}

void ModelessDialogs::Remove(HWND dialog) { dialogs_.erase(std::remove(dialogs_.begin(), dialogs_.end(), dialog), dialogs_.end()); }

bool ModelessDialogs::Take(MSG& message) const {
    for (HWND dialog : dialogs_)
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &message)) return true;
    return false;
}

}  // namespace tarnwick::win
