#pragma once
// Starts the companion set-up program through the platform's process start.
#include <string>

#include "win32/types.h"

namespace pv::discrunner {

// Starts the program at `path` with no arguments: the path is the program itself, so a
// path with blanks stays one. False when it could not be started. With `exitCode`,
// waits for the program to end and gives its exit code; the launcher itself never waits.
bool StartSetupProgram(const std::string& path, DWORD* exitCode = nullptr);

}  // namespace pv::discrunner
