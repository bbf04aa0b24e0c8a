#include "scratch_folder.h"

#include <stdlib.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace pv::bench {

ScratchFolder::ScratchFolder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("pv-bench-" + std::string(name) + "-XXXXXX"));
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("The benchmark's folder cannot be made");
        std::exit(1);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pv::bench
