// Text onto the clipboard, as Unicode.
#pragma once

#include <windows.h>

#include <string>

namespace tarnwick::win {

// False when the clipboard could not be opened or the memory not had.
bool CopyToClipboard(HWND owner, const std::wstring& text);

}  // namespace tarnwick::win
