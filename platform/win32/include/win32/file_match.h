#pragma once
// Whether a file holds, to the byte, what a writer would put in it: the file is read as
// it stands on the disk, past the page cache (a cache that still holds bytes the disk
// lost would hide the loss from this process until it drops them), and held, piece by
// piece in order, to the bytes the writer would write. Nothing of the file is kept.

#include <memory>
#include <string>
#include <string_view>

namespace pv::win32 {

class FileMatch {
public:
    // Opens the file; one that is missing, not a regular file or unreadable matches nothing.
    explicit FileMatch(const std::string& path);
    ~FileMatch();
    FileMatch(const FileMatch&) = delete;
    FileMatch& operator=(const FileMatch&) = delete;

    // Whether the file's next bytes are these; false from the first piece that differs,
    // runs past the file's end or cannot be read.
    bool Next(std::string_view bytes);
    // Whether every piece matched and the file ends right after the last one.
    bool Whole();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pv::win32
