// Layer names: composition from attribute names and detail paths, and the reading
// of the older three-part names.
#include "PvAttribPlus/ObjectAtt.h"
#include "PvAttribStore/AttData.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvSysStore/SysAtt.h"
#include "acdb/database.h"
#include "acdb/host_services.h"

namespace {

constexpr const char* kPrefix = "PV_";
constexpr const char* kMainSuffix = "_MAIN";
constexpr const char* kSideSuffix = "边线";

}  // namespace

// Builds the name from the last part of the path: S\G\K gives PV_K, or PV_K_MAIN for the main
// variant. An empty result means the path has no such layer, and callers test for it or hand it to
// CheckPVLayer, which ignores it.
CString CPVLayerFun::ComposeLayerName(const CString& detailPath, const CString&, int& color, int mainFlag) {
    color = 7;
    if (mainFlag == 1) {
        int mainPipe = 0;
        CISysDetail::GetMainPipe(detailPath, mainPipe);
        // A main layer exists only for details marked as having a main pipe; for the others the
        // name is empty and color stays 7.
        if (mainPipe != 1) return CString();
    }
    color = CIAttData::GetDetailColorIndex(detailPath);
    const int first = detailPath.Find('\\');
    if (first <= 0) return CString();
    const CString rest = detailPath.Mid(first + 1);
    const int last = rest.ReverseFind('\\');
    // A two-level path names a group, not a kind: it has no member layer.
    if (last <= 0) return CString();
    const CString kind = rest.Mid(last + 1);
    // A path ending in a backslash, such as S\G\, has an empty last part and so no layer.
    if (kind.IsEmpty()) return CString();
    CString name = CString(kPrefix) + kind;
    if (mainFlag != 0) name += kMainSuffix;
    return name;
}

// Some attribute names have fixed layers and are decided before the detail path is looked up. For
// those, and for an empty name, color is not written, so the caller must give it a value first;
// the callers here use 7.
CString CPVLayerFun::GetLayerNameByObjName(CString attName, CString sysCode, int& color, int mainFlag) {
    attName.Trim();
    if (attName.IsEmpty()) return CString();
    if (attName == "Q0") return CString("PV_0墙");
    if (attName.Find("*Q") == 0) return CString("PV_建筑_SYS_砼墙");
    if (attName.Find("*L") == 0) return CString("PV_建筑_SYS_梁");
    return ComposeLayerName(CIObjectAtt::getAttDetailPath(attName), sysCode, color, mainFlag);
}

CString CPVLayerFun::GetLayerByObjName(CString attName, CString sysCode, bool create, int mainFlag) {
    int color = 7;
    const CString name = GetLayerNameByObjName(attName, sysCode, color, mainFlag);
    // An empty name is harmless here, as CheckPVLayer returns without creating anything.
    if (create) CheckPVLayer(name, color, mainFlag, acdbHostApplicationServices()->workingDatabase());
    return name;
}

CString CPVLayerFun::GetLayerByDetail(CString detailPath, CString sysCode, bool create, int mainFlag) {
    int color = 7;
    const CString name = ComposeLayerName(detailPath, sysCode, color, mainFlag);
    if (create) CheckPVLayer(name, color, mainFlag, acdbHostApplicationServices()->workingDatabase());
    return name;
}

// Gives S for S\G\K. The result is empty when there is no backslash or when the path begins with
// one.
CString CPVLayerFun::FirstPathComponent(const CString& path) {
    const int first = path.Find('\\');
    return first <= 0 ? CString() : path.Left(first);
}

// Searches the groups of the speciality for one that lists exactly this kind. If two groups hold
// it, the first one wins; an empty result means none does.
CString CPVLayerFun::FindHoldingSubNode(const CString& speciality, const CString& kind) {
    CStringArray groups;
    CISysAtt::GetSubNodeNames(speciality, groups);
    for (int i = 0; i < groups.GetSize(); ++i) {
        if (groups[i].IsEmpty()) continue;
        CStringArray kinds;
        CISysAtt::GetSubNodeNames(speciality + "\\" + groups[i], kinds);
        for (int k = 0; k < kinds.GetSize(); ++k) {
            if (kinds[k] == kind) return groups[i];
        }
    }
    return CString();
}

// Reads PV_S_C_K into system code S\C and detail path S\G\K, where the group G is not part of the
// name and is looked up. With fewer than three parts both outputs stay empty. If just the group is
// missing, the result is false but sysCode is already set, which ColorOfName makes use of.
bool CPVLayerFun::GetPvLayerInfo(CString layerName, CString& detailPath, CString& sysCode) {
    detailPath.Empty();
    sysCode.Empty();
    const int side = layerName.Find(kSideSuffix);
    // The side suffix is cut off first, so a side-line layer reads like its member layer and is
    // recoloured with it.
    if (side >= 0) layerName = layerName.Left(side);
    const int prefix = layerName.Find(kPrefix);
    if (prefix < 0) return false;
    // The 3 is the length of the PV_ prefix. Text in front of the prefix is dropped, since the
    // prefix may be found anywhere in the name.
    CString rest = layerName.Mid(prefix + 3);
    int underscore = rest.Find('_');
    if (rest.IsEmpty() || underscore < 0) return false;
    const CString speciality = rest.Left(underscore);
    rest = rest.Mid(underscore + 1);
    underscore = rest.Find('_');
    if (rest.IsEmpty() || underscore < 0) return false;
    sysCode = speciality + "\\" + rest.Left(underscore);
    CString kind = rest.Mid(underscore + 1);
    CString suffix;
    const int main = kind.Find(kMainSuffix);
    if (main >= 0) {
        // The main suffix is taken off for the group lookup, which knows the bare kind, and put
        // back on the detail path: K_MAIN is looked up as K and returned as S\G\K_MAIN.
        kind = kind.Left(main);
        suffix = kMainSuffix;
    }
    const CString group = FindHoldingSubNode(speciality, kind);
    if (group.IsEmpty()) return false;
    detailPath = speciality + "\\" + group + "\\" + kind + suffix;
    return true;
}
