// The one place where the core's UTF-16 text meets wchar_t (both 16-bit on Windows).
#pragma once

#include <string>
#include <string_view>

#include "replay/TextEncoding.h"

namespace tarnwick::win {

inline std::wstring ToWide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::u16string ToUtf16(std::wstring_view text) { return {text.begin(), text.end()}; }
// The core's 8-bit Windows-1252 text for a wide control.
inline std::wstring WideFrom1252(NarrowView text) { return ToWide(FromWindows1252(text)); }

}  // namespace tarnwick::win
