#pragma once
// A connection node: its point and its node-local record with the parts it owns.
// Also the module-wide node status switch and the binding of the re-placement
// functions of the node placer.

#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"

class CNodeLocalize;
class PvSteelNode;

using RePlaceNodeOnNodeIdFn = bool (*)(AcDbObjectId nodeId, AcDbObjectId memberId);
using RePlaceNodeOnNodeFn = bool (*)(PvSteelNode* node, AcDbObjectId memberId);

class PVENTITIES_EXPORT PvSteelNode : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvSteelNode);

    // 0 turns automatic re-placement of nodes off; the placer uses 0 and 2.
    enum Status : Adesk::Int32 { kReplaceOff = 0, kReplaceOn = 2 };

    PvSteelNode();
    ~PvSteelNode() override;

    static void SetStatus(Status status);
    static Status GetStatus();
    // The re-placement functions of the node placer module when it is loaded; null
    // otherwise. They are looked up among the loaded modules, never loaded by name.
    static RePlaceNodeOnNodeIdFn GetReplaceNodeOnNodeIdPtr();
    static RePlaceNodeOnNodeFn GetReplaceNodeOnNodePtr();

    AcGePoint3d GetNodePoint() const { return point_; }
    // A point that is not finite is refused (eInvalidInput, nothing changed).
    Acad::ErrorStatus SetNodePoint(const AcGePoint3d& point);
    // The node owns the record from now on (the previous one is deleted).
    void SetNodeLocalize(CNodeLocalize* record);
    CNodeLocalize* GetNodeLocalize() const { return record_; }
    // Empties the node before it is placed again: its record (with its parts) is
    // deleted and its body rebuilt.
    void SetNullNode();

    // Member links: the node's persistent reactors.
    void AddBarReactor(const AcDbObjectId& memberId);
    AcDbObjectIdArray GetBarIdArray() const;
    // The part entities of the record (link bars, plates, bolts, bolt groups); the
    // record keeps them.
    void GetAllSubs(AcArray<PvSteelData*>& parts) const;

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // The last part of the attribute name beside the node, facing the view, when the
    // project shows names.
    bool DrawTexts(AcGiWorldDraw* draw) const;
    // The union of the parts' steel: link bars, plates of valid records and the bolts'
    // washer plates, in the mode. out is the caller's (null without parts); status gets
    // a union's failure.
    virtual bool GetAllUniteSolid(AcDb3dSolid*& out, SolidFactory::Mode mode, int* status) const;
    // Its parts gathered now, their union left to the job (see pventities::SolidJob);
    // empty for a node without parts record. The washers are made in the job; the link
    // bars' and plates' solids are their bodies', built ahead when asked for, as the
    // plates' are by BuildBodies (UnitedPlates).
    pventities::SolidJob PrepareAllUniteSolid(SolidFactory::Mode mode) const;
    // The plates that union takes (those of valid records), added to `plates`.
    void UnitedPlates(std::vector<const PvSteelData*>& plates) const;
    // The handle text of the first member record's member of that kind; "" for none.
    CString GetFatherHandle(Object::Kind kind) const;
    // Unlinks every member.
    void RemoveAllReactors();
    // A member opened for write starts a fresh change record: its closing then re-places
    // this node only for what that opening changed; its kept contact area is forgotten.
    void openedForModify(const AcDbObject* object) override;

    // The parts of one kind, appended in record order (the records keep them).
    void GetPlates(AcArray<PvSteelData*>& parts) const;
    void GetLinkbars(AcArray<PvSteelData*>& parts) const;
    void GetBoltGroups(AcArray<PvSteelData*>& parts) const;
    void GetBolts(AcArray<PvSteelData*>& parts) const;
    // Near the strips: the node itself, or any of its parts.
    using PvSteelData::IsPlaneNearby;
    virtual bool IsPlaneNearby(const AcArray<PlaneStrip>& strips);
    // The node and every part switch together.
    void SetSolidMode(SolidFactory::Mode mode) override;
    void SetIsFrame(bool frame) override;
    // The plan box of the node and its parts placed among the axes, then "_low~high"
    // of its height range.
    bool GetAxisPos(CString& text) const override;
    void list() const override;
    // The cube's and every part's extents; a failure when none gives any.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    // The parts' snap points; success whenever points were given.
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const override;
    bool GetHeightExtent(double& low, double& high) const override;
    bool IsInterSolid(AcDb3dSolid* solid) const override;
    // Copies of the parts, coloured and carrying their record's cuts; the members take
    // their records' cuts. The node and its own parts stay as they are.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
    // A copied member belongs to no node: the copy loses this node's link.
    void copied(const AcDbObject* source, const AcDbObject* copy) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }
    // Every change of what the node files outside a write open of it is marked: on the
    // entity (SteelFiledChangeMark: its record replaced, its body), and on its record,
    // whose records and parts mark their own (CNodeLocalize::FiledChangeMark), since the
    // record is changed through read opens. A class made from it is filed at every save
    // until it says otherwise.
    Adesk::UInt64 filedStateChange() const override;
    // With its record's (CNodeLocalize::ShapeChangeMark): its parts are what the node is.
    Adesk::UInt64 ShapeChangeMark() const override;

protected:
    const char* BodyOwnerName() const override { return "PvSteelNode"; }
    // A node opened for write forgets the contact areas its members keep with it.
    Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
    // Six points 20 from the node point along +X, -X, +Y, -Y, +Z and -Z.
    void GetBasePoints(AcGePoint3dArray& points) const override;

private:
    AcGePoint3d point_;
    CNodeLocalize* record_ = nullptr;
};
