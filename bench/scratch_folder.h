#pragma once
// A folder of one benchmark run of its own below the temporary folder (made with
// mkdtemp, so two runs side by side never share one), removed when the run ends.

#include <filesystem>

namespace pv::bench {

class ScratchFolder {
public:
    // "<temp>/pv-bench-<name>-XXXXXX"; exits the program with a message when it cannot
    // be made, since no figure means anything without it.
    explicit ScratchFolder(const char* name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// False, with a message naming the input, when a file or folder the run reads is
// missing: a figure measured without it would be of something else.
bool InputExists(const std::filesystem::path& input);

// Copies an input the run reads into its folder; false, with a message, when the input
// is missing or the copy fails.
bool CopyInput(const std::filesystem::path& input, const std::filesystem::path& target);

}  // namespace pv::bench
