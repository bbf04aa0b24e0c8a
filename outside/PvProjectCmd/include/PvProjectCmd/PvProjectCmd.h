#pragma once
// The exports of the project-command module "PvProjectCmd.arx", for modules that bind
// them at run time by name (LoadLibraryA, then GetProcAddress).

#define PVPROJECTCMD_EXPORT __attribute__((visibility("default")))

extern "C" {

// Saves the open project and its drawing, reporting on the command line; with no
// project open it says so. Export name "pSaveProject".
PVPROJECTCMD_EXPORT void pSaveProject();
using PSaveProjectFunction = void (*)();
}
