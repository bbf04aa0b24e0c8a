#pragma once
// Why a project did not open, told in words for the command line. The project
// library only answers true or false; these checks name the likely cause.

#include <string>

namespace pvprojectcmd {

// The reason, as the end of a sentence ("its project file cannot be read"); a file
// that could not be read is named with the back-ups kept of it.
std::string WhyProjectDidNotOpen(const std::string& projectPath);

// "; its back-up "main_back_op.dwgbak" is kept" for the back-ups of a project file
// that exist (those set aside for a drawing it replaced too); empty when there are none.
std::string KeptBackups(const std::string& filePath);

}  // namespace pvprojectcmd
