#pragma once
// What identifies one state of a file on disk: its device, inode, size, modification and
// change times. The change time cannot be set back by a writer, so an in-place rewrite
// that restores the size and modification time still shows; a file replaced (a new
// inode) or removed shows too.

#include <sys/types.h>

#include <ctime>
#include <string>

namespace pv::win32 {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;
};

enum class Stamped { kRegular, kMissing, kOther };

// The stamp of a regular file; kMissing when nothing is there, kOther for anything else
// there or a file that cannot be looked at (the stamp left as it was).
Stamped StampOf(const std::string& file, FileStamp& stamp);

// Whether the stamp lies further back than the file system's clock tick: the file
// system stamps times in ticks of a few milliseconds, so a file changed within that
// margin of now could change again with the same stamp.
bool Settled(const FileStamp& stamp);

}  // namespace pv::win32
