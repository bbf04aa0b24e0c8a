/*
 * Gives a benchmark run a folder to write in and checks or copies the files it reads. The folder
 * lives as long as its ScratchFolder object; failures are reported on stderr.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace pv::bench {

ScratchFolder::ScratchFolder(const char* name) {
    // mkdtemp needs the six X at the end and replaces them in place, so the pattern is a writable
    // string that afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / ("pv-bench-" + std::string(name) + "-XXXXXX"));
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("The benchmark's folder cannot be made");
        std::exit(1);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool InputExists(const std::filesystem::path& input) {
    std::error_code error;
    if (std::filesystem::exists(input, error)) return true;
    std::fprintf(stderr, "The benchmark's input %s is missing\n", input.c_str());
    return false;
}

bool CopyInput(const std::filesystem::path& input, const std::filesystem::path& target) {
    if (!InputExists(input)) return false;
    std::error_code error;
    // An older copy at the target is replaced.
    std::filesystem::copy_file(input, target, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) return true;
    std::fprintf(stderr, "The benchmark's input %s cannot be copied to %s: %s\n", input.c_str(), target.c_str(),
                 error.message().c_str());
    return false;
}

}  // namespace pv::bench
