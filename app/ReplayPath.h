// The replay path as the window keeps it: made absolute the moment it is taken.
#pragma once

#include <string>

namespace tarnwick::app {

// `path` resolved against the current folder now, so that a later change of the current folder
// (a file dialog, another program's hook) cannot make the rename or the playback copy act on
// another file. An empty path stays empty; a path the system cannot resolve is kept as given.
std::wstring AbsoluteReplayPath(const std::wstring& path);

}  // namespace tarnwick::app
