#include "ShareFacts/ComData.h"

namespace {

struct Folders {
    CString sysDir;
    CString userDir;
    CString prjDir;
    CString prjName;
};

// Function-local, so that modules loaded in any order see one initialised store.
Folders& Store() {
    static Folders folders;
    return folders;
}

// Folders are kept without a trailing separator, as every caller appends one.
CString WithoutTrailingSeparator(const CString& folder) {
    CString result = folder;
    while (result.GetLength() > 1 && (result.Right(1) == "\\" || result.Right(1) == "/")) {
        result = result.Left(result.GetLength() - 1);
    }
    return result;
}

}  // namespace

HANDLE CComData::m_hSheetViewer = nullptr;

void CComData::SetComParSysDir(const CString& folder) { Store().sysDir = WithoutTrailingSeparator(folder); }
CString CComData::GetComParSysDir() { return Store().sysDir; }
void CComData::SetComParUserDir(const CString& folder) { Store().userDir = WithoutTrailingSeparator(folder); }
CString CComData::GetComParUserDir() { return Store().userDir; }
void CComData::SetComParPrjDir(const CString& folder) { Store().prjDir = WithoutTrailingSeparator(folder); }
CString CComData::GetComParPrjDir() { return Store().prjDir; }
void CComData::SetPrjName(const CString& name) { Store().prjName = name; }
CString CComData::GetPrjName() { return Store().prjName; }
