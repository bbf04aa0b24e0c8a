// Side-line layers, layer lists over the system codes, and the layers of a drawing
// that are not the system's.
#include "PvAttribPlus/ObjectAtt.h"
#include "PvBaseTools/LayerWalk.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvProjectStore/SysCode.h"
#include "PvSysStore/SysAtt.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/text.h"
#include "acrx/acut.h"

namespace {

// CheckPVLayer's callers, LayerList and EraseSideAndText all rely on this being the very end of a
// side-line layer's name.
constexpr const char* kSide = "边线";

// The member layers of a detail, one per system code of its speciality (and per main
// variant when the detail has one); with `side`, each followed by "边线".
CString LayerList(const CString& detailPath, bool create, bool side) {
    // For S\G\K this is S. A path without a backslash, or with a leading one, has no speciality
    // and gives an empty list.
    const CString speciality = CPVLayerFun::FirstPathComponent(detailPath);
    if (speciality.IsEmpty()) return CString();
    SysCodeInfoArray codes;
    CISysCode::GetAllCodeInfos(speciality, codes);
    // Without system codes the result is a single name, composed with an empty code and main flag
    // 0.
    if (codes.GetSize() == 0) {
        const CString name = CPVLayerFun::GetLayerByDetail(detailPath, CString(), create, 0);
        return side ? name + kSide : name;
    }
    int mainPipe = 0;
    CISysDetail::GetMainPipe(detailPath, mainPipe);
    CString list;
    for (int i = 0; i < codes.GetSize(); ++i) {
        const CString& code = codes[i]->m_strName;
        if (code.IsEmpty()) continue;
        // Runs once with flag 0, and a second time with flag 1 when the detail has a main variant,
        // so the plain name precedes the main one.
        for (int mainFlag = 0; mainFlag <= (mainPipe == 1 ? 1 : 0); ++mainFlag) {
            CString name = CPVLayerFun::GetLayerByDetail(detailPath, speciality + "\\" + code, create, mainFlag);
            // Tested before the suffix is added; otherwise an empty name would enter the list as a
            // bare suffix.
            if (name.IsEmpty()) continue;
            if (side) name += kSide;
            // The separator goes in front of every name but the first, which gives the
            // comma-separated form that CheckPVLayer and the selection calls take.
            if (!list.IsEmpty()) list += ",";
            list += name;
        }
    }
    return list;
}

// Both prefixes must stand at the very start once leading blanks are gone and the case is raised:
// " pv_X" belongs to the system, while "MyPV_1" is foreign because PV_ is found at position 2.
bool IsForeign(CString name) {
    name.TrimLeft();
    name.MakeUpper();
    return name.Find("PV_") != 0 && name.Find("SYS_") != 0 && name != "VPORTS" && name != "DEFPOINTS";
}

// Empties the array first, so a false result, given when the layer table cannot be opened, leaves
// no ids from an earlier call.
bool CollectLayers(AcDbObjectIdArray& ids, AcDbDatabase* db, bool foreignOnly) {
    ids.setLogicalLength(0);
    return pvtools::ForEachLayerRecord(db, AcDb::kForRead, [&](AcDbLayerTableRecord& record) {
        if (!foreignOnly || IsForeign(CString(record.name()))) ids.append(record.objectId());
    });
}

}  // namespace

// The side layer takes the colour of its member layer. The color variable starts at 7 because
// GetLayerNameByObjName leaves it untouched for its fixed names: "Q0" gives PV_0墙边线 in colour 7.
CString CPVLayerFun::GetSideLayerByObjName(CString attName, CString sysCode, bool create, int mainFlag) {
    int color = 7;
    const CString name = GetLayerNameByObjName(attName, sysCode, color, mainFlag) + kSide;
    if (create) CheckPVLayer(name, color, mainFlag, acdbHostApplicationServices()->workingDatabase());
    return name;
}

CString CPVLayerFun::GetSideLayerByDetail(CString detailPath, CString sysCode, bool create, int mainFlag) {
    int color = 7;
    const CString member = ComposeLayerName(detailPath, sysCode, color, mainFlag);
    // No member layer means no side layer, so the suffix is not added to an empty name.
    if (member.IsEmpty()) return CString();
    const CString name = member + kSide;
    if (create) CheckPVLayer(name, color, mainFlag, acdbHostApplicationServices()->workingDatabase());
    return name;
}

CString CPVLayerFun::GetAllLayerByDetail(CString detailPath, bool create) {
    return LayerList(detailPath, create, false);
}
CString CPVLayerFun::GetAllSideLayerByDetail(CString detailPath, bool create) {
    return LayerList(detailPath, create, true);
}
// Turns the attribute name into its detail path and continues as GetAllLayerByDetail.
CString CPVLayerFun::GetAllLayerByAttName(CString attName, bool create) {
    return GetAllLayerByDetail(CIObjectAtt::getAttDetailPath(attName), create);
}
CString CPVLayerFun::GetAllSideLayerByAttName(CString attName, bool create) {
    return GetAllSideLayerByDetail(CIObjectAtt::getAttDetailPath(attName), create);
}

bool CPVLayerFun::GetAllLayers(AcDbObjectIdArray& ids, AcDbDatabase* db) { return CollectLayers(ids, db, false); }
bool CPVLayerFun::GetUnKnowLayers(AcDbObjectIdArray& ids, AcDbDatabase* db) { return CollectLayers(ids, db, true); }

// Erases the entity if it lies on a side-line layer or is a text, whatever layer the text is on.
// It is opened for write up front because erase needs it.
void CPVLayerFun::EraseSideAndText(const AcDbObjectId& id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    ACHAR* layerText = entity->layer();
    const CString layer(layerText);
    // layer() returns a string the caller must free; it has been copied into the CString just
    // before.
    acutDelString(layerText);
    const int sideLength = CString(kSide).GetLength();
    // The length is compared first so that a layer name shorter than the suffix is never cut.
    const bool onSide = layer.GetLength() >= sideLength && layer.Right(sideLength) == kSide;
    if (onSide || entity->isKindOf(AcDbText::desc())) entity->erase();
    // The entity must be closed after erase as well, or it would remain open for write.
    entity->close();
}
