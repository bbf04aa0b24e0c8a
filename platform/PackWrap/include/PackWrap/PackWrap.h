#pragma once
// Packed folders (zip archives) and the per-project temporary folders they are
// unpacked into, which live in a temporary folder of the process's own, removed when it ends.
//
// Unpacking refuses an archive with any entry that would land outside the target
// folder (an absolute path, a drive letter or a ".." component), or (with limits)
// with more entries, or entries declaring more bytes, than the limits allow: nothing
// of such an archive is written. An entry that brings other than the bytes it states
// is damage. Packing writes the archive whole or not at all (a
// temporary file renamed over the target).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mfc/cstring.h"

namespace pv::packwrap {

// Why the last unpack failed.
enum class UnpackFailure {
    kNone,
    kUnreadable,  // the archive file cannot be opened or read
    kDamaged,  // not an archive, or an entry that does not unpack (short, bad checksum)
    kUnsafeName,  // an entry that would land outside the target folder
    kTooLarge,  // an entry, or all of them, larger than the limits allow
    kCannotWrite,  // the target folder or a file in it cannot be written
};

// The most an archive may unpack to: each entry at most what `entryLimit` gives for its
// name, all of them together at most `total` bytes, and at most `entries` entries. The
// count and the sizes the archive declares are checked before anything is written, and
// writing stops at the limit whatever the archive declared.
struct UnpackLimits {
    std::function<std::uint64_t(const std::string& entryName)> entryLimit;
    std::uint64_t total = UINT64_MAX;
    std::uint64_t entries = UINT64_MAX;
};

}  // namespace pv::packwrap

class CFaceZip {
public:
    CFaceZip() = delete;

    // Names the temporary folder: this process's own folder below the system's
    // temporary folder + the relative path given ("parvexsteel1\<project>"), so two
    // processes never share one. The folder is created when missing. False for a path
    // that is absolute or climbs out with "..", or when the folder cannot be made.
    static bool InitTempDir(const CString& relativePath);
    // The folder last named, without a trailing separator; empty before.
    static CString GetTempDir();
};

class CPvAzZip {
public:
    CPvAzZip() = delete;

    // Packs every file below the folder (relative names, "/" separators) into the
    // archive. An empty or missing folder gives an empty archive.
    static bool PvAzZip(const CString& folder, const CString& archive);
    // Unpacks the archive into the folder (created when missing), without limits or
    // within the limits given.
    static bool PvAzUnZip(const CString& archive, const CString& folder);
    static bool PvAzUnZip(const CString& archive, const CString& folder, const pv::packwrap::UnpackLimits& limits);
    // The names of the archive's entries, as stored; false (nothing listed) for a file
    // that is no readable archive.
    static bool PvAzList(const CString& archive, std::vector<std::string>& names);
    // Why the last call failed; empty after a success.
    static CString GetLastError();
    // What kind of failure the last unpack met; kNone after a success or a pack.
    static pv::packwrap::UnpackFailure GetLastUnpackFailure();
};

namespace pv::packwrap {

// The system's temporary folder ($TMPDIR, else /tmp), without a trailing separator.
std::string SystemTempFolder();
// This process's own temporary folder below the system's (below /tmp when the system's
// cannot hold one), made at its first use; it goes with the process. Empty when it
// cannot be made.
std::string ProcessTempFolder();
// A new folder of a unique name ("<name>.XXXXXX") in this process's own temporary folder
// below the system's (below /tmp when the system's cannot hold one), for one use:
// the caller removes it when done, and the process's folder goes with the process.
// Empty when it cannot be made.
std::string MakeScratchFolder(const std::string& name);
// Whether an entry name stays inside the folder it is unpacked into.
bool IsSafeEntryName(const std::string& name);
// Every file of the folder and its removal; true when the folder is gone or was
// never there.
bool RemoveFolder(const CString& folder);

}  // namespace pv::packwrap
