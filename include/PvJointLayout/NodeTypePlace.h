#pragma once
// The node placer: one node definition turned into the items that place it on
// members again and again. It owns the member matching, the node's variables and
// geometric items, and the plate, link-bar, bolt-group and bolt placers with
// their cuts, each bound to the plane items the definition names.

#include <functional>
#include <memory>
#include <vector>

#include "PvJointLayout/MemberMatcher.h"
#include "PvJointLayout/NodeGeometry.h"
#include "PvJointLayout/NodeVariables.h"
#include "PvJointLayout_export.h"
#include "acdb/object_id.h"

class CNodeTypeDesc;
class CCutDesc;
class CPlateDesc;
class CLinkBarDesc;
class CBoltGroupDesc;
class CBoltDesc;
class CBoltPlaneDesc;
class CNodeMemberDesc;
class CNodeLocalize;
class CCutHolder;
class CLinkBarLocalize;
class CBarMember;
class PvSteelData;
class PvSteelNode;

// The part placers of a node type. Each holds its descriptor (borrowed from the
// definition) and the plane items (owned by the placer's geometry) that place it.

// One cut by a set of planes.
struct CCutPlace {
    const CCutDesc* desc = nullptr;
    std::vector<CPlanePlace*> planes;

    const CCutDesc* GetCutDesc() const { return desc; }
    int GetPlaneNum() const { return static_cast<int>(planes.size()); }
    CPlanePlace* GetPlanePlace(int index) const { return planes[index]; }
};

// A member role of the node with the cuts the node makes in it.
struct CNodeMemberPlace {
    const CNodeMemberDesc* desc = nullptr;
    std::vector<CCutPlace> cuts;

    const CNodeMemberDesc* GetMemberDesc() const { return desc; }
    int GetCutNum() const { return static_cast<int>(cuts.size()); }
    const CCutPlace* GetCut(int index) const { return &cuts[index]; }
};

struct CPlatePlace {
    const CPlateDesc* desc = nullptr;
    // Normal to the plate's length, width and thickness directions.
    CPlanePlace* planes[3] = {};
    std::vector<CCutPlace> cuts;
    // False for a plate beyond the count the node's attribute allows.
    bool valid = true;

    const CPlateDesc* GetPlateDesc() const { return desc; }
    CPlanePlace* GetPlanePlace(int slot) const { return planes[slot]; }
    bool IsValid() const { return valid; }
    void SetIsValid(bool on) { valid = on; }
    int GetCutNum() const { return static_cast<int>(cuts.size()); }
    const CCutPlace* GetCut(int index) const { return &cuts[index]; }
};

struct CLinkBarPlace {
    const CLinkBarDesc* desc = nullptr;
    std::vector<CPlanePlace*> planes;
    std::vector<CCutPlace> cuts;

    const CLinkBarDesc* GetLinkBarDesc() const { return desc; }
    int GetPlaneNum() const { return static_cast<int>(planes.size()); }
    CPlanePlace* GetPlanePlace(int index) const { return planes[index]; }
    int GetCutNum() const { return static_cast<int>(cuts.size()); }
    const CCutPlace* GetCut(int index) const { return &cuts[index]; }
};

// One plane a bolt group's bolts run through.
struct CBoltPlanePlace {
    const CBoltPlaneDesc* desc = nullptr;

    const CBoltPlaneDesc* GetBoltPlaneDesc() const { return desc; }
};

struct CBoltGroupPlace {
    const CBoltGroupDesc* desc = nullptr;
    std::vector<CBoltPlanePlace> boltPlanes;

    const CBoltGroupDesc* GetBoltGroupDesc() const { return desc; }
    int GetBoltPlaneNum() const { return static_cast<int>(boltPlanes.size()); }
    const CBoltPlanePlace* GetBoltPlanePlace(int index) const { return &boltPlanes[index]; }
};

struct CBoltPlace {
    const CBoltDesc* desc = nullptr;

    const CBoltDesc* GetBoltDesc() const { return desc; }
};

class PVJOINTLAYOUT_EXPORT CNodeTypePlace {
public:
    // How many parts the node's attribute allows for a variable item ("Num").
    using ItemCount = std::function<int(const CString& varItemName)>;

    // The placer of a definition (borrowed), or null after a message box naming
    // what is wrong with the definition.
    static std::unique_ptr<CNodeTypePlace> CreateFromDefinition(const CNodeTypeDesc* definition,
                                                                const ItemCount& count);
    // The placer of the node attribute's library definition, the allowed part
    // counts read from the attribute's variable items; null after the message
    // box "指定节点不存在" when the library holds no such definition.
    static std::unique_ptr<CNodeTypePlace> CreateNodeTypePlace(const CString& attName);
    // Destroys the placer, if any, and leaves the pointer null.
    static void DeleteNodeTypePlace(CNodeTypePlace*& placer);
    static void DeleteNodeTypePlace(std::unique_ptr<CNodeTypePlace>& placer) { placer.reset(); }
    ~CNodeTypePlace();

    CString GetAttName() const { return m_attName; }
    // 1 for the definitions under the library path 2\2\2, and after an
    // inspection (`CalGeComponent`); the placement itself does not read it.
    int GetReverseMatch() const { return m_reverseMatch; }
    void SetReverseMatch(int flag) { m_reverseMatch = flag; }

    void SetOutErrorMessage(bool on);
    bool GetOutErrorMessage() const { return m_matcher.GetOutErrorMessage(); }
    // While set, the matching ignores node ends already taken by other nodes.
    void SetShowGe(bool on) { m_matcher.SetShowGe(on); }
    bool GetShowGe() const { return m_matcher.GetShowGe(); }

    // The part placers, index for index in the order of the node record's lists;
    // indexes must lie in range.
    int GetMemberNum() const { return static_cast<int>(m_members.size()); }
    const CNodeMemberPlace* GetMember(int index) const { return &m_members[index]; }
    int GetPlateNum() const { return static_cast<int>(m_plates.size()); }
    const CPlatePlace* GetPlate(int index) const { return &m_plates[index]; }
    int GetLinkBarNum() const { return static_cast<int>(m_linkBars.size()); }
    const CLinkBarPlace* GetLinkBar(int index) const { return &m_linkBars[index]; }
    int GetBoltGroupNum() const { return static_cast<int>(m_boltGroups.size()); }
    const CBoltGroupPlace* GetBoltGroup(int index) const { return &m_boltGroups[index]; }
    int GetBoltNum() const { return static_cast<int>(m_bolts.size()); }
    const CBoltPlace* GetBolt(int index) const { return &m_bolts[index]; }

    // The first item in definition order whose descriptor bears the name
    // (exactly), or null.
    const CNodeMemberPlace* FindMemberByName(const CString& name) const;
    const CPlatePlace* FindPlateByName(const CString& name) const;
    const CLinkBarPlace* FindLinkBarByName(const CString& name) const;
    CPointPlace* FindPointByName(const CString& name) const { return m_geometry.FindPointByName(name); }
    CLinePlace* FindLineByName(const CString& name) const { return m_geometry.FindLineByName(name); }
    CPlanePlace* FindPlaneByName(const CString& name) const { return m_geometry.FindPlaneByName(name); }
    CVecPlace* FindVecByName(const CString& name) const { return m_geometry.FindVecByName(name); }
    CDistPlace* FindDistByName(const CString& name) const { return m_geometry.FindDistByName(name); }

    // The resolved value of the item of that name: false for an item not yet
    // resolved, and for a name no item bears (then, with messages on, named on
    // the command line).
    bool GetPointByName(const CString& name, AcGePoint3d& point) const {
        return m_geometry.GetPointByName(name, point);
    }
    bool GetLineByName(const CString& name, AcGeLineSeg3d& line) const { return m_geometry.GetLineByName(name, line); }
    bool GetPlaneByName(const CString& name, AcGePlane& plane) const { return m_geometry.GetPlaneByName(name, plane); }
    bool GetVecByName(const CString& name, AcGeVector3d& vec) const { return m_geometry.GetVecByName(name, vec); }
    bool GetDistByName(const CString& name, double& dist) const { return m_geometry.GetDistByName(name, dist); }

    // The node's variables as name/value pairs, and expressions over them.
    bool GetVararableValue(const CString& name, CString& value) const {
        return m_variables.GetVararableValue(name, value);
    }
    void AddVariableArray(const CStringArray& pairs) { m_variables.AddVariableArray(pairs); }
    void GetVariableArray(CStringArray& pairs) const { m_variables.GetVariableArray(pairs); }
    void SetVariableArray(const CStringArray& pairs) { m_variables.SetVariableArray(pairs); }
    bool CalValue(const CString& expression, double& value) { return m_variables.CalValue(expression, value); }

    // Before the next placement: no variable, item, role or node point of the
    // last one is left.
    bool Reset();

    // Everything a placement decides before it makes anything: the first
    // ordering of the members that fits, the node's variables and geometry, the
    // plates' dimensions and positioning planes. False, with the messages of what
    // failed, when the node cannot be placed on these members.
    bool ResolveOnMembers(const CMemberOrdering& members, const AcArray<CVarItemDesc*>& varItems);
    // The geometry of the node on these members for inspection, ends already
    // taken by other nodes ignored: the first ordering that fits is resolved, so
    // roles, node point and items agree. True also when no ordering fits (then
    // nothing is resolved); false when the resolution fails.
    bool CalGeComponent(const CMemberOrdering& members, const AcArray<CVarItemDesc*>& varItems);
    // Places a node of the attribute on the picked members: the first ordering
    // that fits, its variables and geometry, then the node with its record, the
    // members' cuts and the parts. `node` null makes a new node in model space,
    // left open for write for the caller; otherwise the given node (open for
    // write) is rebuilt in place and keeps its object id. False, with nothing in
    // the drawing changed, when the node cannot be placed on these members.
    bool PlaceNodeOnMembers(const AcArray<PvSteelData*>& members, const CString& attName, PvSteelNode*& node);
    // The same on members given by id: ids that do not open as steel entities,
    // and nodes, are left out; false when no member is left.
    bool PlaceNodeOnMembers(const AcArray<AcDbObjectId>& memberIds, const CString& attName, PvSteelNode*& node);
    // Inspection on members given by id, with the attribute's node variables.
    bool CalGeComponent(const AcArray<AcDbObjectId>& memberIds, const CString& attName);
    // After a new node is placed (status switch at 0): each member links the
    // node and rebuilds its cuts, and the current node links each member.
    bool MemberRememberNode(const AcDbObjectId& nodeId);
    // The node's members other than the one that changed rebuild their cuts
    // without moving their nodes.
    bool RefreshOtherBar(const AcDbObjectId& changedMemberId);
    // Gives each member its record of the node being built (or takes it back
    // when `clear`), since the node cannot be opened while it is being built.
    bool MemberRememberTempMem(bool clear);
    // The node the last placement built (borrowed; null after a failure).
    PvSteelNode* GetCurrentNode() const { return m_currentNode; }
    AcGePoint3d GetNodePoint() const { return m_matcher.GetNodePoint(); }

    // The ends the placed node claims: a lone column's lower end; none of an
    // end-connected member whose role does not claim its end.
    // When the node has its record, the record's member flags follow.
    void AfterPlace();
    bool IsResolved() const { return m_resolved; }
    // A new node-local record of the resolved placement, which the caller owns:
    // each member's bar, connect side, end and cuts, and the plates that can be
    // made (a plate refused for its planes or sizes leaves its record empty), and
    // the bolt groups laid out on those plates, and the single bolts.
    std::unique_ptr<CNodeLocalize> MakeRecord(const AcArray<CVarItemDesc*>& varItems);
    // The two halves of MakeRecord: the record with its member records and their
    // cuts, then the parts placed into it (plates, link bars, bolt groups, bolts,
    // each step on its own). A part that cannot be made leaves its slot empty.
    std::unique_ptr<CNodeLocalize> NewRecord();
    void PlaceParts(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems);

    CMemberMatcher& Matcher() { return m_matcher; }
    CNodeVariables& Variables() { return m_variables; }
    CNodeGeometry& Geometry() { return m_geometry; }
    // One try of every unresolved geometric item; the number that failed, their
    // names appended to `failed`. The placement itself resolves in passes.
    int LocalAllGeComponent(CString& failed) { return m_geometry.LocalAllGeComponent(failed); }
    const CPlatePlace* FindValidPlateByName(const CString& name) const;

private:
    CNodeTypePlace(const CNodeTypeDesc* definition, std::vector<const CNodeMemberDesc*> roles);
    bool Build(const ItemCount& count);
    bool PlaneOf(const CString& name, CPlanePlace*& plane) const;
    bool CutsOf(const AcArray<CCutDesc*>& descs, std::vector<CCutPlace>& cuts) const;
    bool Resolve(const AcArray<CVarItemDesc*>& varItems);
    // The section of a link bar: the size and type its variable item names, or
    // those of the member a size "_<member>_Sect" names.
    bool GetLinkBarSection(const CLinkBarPlace& bar, const AcArray<CVarItemDesc*>& varItems, CString& typeName,
                           CString& sizeName) const;
    void GenerateLinkBarVariableArray(const AcArray<CVarItemDesc*>& varItems);
    // Each member's cuts of the definition into its record.
    void CutMembers(CNodeLocalize& record);
    void PlacePlate(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems);
    void PlaceLinkBar(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems);
    // Each cut with planes becomes one list of planes in the record.
    static void RecordCuts(const std::vector<CCutPlace>& cuts, CCutHolder& holder);
    void PlaceBoltGroup(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems);
    void PlaceBolt(CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems);
    int PlateIndexByName(const CString& name) const;
    int LinkBarIndexByName(const CString& name) const;
    // Where a bolt group's bolts go on its father, in the world; false (no
    // group) when the father cannot carry them.
    bool BoltPositions(const CBoltGroupDesc& desc, const CNodeLocalize& record, const AcArray<CVarItemDesc*>& varItems,
                       double dh, int count, std::vector<AcGePoint3d>& world);
    // Rows on a length x width rectangle centred at `origin`, length along `x`.
    void BoltsOnRectangle(double length, double width, const AcGePoint3d& origin, const AcGeVector3d& x,
                          const AcGeVector3d& y, const CBoltGroupDesc& desc, double dh, int count,
                          std::vector<AcGePoint3d>& world) const;
    bool BoltsOnMemberFace(const CMemberRole& role, const CBoltGroupDesc& desc, double dh, int count,
                           std::vector<AcGePoint3d>& world) const;
    bool BoltsOnLinkBar(const CLinkBarPlace& bar, const CLinkBarLocalize& record, const CBoltGroupDesc& desc,
                        const AcArray<CVarItemDesc*>& varItems, double dh, int count, std::vector<AcGePoint3d>& world);
    bool CheckPlacePlate();
    bool BuildNode(const CString& attName, PvSteelNode*& node, const AcArray<CVarItemDesc*>& varItems);
    // The members as matching sees them, kept by the placer for the roles.
    CMemberOrdering MatchViewsOf(const AcArray<PvSteelData*>& members);
    // The record of the node being built or last built: its node's record.
    CNodeLocalize* BoundRecord() const;
    AcArray<AcDbObjectId> RecordMemberIds() const;

    const CNodeTypeDesc* m_definition;
    CNodeVariables m_variables;
    CMemberMatcher m_matcher;
    CNodeGeometry m_geometry;
    std::vector<CNodeMemberPlace> m_members;
    std::vector<CPlatePlace> m_plates;
    std::vector<CLinkBarPlace> m_linkBars;
    std::vector<CBoltGroupPlace> m_boltGroups;
    std::vector<CBoltPlace> m_bolts;
    bool m_resolved = false;
    CString m_attName;
    int m_reverseMatch = 0;
    // The members of the last placement as matching sees them; the roles point
    // into it.
    std::vector<std::unique_ptr<CBarMember>> m_barMembers;
    PvSteelNode* m_currentNode = nullptr;
};
