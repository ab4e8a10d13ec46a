// Splits a command line into words the way the platform's standard splitter does.
#pragma once

#include <string>
#include <vector>

namespace tarnwick::win {

std::vector<std::wstring> SplitCommandLine(const wchar_t* commandLine);

}  // namespace tarnwick::win
