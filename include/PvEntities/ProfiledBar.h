#pragma once
// A member bar of a section: column, beam, brace, purlin, strut, tie or link bar.
// Its section, link-bar data and node links; geometry comes with its body.

#include "PvEntities/SteelData.h"
#include "PvProfiles/SectionId.h"

class AcDbLine;
class AcDbRegion;
class AcGeTol;
class PvBarBody;
class CMemberLocalize;
class PvSteelSec;

class PVENTITIES_EXPORT PvProfiledBar : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvProfiledBar);

    PvProfiledBar() = default;

    const PvSectionID& GetSectionID() const { return fields_.section; }
    // Sets the section; the body follows its kind (uniform or tapered) and rebuilds.
    void SetSectionID(const PvSectionID& id);
    // The section of that type and size name; 0 (nothing changed) when there is none.
    int SetSectionIDByName(const CString& typeName, const CString& sizeName);
    // The catalogue's section of the bar; null when the catalogue has none.
    const PvSteelSec* GetSteelSec() const;

    // Section position on the path (index 0 to 8, offsets, angle in degrees).
    int SetInsPtInfo(short index, const double& x, const double& y, const double& angle);
    int GetInsPtInfo(short& index, double& x, double& y, double& angle) const;

    // Geometry of the body; new objects belong to the caller.
    AcDbCurve* GetSecMidCurve() const;
    AcDbLine* GetBaseCurve() const;
    bool GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const;
    bool GetSolidOfSecSide(int side, int offset, AcDb3dSolid*& solid, const int* mode) const;
    bool GetRegionOfSecSide(int side, int offset, AcDbRegion*& region, const int* mode) const;
    bool GetProfiledLine(int vertex, AcDbLine& line) const;
    bool GetProfileArea(double& area, bool withCuts) const;
    AcDb3dSolid* GetOffsetSolid(double offset, int mode, int* status) const;
    bool CalLength(double& length, int mode) const;
    AcDbHandle GetNodeHandle() const { return fields_.node; }
    void SetNodeHandle(const AcDbHandle& handle);
    Adesk::Int32 GetLinkBarMaterial() const { return fields_.linkMaterial; }
    CString GetLinkBarMaterialName() const { return fields_.linkMaterialName; }
    void SetLinkBarMaterial(Adesk::Int32 material, const CString& name);
    bool IsLinkBar() const { return fields_.linkBar != 0; }
    void SetLinkBar(bool linkBar);
    // A link bar of `length` whose section edge between sides A and B lies on the
    // line where p1 and p2 meet, side A against p1, centred where that line
    // crosses p3. False when the planes do not meet or the sides are missing.
    bool SetAttachToThreePlane(int sideA, int sideB, const AcGePlane& p1, const AcGePlane& p2, const AcGePlane& p3,
                               double length, const AcGeTol& tol);

    // True when the last opening for write changed what the nodes on this bar stand
    // on: its solid (geometry, placement, section) or its section insertion.
    bool IsLastChangeAffectNode() const;
    void SetNullLastFlag();
    // Links the bar to a node (once); false for an invalid id.
    bool AddMemberLocalize(const AcDbObjectId& nodeId);
    // Unlinks a node and marks the cuts changed without re-placing nodes.
    bool RemoveMemberLocalize(const AcDbObjectId& nodeId);
    // The cuts changed: rebuild; false also keeps the nodes where they are.
    void SetCutChangeFlag(bool moveNodes);
    // Erasing a bar erases the nodes it belongs to.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // A copied node never stands beside its source: the copy is erased.
    void copied(const AcDbObject* source, const AcDbObject* copy) override;
    // The ids of the bar's nodes: its persistent reactors, in their order.
    AcDbObjectIdArray GetNodeIdArray() const;
    // The bar's record in a node being built, which cannot be opened meanwhile;
    // set and cleared by the node placer while the bar is open for read, never
    // filed.
    void SetTempMemLocalize(const CMemberLocalize* record) const { tempMember_ = record; }
    const CMemberLocalize* GetTempMemLocalize() const { return tempMember_; }

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The base line's and centre line's points when they are shown, then the body's.
    // Success whenever points were given.
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // A bar whose section left the catalogue still reads its whole record and keeps its
    // filed solid; the missing section is reported.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The bar's own filed fields.
    struct Fields {
        PvSectionID section;
        AcDbHandle node;
        Adesk::Int32 linkMaterial = 1;
        CString linkMaterialName;
        Adesk::Int32 linkBar = 0;
        void Write(AcDbDwgFiler* filer) const;
        Acad::ErrorStatus Read(AcDbDwgFiler* filer);
    };

protected:
    const char* BodyOwnerName() const override { return "PvProfiledBar"; }
    // Gives the bar the body class its section kind asks for, keeping a fitting one.
    void FitBodyToSection();
    const PvBarBody* BarBody() const;
    // A new line placement from start to end, inserted at the section's point 8.
    void PlaceAlongLine(const AcGePoint3d& start, const AcGePoint3d& end);

private:
    Fields fields_;
    mutable const CMemberLocalize* tempMember_ = nullptr;
};
