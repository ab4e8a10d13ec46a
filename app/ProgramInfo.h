// The program's name, version and web address, as shown in its window and texts.
#pragma once

#include "version/TarnwickVersion.h"

namespace tarnwick::app {

inline constexpr wchar_t kWindowClassName[] = L"tarnwick";
inline constexpr wchar_t kWindowTitle[] = TARNWICK_TITLE_W;
// The project's public web page; empty until it has one. While it is empty, "Visit website" opens
// the README shipped beside the program and the texts point there instead.
inline constexpr char kProjectWebPage[] = "";
// The README that the Windows download and the installer put beside tarnwick.exe.
inline constexpr wchar_t kShippedReadmeName[] = L"README.txt";

}  // namespace tarnwick::app
