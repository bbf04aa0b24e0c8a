#pragma once
// Member layers: the one place where a member's layer name is made from its
// attribute, where the layer is created with its colour when missing, and where the
// fixed layers of axes, temporary and calculation geometry live. Layer lists over
// the system codes, side-line companions, foreign layers and recolouring after the
// project's colours change build on the same composition. Texts are UTF-8: every
// separator searched for is ASCII, so no search ever stops inside a character.
#include "PvBaseTools_export.h"
#include "acdb/object_id.h"
#include "acrx/ac_array.h"
#include "acrx/error_status.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDbDatabase;

class PVBASETOOLS_EXPORT CPVLayerFun {
public:
    CPVLayerFun() = delete;

    // Member layer of an attribute name, created in the working database when asked;
    // empty when there is none.
    static CString GetLayerByObjName(CString attName, CString sysCode, bool create, int mainFlag);
    static CString GetLayerByDetail(CString detailPath, CString sysCode, bool create, int mainFlag);
    // The name and the colour a new layer of it takes; touches no drawing.
    static CString GetLayerNameByObjName(CString attName, CString sysCode, int& color, int mainFlag);
    // "PV_" + the kind of a three-level detail path ("_MAIN" for the main variant);
    // empty when the path has no kind or the main variant does not exist.
    static CString ComposeLayerName(const CString& detailPath, const CString& sysCode, int& color, int mainFlag);

    // Creates the missing layers of a comma list with the colour (below 1: the colour
    // of the detail or system code the name carries). Existing layers stay unchanged.
    static Acad::ErrorStatus CheckPVLayer(CString names, int color, int unused, AcDbDatabase* db);
    // Reads a three-part layer name "PV_<speciality>_<code>_<kind>[_MAIN][边线]".
    static bool GetPvLayerInfo(CString layerName, CString& detailPath, CString& sysCode);

    static CString GetLayer(CString layerName);
    static CString GetAxisLayer();
    static CString GetAxisDimLayer();
    static CString GetPvTempLayer();
    static CString GetWindoorBase();
    static CString GetPvCalLayer();
    static void GetPvNotAttLayer(CStringArray& layers);

    // Side-line companions: the member layer followed by "边线".
    static CString GetSideLayerByObjName(CString attName, CString sysCode, bool create, int mainFlag);
    static CString GetSideLayerByDetail(CString detailPath, CString sysCode, bool create, int mainFlag);
    // Every layer members of a detail can lie on, one per system code (and main
    // variant), comma-separated, duplicates kept.
    static CString GetAllLayerByDetail(CString detailPath, bool create);
    static CString GetAllLayerByAttName(CString attName, bool create);
    static CString GetAllSideLayerByDetail(CString detailPath, bool create);
    static CString GetAllSideLayerByAttName(CString attName, bool create);

    static bool GetAllLayers(AcDbObjectIdArray& ids, AcDbDatabase* db);
    // Layers that are not the system's: not "PV_…", "SYS_…", "VPORTS" or "DEFPOINTS".
    static bool GetUnKnowLayers(AcDbObjectIdArray& ids, AcDbDatabase* db);
    // Erases the entity when it lies on a side-line layer or is a text.
    static void EraseSideAndText(const AcDbObjectId& id);

    // Recolour three-part layers after a system-code or detail colour changed.
    static bool UpdateSysColor(CString sysCodePath, int color);
    static bool UpdateDetailColor(CString detailPath, int color, int mainFlag);
    static bool UpdateDbLayer(AcDbDatabase* db);

    // The first component of a path; empty without a backslash or when it starts with one.
    static CString FirstPathComponent(const CString& path);
    // The group under the speciality that holds the kind in the system attribute tree.
    static CString FindHoldingSubNode(const CString& speciality, const CString& kind);
};
