// The real shell: ShellExecute with the "open" verb.
#include "app/Shell.h"

#include <windows.h>

#include <shellapi.h>

namespace tarnwick::app {

// ShellExecute reports success with a value above 32.
bool SystemShell::OpenWithDefaultHandler(const std::wstring& target) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace tarnwick::app
