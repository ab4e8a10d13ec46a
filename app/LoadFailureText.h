// What the window says about a replay that did not open: the load's text and, when the file could
// not be read, why.
#pragma once

#include <string>

#include "replay/Result.h"

namespace tarnwick::app {

// "Selected file is not a Company of Heroes replay." as it is; "Could not open file." followed by
// the reason in parentheses, as tarnwick-cli words it: too large, not a regular file, no such
// file, a folder, no permission to read it, or locked by another program. The reasons of a file
// that could not be opened are asked from the system for `path`; without one the text stays bare.
std::wstring LoadFailureText(const Problem& problem, const std::wstring& path);

}  // namespace tarnwick::app
