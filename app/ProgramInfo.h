// The program's name, version and web address, as shown in its window and texts.
#pragma once

namespace tarnwick::app {

inline constexpr wchar_t kWindowClassName[] = L"tarnwick";
inline constexpr wchar_t kWindowTitle[] = L"Tarnwick 0.9.2";
inline constexpr char kProjectWebPage[] = "https://tarnwick.example.org/";

}  // namespace tarnwick::app
