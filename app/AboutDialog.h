// The modal About dialog: banner, credits, "Visit website" and "Close".
#pragma once

#include <windows.h>

#include <string>

#include "app/Dialogs.h"
#include "app/Shell.h"

namespace tarnwick::app {

// Control ids the dialog adds to its template; the button shares id 1 with the text control.
inline constexpr int kAboutTextId = 1;
inline constexpr int kVisitWebsiteButton = 1;
inline constexpr int kAboutCloseButton = 2;

// The text in the dialog's text control, lines separated by CR LF.
std::wstring AboutText();

// What "Visit website" opens: the project's web page, or while it has none the README beside the
// running program.
std::wstring WebsiteTarget();

// Runs the dialog until "Close"; "Visit website" opens WebsiteTarget() through `shell`, and says
// through `dialogs` when that fails.
void ShowAboutDialog(HINSTANCE instance, HWND owner, Shell& shell, Dialogs& dialogs);

}  // namespace tarnwick::app
