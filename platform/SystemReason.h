// Windows' words for an error code, shared by the Win32 implementations of this folder.
#pragma once

#include <string>

namespace tarnwick::platform {

// The system's text for a GetLastError() code without its line end and full stop ("Access is
// denied"), or "error N" when the system has none.
std::string SystemReason(unsigned long error);

}  // namespace tarnwick::platform
