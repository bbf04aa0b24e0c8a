#pragma once
// Packed folders (zip archives) and the per-project temporary folders they are
// unpacked into, which live in a temporary folder of the process's own, removed when it ends.
//
// Unpacking refuses an archive with any entry that would land outside the target
// folder (an absolute path, a drive letter or a ".." component): nothing of such
// an archive is written. Packing writes the archive whole or not at all (a
// temporary file renamed over the target).

#include <string>

#include "mfc/cstring.h"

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
    // Unpacks the archive into the folder (created when missing).
    static bool PvAzUnZip(const CString& archive, const CString& folder);
    // Why the last call failed; empty after a success.
    static CString GetLastError();
};

namespace pv::packwrap {

// The system's temporary folder ($TMPDIR, else /tmp), without a trailing separator.
std::string SystemTempFolder();
// Whether an entry name stays inside the folder it is unpacked into.
bool IsSafeEntryName(const std::string& name);
// Every file of the folder and its removal; true when the folder is gone or was
// never there.
bool RemoveFolder(const CString& folder);

}  // namespace pv::packwrap
