// The one dialog procedure of our C++ dialogs: finds the object and keeps exceptions out of Windows.
#pragma once

#include <windows.h>

namespace tarnwick::win {

// T needs `void Attach(HWND)` and `INT_PTR HandleMessage(UINT, WPARAM, LPARAM)`. The object is passed
// as the initialisation parameter of DialogBoxParamW or CreateDialogParamW and stored in the dialog's
// user data on WM_INITDIALOG, which it then handles like every later message.
template <typename T>
INT_PTR CALLBACK DialogThunk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<T*>(lParam)->Attach(dialog);
    }
    auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (object == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        object->Attach(nullptr);
        return FALSE;
    }
    try {
        return object->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return FALSE;  // an exception must not unwind through user32; the dialog manager answers instead
    }
}

}  // namespace tarnwick::win
