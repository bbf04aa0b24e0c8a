#pragma once
// The folders that every module builds file paths from: the open project's folder
// and name, the installation's system folder and the user folder. One set for the
// whole process, kept without a trailing separator (callers append "\" and a file
// name). Before the first set each getter gives an empty text.

#include "mfc/cstring.h"
#include "win32/types.h"

class CComData {
public:
    CComData() = delete;

    static void SetComParSysDir(const CString& folder);
    static CString GetComParSysDir();
    static void SetComParUserDir(const CString& folder);
    static CString GetComParUserDir();
    static void SetComParPrjDir(const CString& folder);
    static CString GetComParPrjDir();
    static void SetPrjName(const CString& name);
    static CString GetPrjName();

    // The running report program, for every module of the process: set by the
    // module that starts it, null when none was started or it was stopped.
    static HANDLE m_hSheetViewer;
};
