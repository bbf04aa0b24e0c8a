#pragma once
// Selection of finish and decoration members: an interactive selection read from the
// input device (TAB, A, R and S switch modes, n pans, o zooms, a choice character
// ends it), selections of every member of the listed kinds in the drawing or inside an
// outline, decoration layers of attribute paths and catalogue indexes, and helpers
// that collect and count attribute names.
#include "PvBaseTools_export.h"
#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "acge/ge_arrays.h"
#include "acge/point3d.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDbPolyline;

class PVBASETOOLS_EXPORT TjSpecialSelect {
public:
    TjSpecialSelect(int kind = -1, const AcDbExtents* extents = nullptr, double tolerance = 0.0, int maximum = 0);
    TjSpecialSelect(const TjSpecialSelect& other);
    TjSpecialSelect& operator=(const TjSpecialSelect& other);
    ~TjSpecialSelect();

    void SetSelMaxNo(int maximum) { maximum_ = maximum; }
    void setCharChoice(char choice) { choice_ = choice; }
    bool isCharChoiceOk() const { return choiceMade_; }
    bool IfUserCancelSelect() const { return cancelled_; }
    int GetKind() const { return kind_; }
    AcDbObjectIdArray GetObjIdArray() const { return selection_; }
    bool SetExtents(const AcDbExtents* extents, double tolerance);
    void AppendSelectArea(int kind);
    void removeArea() { kinds_.RemoveAll(); }

    bool doIt();
    bool doAll();
    bool doAllSelect(AcDbObjectIdArray& ids);
    bool SelectEntityByPolyline(const AcDbPolyline& outline, double tolerance);
    bool SelectEntityByPointArray(const AcGePoint3dArray& outline, double tolerance);

    // The number of distinct steel members whose attribute name is exactly the name.
    int GetNumByName(const CString& name);
    bool GetAllName(CStringArray& names);
    bool GetObjByNameAry(const CStringArray& names, const CString& layers, AcDbObjectIdArray& ids);

    static bool GetLayer(CString& layer, CString& path, bool side);
    static bool GetLayerByIndex(const CStringArray& indexes, CStringArray& layers, bool side);
    static void SelectIdsByIndexes(AcDbObjectIdArray& ids, const AcDbPolyline* outline, const CStringArray& indexes,
                                   int mode);

    static bool GetObjBaseObjKind(const AcDbObjectId& id, AcDbObjectId& baseId, int& kind, CString& attName);
    static void HightLightAsighObject(const AcDbObjectId& id, bool on);

private:
    // Selects the members of the listed kinds with the selection the function makes
    // from the layer and type texts.
    template <typename Select>
    bool SelectListedKinds(Select select);
    // One pass at the last pick point; false when doIt ends (its result in `ended`).
    bool Pass(bool sameName, CString& firstName, bool& ended);
    void ShowAddStatus() const;
    CString GetKindName() const;

    bool choiceMade_ = false;
    char choice_ = 0;
    bool addMode_ = true;
    AcDbObjectIdArray selection_;
    CString savedStatus_;
    int maximum_ = 0;
    bool cancelled_ = false;
    AcGePoint3d lastPick_;
    int kind_ = -1;
    CArray<int, int> kinds_;
    AcDbExtents* extents_ = nullptr;
    double tolerance_ = 0.0;
    int currentKind_ = -1;
    bool highlighted_ = false;
    AcDbObjectId firstMember_;
};
