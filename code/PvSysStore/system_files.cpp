/*
 * Joins a file name to the system folder, which is asked for anew on each call.
 */
#include "system_files.h"

#include "PvSysStore/SysData.h"
#include "win32/paths.h"

namespace pv::sysstore {

CString SystemFilePath(const char* name) {
    const CString folder = CISysdata::GetPVSysDir();
    if (folder.IsEmpty()) return {};
    return CString(pv::path::Join(folder.view(), name));
}

}  // namespace pv::sysstore
