#pragma once
// Starts a program with an argument vector, so a path with blanks stays one
// argument; the process id, or -1 when it could not be started.
#include <string>
#include <vector>

#include <sys/types.h>

namespace pv::discrunner {

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace pv::discrunner
