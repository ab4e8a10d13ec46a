// The one window procedure of our C++ windows: finds the object and keeps exceptions out of Windows.
#pragma once

#include <windows.h>

namespace tarnwick::win {

// T needs `void Attach(HWND)` and `LRESULT HandleMessage(UINT, WPARAM, LPARAM)`. The object is passed
// as the creation parameter of CreateWindowExW and stored in the window's user data on WM_NCCREATE.
template <typename T>
LRESULT CALLBACK WindowThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* object = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        object->Attach(window);
    }
    auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (object != nullptr) object->Attach(nullptr);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return object->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // An exception must not unwind through user32; the message gets its default answer instead.
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace tarnwick::win
