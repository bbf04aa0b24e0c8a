#pragma once
// A member bar of a section: column, beam, brace, purlin, strut, tie or link bar.
// Its section, link-bar data and node links; geometry comes with its body.

#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "PvProfiles/SectionId.h"
#include "SteelSystem.h"
#include "mfc/arrays.h"

class AcDbLine;
class AcDbRegion;
class AcDbText;
class AcGeTol;
class CLinkBarLocalize;
class CMemberLocalize;
class CNodeLocalize;
enum ProfilePosState : Adesk::UInt16;
class PvBarBody;
struct PathStation;
class PvSteelSec;

class PVENTITIES_EXPORT PvProfiledBar : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvProfiledBar);

    PvProfiledBar() = default;

    const PvSectionID& GetSectionID() const { return fields_.section; }
    // 0 when the bar has no section; otherwise out := its section, 1.
    int GetSectionID(PvSectionID& out) const;
    // Sets the section; the body follows its kind (uniform or tapered) and rebuilds.
    void SetSectionID(const PvSectionID& id);
    // The section of that type and size name; 0 (nothing changed) when there is none.
    int SetSectionIDByName(const CString& typeName, const CString& sizeName);
    // The catalogue's section of the bar; null when the catalogue has none.
    const PvSteelSec* GetSteelSec() const;
    // The catalogue's section that the component's attributes (section type and size)
    // name; null when the catalogue has none.
    static const PvSteelSec* SectionOfComponent(const CString& attName);

    // Whether the bar is its section swept along its whole path: always along a line (or
    // without a path); along an arc or a polyline not with a tapered section, whose
    // pieces run straight, nor with one the curve is too tight for (no solid is made),
    // nor with one set past the arc's centre (its centroid follows no curve beside it).
    bool SweepsAlongItsPath() const;
    // The same were the bar given that section, the bar left as it is.
    bool SweepsAlongItsPathWith(const PvSectionID& section) const;

    // Sets the name, then the section the name's attributes give (with its body).
    // 0, after a message, when the catalogue has no such section (the name stays) or
    // when that section cannot be swept along the bar's arc or polyline (the bar keeps
    // its name and section).
    int SetAttName(const char* name) override;
    // Takes the section the attributes name again and rebuilds. A bar along an arc or a
    // polyline keeps its section when the one named cannot be swept along it: the
    // commands that change a component refuse that change, and a calculation names
    // such a bar.
    bool Update() override;
    // The section's type: -1 (with a message) without section or type.
    int GetSecType() const;
    // A bar's section turns with its placement only: its own rotation is always 0.
    void GetSectRotateAngle(double& angle) const { angle = 0; }
    // The coating thickness of the attributes ("TucengThick"); 0 and false without.
    bool GetTucengThick(double& thick) const;
    // The section's parameters as name, value, ... with names "_<n>m_<name>"; a new
    // array the caller deletes. False without section.
    bool GetVariableArray(CStringArray*& out, int n) const;
    // The union of the thin solids of every side of the section outline; the caller's.
    AcDb3dSolid* GetFaceSolidUnite(SolidFactory::Mode mode, int* status) const;
    // Its kernel work with its inputs read now (see pventities::SolidJob); empty
    // without a section outline or a body.
    pventities::SolidJob PrepareFaceSolidUnite(SolidFactory::Mode mode) const;
    // The web trapezoid of a tapered H section: its far and near widths along the
    // section plane's normal, its length along the bar and the web face's area.
    bool CalFubanLadder(double& farWidth, double& nearWidth, double& length, double& area,
                        SolidFactory::Mode mode) const;
    // Unit directions of the positioning and centre lines: (0,0,1) and false without
    // line; unchanged (true) for a curve other than a line.
    bool GetBaseCurveVec(AcGeVector3d& v) const;
    bool GetSecMidCurveVec(AcGeVector3d& v) const;
    // Places a link bar of the length where p1 and p2 meet, centred on p3, with the
    // section edge of sides A and B on that line and side A facing p1; false (nothing
    // changed) for planes or a length that are not finite.
    bool SetAttachToThreePlane(int sideA, int sideB, const AcGePlane& p1, const AcGePlane& p2, const AcGePlane& p3,
                               double length, const AcGeTol& tol);

    // Texts: how many of the name, size, material and type options are on, and text
    // number index of count laid out around the origin of the text frame (x along
    // the bar); a new text the caller deletes.
    static int GetTextNum();
    AcDbText* GetText(int index, int count, const CString& text) const;
    // Draws the shown texts above and below the middle of the centre line, reading
    // left to right in the current view. False without centre line.
    bool DrawTexts(AcGiWorldDraw* draw) const;
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // The grid position of the bar, then "_<low>~<high>" of its solid.
    bool GetAxisPos(CString& text) const override;
    // The same from the given centre curve (false for none).
    bool GetAxisPos(const AcDbCurve* mid, CString& text) const;

    // The placement's state bits (0 without placement), and toggling them.
    Adesk::UInt16 GetPosState() const;
    bool AdjustEntityPos(ProfilePosState& state);

    // Node records. By index into the node list or by node id: the node's record and
    // this bar's member record in it, null when the node does not open or has none.
    int GetLocalizeNum() const;
    CNodeLocalize* GetNodeLocalize(int index) const;
    CNodeLocalize* GetNodeLocalize(const AcDbObjectId& nodeId) const;
    CMemberLocalize* GetMemberLocalize(int index) const;
    CMemberLocalize* GetMemberLocalize(const AcDbObjectId& nodeId) const;
    // A link bar's node record: that of the node its handle names, or the record of
    // the node being built while that node cannot be opened.
    CNodeLocalize* GetNodeLocalize() const;
    CLinkBarLocalize* GetLinkBarLocalize() const;
    // Stores the node's handle; an invalid id stores the null handle (false).
    bool SetNodeId(const AcDbObjectId& nodeId);
    void SetIsLinkBar(bool linkBar) { SetLinkBar(linkBar); }
    // Records of a node not yet in the drawing, not owned.
    void SetTempNodeLocalize(CNodeLocalize* record) { tempNode_ = record; }
    CNodeLocalize* GetTempNodeLocalize() const { return tempNode_; }
    void SetTempMemLocalize(CMemberLocalize* record) { tempMember_ = record; }
    CMemberLocalize* GetTempMemLocalize() const { return tempMember_; }

    // Section position on the path (index 0 to 8, offsets, angle in degrees); 0 for an
    // index outside 0 to 8 or a value that is not finite (nothing changed). Get gives
    // back the values Set was given.
    int SetInsPtInfo(short index, const double& x, const double& y, const double& angle);
    int GetInsPtInfo(short& index, double& x, double& y, double& angle) const;

    // Geometry of the body; new objects belong to the caller.
    AcDbCurve* GetSecMidCurve() const;
    // The curve the section's centroid follows in the world along an arc or a polyline
    // (PvBarBody::SweptCurveInWorld): where the bar's texts stand and what its grid
    // position, floor and height range are read along. Null for a straight bar, whose
    // centre line is GetSecMidCurve, and for a bar not swept along its path.
    AcDbCurve* GetSweptCentreCurve() const;
    // The curve a point of the section (the catalogue's coordinates) follows in the world
    // along an arc or a polyline (PvBarBody::CurveOfSectionPoint): the line of a face
    // along a curved bar. Null for a straight bar, and when the curve cannot be had.
    AcDbCurve* GetCurveOfSectionPoint(const AcGePoint3d& point) const;
    // The same into the caller's line, nothing allocated (PvBarBody::SecMidLine).
    bool GetSecMidLine(AcDbLine& line) const;
    // Where the bar stands at the point of its path nearest `point` (PvBarBody::StationNear):
    // the motion from the start that GetSecMidCurve and GetPlaneOfSecSide are placed at.
    bool GetStationNear(const AcGePoint3d& point, PathStation& station) const;
    // Whether the path is an arc or a polyline that the section is swept along: the bar
    // is a curve, and stands differently at each point of it.
    bool IsSweptAlongCurve() const;
    AcDbLine* GetBaseCurve() const;
    // The bar's own centre curve: GetSweptCentreCurve where there is one, else
    // GetSecMidCurve. Its texts, grid position and grips stand on it.
    AcDbCurve* GetCentreCurve() const;
    bool GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const;
    bool GetSolidOfSecSide(int side, int offset, AcDb3dSolid*& solid, const SolidFactory::Mode* mode) const;
    bool GetRegionOfSecSide(int side, int offset, AcDbRegion*& region, const SolidFactory::Mode* mode) const;
    bool GetProfiledLine(int vertex, AcDbLine& line) const;
    bool GetProfileArea(double& area, bool withCuts) const;
    AcDb3dSolid* GetOffsetSolid(double offset, SolidFactory::Mode mode, int* status) const;
    // Its kernel work with its inputs read now; empty when the bar has no skin.
    pventities::SolidJob PrepareOffsetSkin(double offset, SolidFactory::Mode mode) const;
    // The extent of the solid in the mode along the bar, measured once for each change.
    bool CalLength(double& length, SolidFactory::Mode mode) const;
    // The same figure from the placement alone, for a straight bar no cut reaches; false
    // for other bars.
    bool UncutStraightLength(double& length) const;
    AcDbHandle GetNodeHandle() const { return fields_.node; }
    void SetNodeHandle(const AcDbHandle& handle);
    Adesk::Int32 GetLinkBarMaterial() const { return fields_.linkMaterial; }
    void SetLinkBarMaterial(Adesk::Int32 material, const CString& name);
    // The link-bar material and its name one at a time.
    void SetLinkBarMaterial(SteelSystem::Material material) { SetLinkBarMaterial(material, GetLinkBarMatName()); }
    CString GetLinkBarMatName() const { return fields_.linkMaterialName; }
    void SetLinkBarMatName(const CString& name) { SetLinkBarMaterial(GetLinkBarMaterial(), name); }
    bool IsLinkBar() const { return fields_.linkBar != 0; }
    void SetLinkBar(bool linkBar);

    // True when the last opening for write changed what the nodes on this bar stand
    // on: its solid (geometry, placement, section) or its section insertion.
    bool IsLastChangeAffectNode() const;
    void SetNullLastFlag();
    // Links the bar to a node (once); false for an invalid id.
    bool AddMemberLocalize(const AcDbObjectId& nodeId);
    // Unlinks a node and marks the cuts changed without re-placing nodes.
    bool RemoveMemberLocalize(const AcDbObjectId& nodeId);
    // Unlinks the node at that index of the node list (none for an invalid index).
    void RemoveMemberLocalize(int index);
    // The cuts changed: rebuild; false also keeps the nodes where they are.
    void SetCutChangeFlag(bool moveNodes);
    // Erasing a bar erases the nodes it belongs to.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // A copied node never stands beside its source: the copy is erased.
    void copied(const AcDbObject* source, const AcDbObject* copy) override;
    // The ids of the bar's nodes: its persistent reactors, in their order.
    AcDbObjectIdArray GetNodeIdArray() const;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The ends of the centre curve.
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const override;
    using PvSteelData::getGripPoints;
    void list() const override;
    // The base line's and centre line's points when they are shown, then the body's.
    // Success whenever points were given.
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // A save writes a bar's kept record again while it held: every change of what a bar
    // files needs a write open of it or is marked (SteelFiledChangeMark). A class made
    // from the bar answers for itself (the largest mark unless it says otherwise).
    Adesk::UInt64 filedStateChange() const override;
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
    // The ends of the centre curve, nothing without one.
    void GetBasePoints(AcGePoint3dArray& points) const override;
    bool GetCentreLineHeights(double& low, double& high) const override;
    // The lowest point of the line the bar's steel is set along in the world: its path
    // carried by the section's offsets and turn (PvBarBody::InsertionCurveInWorld).
    bool GetFootHeight(double& foot) const override;
    // Points along the curve the section's centroid is swept on (none for a straight bar).
    void GetPointsBetweenVertices(AcGePoint3dArray& points) const override;

private:
    enum class SectionTaken { kTaken, kNoSection, kNotSwept };
    // Takes the section the attributes name, unless it is missing or cannot be swept
    // along the bar's path (the bar then keeps its own).
    SectionTaken TakeNamedSection();
    // SweepsAlongItsPathWith; without `tried`, a uniform section is taken to sweep
    // (only the kinds are compared), for a caller that tries it on the bar itself.
    bool SweepsAlongItsPathWith(const PvSectionID& section, bool tried) const;

    // A solid read from an older program's record along an arc or a polyline is built
    // again at first need (see PvSolidBody::ReadFromOlderRecord).
    void SweepOlderCurvedSolidAgain();

    Fields fields_;
    CNodeLocalize* tempNode_ = nullptr;
    CMemberLocalize* tempMember_ = nullptr;
};
