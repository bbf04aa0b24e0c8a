#pragma once
// The common base of every steel object in the drawing: attribute name and index path,
// kind, display style, lock state, placement, body and cuts.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "PvAttribStore/ObjectKind.h"
#include "PvEntities/GeCut.h"
#include "PvEntities/SteelPline.h"
#include "PvSolids/SolidFactory.h"
#include "acdb/handle.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDb3dSolid;
class AcDbCurve;
class AcGiWorldDraw;
class ObjectPos;
class PvBody;
struct FloorItemInfo;
namespace pventities {
class KeptPosition;
}

// Placement kinds as filed; 0 stands for no placement.
enum ObjectPosKind : int { kNoPos = 0, kDJBZPos = 1, kXBLIPos = 2, kXBGJPos = 3, kZDZCPos = 4 };

// A plane and the two bounds of the box around it (below and above, along its normal).
struct PlaneStrip {
    AcGePlane plane;
    double below = 0.0;
    double above = 0.0;
};

class PVENTITIES_EXPORT PvSteelData : public PvSteelPline {
public:
    ACRX_DECLARE_MEMBERS(PvSteelData);

    // Style flag bits.
    enum StyleBit : Adesk::Int32 { kNamePosSet = 1, kTransparent = 2, kFrame = 4 };

    PvSteelData();
    ~PvSteelData() override;
    PvSteelData(const PvSteelData&) = delete;
    PvSteelData& operator=(const PvSteelData&) = delete;

    // Own virtual operations.
    virtual bool GetAxisPos(CString& text) const;
    virtual int SetAttName(const char* name);
    virtual void UpdateIndex();
    virtual void UpdateName();
    virtual void UpdateOther();
    virtual bool Update();
    virtual bool IsPlaneNearby(const AcArray<PlaneStrip>& strips) const;
    virtual bool GetSolidVertices(AcGePoint3dArray& vertices) const;
    virtual bool GetHeightExtent(double& low, double& high) const;
    virtual bool IsInterSolid(AcDb3dSolid* solid) const;
    virtual bool IsInterObject(PvSteelData* other) const;
    virtual void SetIsFrame(bool frame);
    // Has the body build its solid in the mode from now on (nothing without a body).
    virtual void SetSolidMode(SolidFactory::Mode mode);

    // Attribute name and paths.
    CString GetAttName() const;
    bool GetAttName(const char*) const { return attName_ != nullptr; }
    void SetAttIndex(const CString& index);
    CString GetAttIndex() const;
    void SetObjMemo(const CString& memo);
    CString GetObjMemo() const;
    Object::Kind GetKind() const;
    void SetKind(Object::Kind kind);

    // Keeps a component's attributes as they were before a change, for UNDO: this
    // member of the component, open for write, carries them in the running command's
    // undo step after what the change did to the members and their nodes, so that UNDO
    // puts them back in the attribute store before those come back, and every member
    // finds its old section named again. False when no command records undo.
    bool KeepComponentAttributesForUndo(const CString& component, const CStringArray& attributes);
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* classObj) override;

    // Display state.
    Adesk::Int32 GetStyle() const;
    void SetStyle(Adesk::Int32 style);
    bool IsTransparent() const;
    void SetIsTransparent(bool transparent);
    bool IsFrame() const;
    bool IsLocked() const;
    void SetIsLocked(bool locked);
    void SetAlongAtt(bool along);
    bool IsAlongAtt() const;
    Acad::ErrorStatus setPntNamePos(const AcGePoint3d& point);
    Acad::ErrorStatus pntNamePos(AcGePoint3d& point) const;
    void DoNothing();

    // Body and solid.
    PvBody* GetBody() const { return body_; }
    // Asks for the memory a calculation reads of the entity besides the entity itself (its
    // body with the figures it keeps, its placement, its kept position), without reading
    // any of it: a run calls it for the next object while it calculates this one, where
    // each of those first touches would wait on memory. A hint only.
    void PrefetchCalculated() const;
    // The same for the body alone (a pass that asks each body what it holds).
    void PrefetchBody() const;
    // The bytes of the largest entity a calculation reads (a member or a node), from its
    // start: what a pass over them asks for ahead (acdbPrefetchAhead).
    static std::size_t CalculatedEntityBytes();
    // The body's solid mode; none for an entity without a body.
    std::optional<SolidFactory::Mode> GetSolidMode() const;
    // A new solid of the body in the mode (null: the body's own), the caller's; null
    // without a body or a solid.
    AcDb3dSolid* GetSolid(const SolidFactory::Mode* mode) const;

    // Placement: the entity owns it and is its owner.
    void SetObjectPos(ObjectPos* pos);
    const ObjectPos* GetObjectPos() const;

    // Cuts.
    bool AddCut(const AcArray<AcGePlane>& planes);
    int GetCutNum() const;
    bool GetCut(int index, CGeCut*& cut) const;
    bool RemoveCut(int index);

    void Destroy();
    int RemoveRelations();
    // The latest mark of a change of what the entity files while it is in no database,
    // where no open guards it (a node's part, filed inside the node's record): its marked
    // changes (SteelFiledChangeMark) and every change its guards let through
    // (AcDbObject::unguardedChangeMark).
    Adesk::UInt64 DetachedFiledChangeMark() const { return std::max(SteelFiledChangeMark(), unguardedChangeMark()); }
    // The latest mark of a change of what the entity is, rather than of what it keeps:
    // of its own filed data, its body's shape (PvBody::ShapeChangeMark), a write open of
    // it and a change its guards let through. Solids and figures built, kept or dropped
    // leave it, so a figure worked out from the entity holds while it stays.
    virtual Adesk::UInt64 ShapeChangeMark() const;
    // The floor the object is filed under, from the floor cache (CIFloorData::FiledFloor,
    // the one rule every reader of a floor goes through); null without a body or a floor.
    const FloorItemInfo* GetFiledFloor() const;
    // Its name; false without a body or a floor.
    bool GetFloorName(CString& name) const;
    // The same for a member whose centre line the caller has read already (null for
    // none).
    bool GetFloorName(CString& name, const AcDbCurve* centreLine) const;

    // Project options, read anew at every call.
    static bool IsShowAttName();
    static bool IsShowSecSize();
    static bool IsShowSecType();
    static bool IsShowMaterial();
    static bool IsShowBaseCurve();
    static bool IsShowSecMidCurve();
    static int GetTextHeight();
    static bool IsOsnapBar();
    static bool IsOsnapNode();
    // Sets the drawing colour (and with withMaterial the material "Mat<r><g><b>") of the
    // sub-entity traits from a colour index; 256 takes the layer's colour.
    static void SetModeColor(int colorIndex, AcGiWorldDraw* draw, bool halveA, bool withMaterial,
                             const CString& layerName, bool halveB);

    // Host overrides.
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const override;
    using PvSteelPline::getGripPoints;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    void list() const override;

protected:
    virtual void DestroySolid();
    virtual void RebuildSolid();
    virtual void GetBasePoints(AcGePoint3dArray& points) const;
    // The lowest and highest point of the centre line of a member that has one (all of
    // it, an arch's crown too): the floor a member is billed on holds it where it can.
    virtual bool GetCentreLineHeights(double& /*low*/, double& /*high*/) const { return false; }
    // Appends points of the steel that its solid's vertices leave out: along a curved
    // bar, whose vertices lie at its ends, an arch's crown; nothing for other objects.
    virtual void GetPointsBetweenVertices(AcGePoint3dArray& /*points*/) const {}
    // The lowest point of the line a member's steel is set along (its drawn path where
    // no offset moves the steel off it), where it stands when no one floor holds its
    // centre line; false for an object without one.
    virtual bool GetFootHeight(double& /*foot*/) const { return false; }
    // The lowest and highest point of the curve, between its ends too; false when the
    // curve has no extent.
    static bool CurveHeights(const AcDbCurve& curve, double& low, double& high);
    // A new empty placement of the kind; null for any other number.
    static ObjectPos* GenObjectPos(int kind);
    // The body the entity owns from now on (the previous one is deleted).
    void SetBody(PvBody* body);
    // The placement, for the entity's own changes to it.
    ObjectPos* MutableObjectPos() { return pos_; }
    // Hands the body over to the caller; the entity is left without one.
    PvBody* TakeBody();
    // Marks a change of the entity's solid on its body, when it has one.
    void MarkSolidChanged();
    // The class name printed when data with a body reaches an entity without one.
    virtual const char* BodyOwnerName() const { return "other"; }
    // The position text kept with the entity for the position queries (made at first
    // need; never filed nor copied).
    pventities::KeptPosition& KeptPositionOf() const;
    // The later of the mark of the entity's latest change to what it files made by a
    // method that holds no write open to it (the flags, names, placement, cuts, body
    // taken or given) and its body's mark: a class whose every other change needs a
    // write open answers filedStateChange with it.
    Adesk::UInt64 SteelFiledChangeMark() const;
    // Marks a change of what the entity files made without a write open.
    void MarkFiledChange() { filedChange_ = acdbNextFiledChangeMark(); }

private:
    // GetFiledFloor with the centre line's heights (null for an object without one).
    const FloorItemInfo* FiledFloor(const double* lineLow, const double* lineHigh) const;
    // Stores the pooled copy of text in the slot (null stays null; see text_pool.h).
    static void ReplaceText(const char*& slot, const char* text);

    PvBody* body_ = nullptr;
    // Pooled copies, shared with the entities of the same item (see text_pool.h).
    const char* attName_ = nullptr;
    Object::Kind kind_ = Object::Kind{};
    const char* attIndex_ = nullptr;
    Adesk::Int32 style_ = 0;
    AcGePoint3d namePos_;
    CString memo_;
    ObjectPos* pos_ = nullptr;
    Adesk::UInt32 flags_ = 0;
    CGeCutList cuts_;
    Adesk::Int32 lockState_ = 0;
    mutable std::unique_ptr<pventities::KeptPosition> keptPosition_;
    Adesk::UInt64 filedChange_ = acdbNextFiledChangeMark();
};
