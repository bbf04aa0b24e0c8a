// Stands in for a program another program starts: writes the folder it started in
// and its arguments, one a line, to the file $PV_ARGUMENT_ECHO_FILE (whole, through a
// rename, so a reader never sees half of it), then runs until it is killed, or, when
// $PV_ARGUMENT_ECHO_EXIT is set, ends with that exit code.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (const char* file = std::getenv("PV_ARGUMENT_ECHO_FILE")) {
        const std::string part = std::string(file) + ".part";
        {
            std::ofstream out(part);
            out << std::filesystem::current_path().string() << '\n';
            for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
        }
        std::rename(part.c_str(), file);
    }
    if (const char* code = std::getenv("PV_ARGUMENT_ECHO_EXIT")) return std::atoi(code);
    while (true) pause();
}
