// The Options menu's commands on replay files and the game: rename, copy to the playback folder, the association.
#pragma once

#include <windows.h>

#include <string>

#include "app/AppState.h"
#include "app/Dialogs.h"
#include "app/Services.h"

namespace tarnwick::app {

// Opens the rename dialog for the open replay. A change is written safely; only after the file is
// replaced do the open replay's bytes and internal name take the new name.
void EditInternalReplayName(HWND window, Dialogs& dialogs, integration::ReplayFiles& files, AppState& state);

// Copies the replay file into the game's playback folder; with `start`, offers to start the game.
void CopyReplayToPlaybackFolder(HWND window, Dialogs& dialogs, integration::GameSystem& game, const AppState& state,
                                bool start);

// The full path of the running program, as the association stores it.
std::wstring ProgramModulePath();

// Sets the check mark of the association menu item from the store; returns the state.
bool ShowAssociationCheck(HWND window, integration::AssociationStore& store, const std::wstring& programPath);

// Switches the association on or off, updates the check mark and reports a refused change.
void ToggleReplayAssociation(HWND window, Dialogs& dialogs, integration::AssociationStore& store,
                             const std::wstring& programPath);

}  // namespace tarnwick::app
