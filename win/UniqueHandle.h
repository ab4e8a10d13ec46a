// Move-only owners of Win32 handles: one template, one small traits struct per kind of handle.
#pragma once

#include <windows.h>

#include <utility>

namespace tarnwick::win {

template <typename Traits>
class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() noexcept = default;
    explicit UniqueHandle(Handle handle) noexcept : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    Handle Get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != Handle{}; }

    Handle Release() noexcept { return std::exchange(handle_, Handle{}); }
    void Reset(Handle handle = Handle{}) noexcept {
        const Handle old = std::exchange(handle_, handle);
        if (old != Handle{}) Traits::Close(old);
    }

private:
    Handle handle_{};
};

// Traits of a handle type released by one function of the system.
template <typename H, auto CloseFunction>
struct ClosedBy {
    using Handle = H;
    static void Close(Handle handle) noexcept { CloseFunction(handle); }
};

using UniqueFont = UniqueHandle<ClosedBy<HFONT, &DeleteObject>>;
using UniquePen = UniqueHandle<ClosedBy<HPEN, &DeleteObject>>;
using UniqueBrush = UniqueHandle<ClosedBy<HBRUSH, &DeleteObject>>;
using UniqueBitmap = UniqueHandle<ClosedBy<HBITMAP, &DeleteObject>>;
using UniqueDc = UniqueHandle<ClosedBy<HDC, &DeleteDC>>;
using UniqueWindow = UniqueHandle<ClosedBy<HWND, &DestroyWindow>>;
using UniqueModule = UniqueHandle<ClosedBy<HMODULE, &FreeLibrary>>;
using UniqueMenu = UniqueHandle<ClosedBy<HMENU, &DestroyMenu>>;
using UniqueKey = UniqueHandle<ClosedBy<HKEY, &RegCloseKey>>;
// A kernel object such as an open file; CreateFile's INVALID_HANDLE_VALUE is never stored in one.
using UniqueKernelHandle = UniqueHandle<ClosedBy<HANDLE, &CloseHandle>>;

// Selects a GDI object into a DC and puts the previous one back when it goes out of scope.
class SelectScope {
public:
    SelectScope(HDC dc, HGDIOBJ object) noexcept : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;
    ~SelectScope() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// BeginPaint/EndPaint as one object.
class PaintDc {
public:
    explicit PaintDc(HWND window) noexcept : window_(window) { dc_ = BeginPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(window_, &paint_); }
    HDC Get() const noexcept { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

}  // namespace tarnwick::win
