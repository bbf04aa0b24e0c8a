#pragma once
// For harnesses and seed writers of files that live in a project folder: a new project
// made by the project store in the scratch folder, on a copy of the generated system
// folder, with a registry and a temporary folder of its own.

#include <string>

namespace pv::fuzz {

// Makes the project "<scratch>/project/p1.pvs" and leaves it open; returns its folder.
// The system folder is copied from `systemFolder` (the build's generated one).
std::string NewScratchProject(const std::string& systemFolder);

}  // namespace pv::fuzz
