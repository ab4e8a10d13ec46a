// The system behind the shell's file and game commands: files, registry, known folders and the shell.
#pragma once

#include "integration/FileAssociation.h"
#include "integration/GameSystem.h"
#include "integration/ReplayFiles.h"
#include "integration/win/RegistryAssociationStore.h"
#include "integration/win/WindowsGameSystem.h"

namespace tarnwick::app {

// What the main window uses; tests hand in their own.
struct Services {
    integration::ReplayFiles& files;
    integration::GameSystem& game;
    integration::AssociationStore& associations;
};

// The real ones, owned by the main window of the program.
struct SystemServices {
    integration::DiskReplayFiles files;
    integration::win::WindowsGameSystem game;
    integration::win::RegistryAssociationStore associations;

    Services View() { return {files, game, associations}; }
};

}  // namespace tarnwick::app
