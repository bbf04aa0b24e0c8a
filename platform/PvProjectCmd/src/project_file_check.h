#pragma once
// Why a project did not open, told in words for the command line. The project
// library only answers true or false; these checks name the likely cause.

#include <string>

namespace pvprojectcmd {

// The reason, as the end of a sentence ("its project file cannot be read").
std::string WhyProjectDidNotOpen(const std::string& projectPath);

}  // namespace pvprojectcmd
