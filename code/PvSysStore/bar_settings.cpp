/*
 * Records a bar's shown state, per section, in the installation folder's ini file.
 */
#include "PvSysStore/SysData.h"
#include "win32/profile.h"

bool CISysdata::WriteBarShown(const char* section, bool shown) {
    const CString folder = GetPVSysDir();
    // Without this check the path would become "\sysoption.ini", at the root of the drive.
    if (folder.IsEmpty()) return false;
    return WritePrivateProfileString(section, "Show", shown ? "1" : "0", folder + "\\sysoption.ini") != FALSE;
}
