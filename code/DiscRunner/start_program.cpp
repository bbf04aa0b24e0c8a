/*
 * Spawns a child process that inherits this process's environment, with the program path as
 * argument zero.
 */
#include "start_program.h"

#include <spawn.h>

extern char** environ;

namespace pv::discrunner {

pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `texts`, so it must not change before the spawn.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

}  // namespace pv::discrunner
