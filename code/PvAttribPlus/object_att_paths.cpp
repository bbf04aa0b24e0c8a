// The path side of the object attributes: folder, speciality and display names,
// and conversions through the system attribute tree.
#include "PvAttribPlus/ObjectAtt.h"
#include "PvSysStore/SysAtt.h"
#include "object_att_texts.h"

namespace {

// The text before the first backslash; the whole text when there is none.
CString FirstComponent(const CString& path) {
    const int at = path.Find('\\');
    return at < 0 ? path : path.Left(at);
}

}  // namespace

CString CIObjectAtt::getDetailIndexPath(const CString& detailPath) { return CISysAtt::getIndexPath(detailPath); }

CString CIObjectAtt::getDetailPath(const CString& detailIndexPath) {
    // The tree's name paths start with its root, which the store's folder paths do not have.
    const CString namePath = CISysAtt::getNamePath(detailIndexPath);
    const int at = namePath.Find('\\');
    return at < 0 ? namePath : namePath.Mid(at + 1);
}

CString CIObjectAtt::getAttDetailPath(const CString& attPath) {
    if (attPath == pv::attribplus::kWallAttPath) return pv::attribplus::kWallDetailPath;
    const int at = attPath.ReverseFind('\\');
    return at < 0 ? attPath : attPath.Left(at);
}

CString CIObjectAtt::getAttDetailIndex(const CString& attPath) { return getDetailIndexPath(getAttDetailPath(attPath)); }

CString CIObjectAtt::getAttSpecPath(const CString& attPath) { return FirstComponent(getAttDetailPath(attPath)); }

CString CIObjectAtt::getAttSpecIndex(const CString& attPath) { return FirstComponent(getAttDetailIndex(attPath)); }

CString CIObjectAtt::getDispName(const CString& path) {
    const int at = path.ReverseFind('\\');
    return at < 0 ? path : path.Mid(at + 1);
}

bool CIObjectAtt::IsSubPath(const CString& path, const CString& prefix) {
    if (path.GetLength() < prefix.GetLength()) return false;
    CString head = path.Left(prefix.GetLength());
    CString lowerPrefix = prefix;
    return head.MakeLower() == lowerPrefix.MakeLower();
}
