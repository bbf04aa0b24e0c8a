/*
 * Runs lp as a child process and waits for it, so success means that lp itself exited with 0.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "GridReport/sheet_writers.h"

extern char** environ;

namespace gridreport {

bool SendToPrinter(const std::string& printer, const std::string& path, std::string& error) {
    // No shell parses these words, so blanks and quotes arrive unchanged; "--" keeps a path that
    // starts with '-' from being read as an option.
    std::vector<std::string> words{"lp", "-d", printer, "--", path};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (const int failed = posix_spawnp(&child, "lp", nullptr, nullptr, argv.data(), environ); failed != 0) {
        error = std::string("cannot start lp: ") + std::strerror(failed);
        return false;
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "lp could not send " + path + " to the printer " + printer;
        return false;
    }
    return true;
}

}  // namespace gridreport
