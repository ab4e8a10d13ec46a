// Rows of the Command Log's command-class filter: "All Commands", then the classes the command
// class table offers, in its order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/CommandClasses.h"

namespace tarnwick::app {

inline constexpr const wchar_t* kAllCommandsRowText = L"All Commands";

// The row texts, "All Commands" first.
std::vector<std::wstring> ClassFilterRowTexts();

// The class a row stands for; nothing for "All Commands" and rows out of range.
std::optional<CommandClass> ClassOfFilterRow(int row);

}  // namespace tarnwick::app
