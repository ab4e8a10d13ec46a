// The text of the Readme tab, shown before any replay is loaded.
#pragma once

#include <string>

namespace tarnwick::app {

// Windows-1252, one "\r\n" after every line.
std::string ReadmeText();

}  // namespace tarnwick::app
