#pragma once
// The system codes of the project: one tree of codes per speciality, and the
// texts that join a code's parts with "&" (an "&" inside a part written "\&").

#include "PvProjectStore/Records.h"
#include "PvProjectStore_export.h"
#include "mfc/arrays.h"

class PVPROJECTSTORE_EXPORT CISysCode {
public:
    CISysCode() = delete;

    static bool GetSysCodeInfo(const CString& path, SysCodeInfo& info);
    static bool SetSysCodeInfo(const CString& path, const SysCodeInfo& info);
    static bool GetAllCodeInfos(const CString& specPath, SysCodeInfoArray& infos);
    static bool SetAllCodeInfos(const CString& specPath, const SysCodeInfoArray& infos);
    static bool GetSubNodeNames(const CString& path, CStringArray& names);
    static CString GetIndexPath(const CString& namePath);
    static CString GetNamePath(const CString& indexPath);
    static bool SysCodeDivide(const CString& code, CStringArray& parts, int& count);
    static bool SysCodeCombine(CString& code, const CStringArray& parts);
    static CString SysTypeIntToStr(int type);
    static CString SysCodeToTreePath(const CString& code);
    static CString TreePathToSysCode(const CString& treePath);
    static void SysCodeAryToTreePath(const CString& specPath, CStringArray& treePaths);
};
