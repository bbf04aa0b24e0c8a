/*
 * Turns a node definition into a placer that can be matched, resolved and recorded. Build runs
 * once on creation: it loads points, lines, planes, vectors and distances into the geometry, then
 * links members, plates, link bars and cuts to those planes by name, so the planes have to be
 * there first. A missing plane or a failed list abandons the whole placer. The part lists stay
 * fixed after that, and their order gives the slot numbers in the node's record. Reset clears the
 * geometry, matched roles and variables between placements but keeps the part lists.
 */
#include "PvJointLayout/NodeTypePlace.h"

#include <map>

#include "PvJointLayout/BarMember.h"

#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "PvJointSchema/BoltPlaneDesc.h"
#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/DistDesc.h"
#include "PvJointSchema/LineDesc.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "PvJointSchema/PointDesc.h"
#include "PvJointSchema/VecDesc.h"
#include "UsageTally/UsageTally.h"
#include "mfc/app.h"

namespace {

// Counts the parts of each variable item: whether one more is allowed.
class ItemCounter {
public:
    // Only a reference to the count function is kept, so the function has to outlive the counter.
    explicit ItemCounter(const CNodeTypePlace::ItemCount& count) : m_count(count) {}
    // Tells whether the item still has room, without using any up. With a count of 2, the first
    // and second parts are allowed and the third is not.
    bool Allows(const CString& itemName) const {
        const auto seen = m_seen.find(itemName.str());
        return (seen == m_seen.end() ? 0 : seen->second) < m_count(itemName);
    }
    // Kept apart from Allows because the callers differ: every plate with an item is counted, but
    // only those bolts that were allowed.
    void Count(const CString& itemName) { ++m_seen[itemName.str()]; }

private:
    const CNodeTypePlace::ItemCount& m_count;
    std::map<std::string, int> m_seen;
};

}  // namespace

CNodeTypePlace::CNodeTypePlace(const CNodeTypeDesc* definition, std::vector<const CNodeMemberDesc*> roles)
    : m_definition(definition), m_matcher(std::move(roles), m_variables), m_geometry(m_matcher, m_variables) {}

CNodeTypePlace::~CNodeTypePlace() = default;

// Also clears the caller's pointer, so a second call with it does nothing.
void CNodeTypePlace::DeleteNodeTypePlace(CNodeTypePlace*& placer) {
    delete placer;
    placer = nullptr;
}

// Gives a complete placer or null. When Build fails, the unique_ptr destroys the half-built one.
std::unique_ptr<CNodeTypePlace> CNodeTypePlace::CreateFromDefinition(const CNodeTypeDesc* definition,
                                                                     const ItemCount& count) {
    UsageTally scope("4.11\t布置节点\tCNodeTypePlace::CreateNodeTypePlace");
    if (definition == nullptr) return nullptr;
    AcArray<CNodeMemberDesc*> members;
    if (!definition->GetMemberDescArray(members)) return nullptr;
    std::vector<const CNodeMemberDesc*> roles(members.begin(), members.end());
    std::unique_ptr<CNodeTypePlace> placer(new CNodeTypePlace(definition, std::move(roles)));
    if (!placer->Build(count)) return nullptr;
    return placer;
}

// Looks a plane up in the geometry and tells the user when the name is unknown. The result points
// at the geometry's own plane placer, so it shows later resolutions too.
bool CNodeTypePlace::PlaneOf(const CString& name, CPlanePlace*& plane) const {
    plane = m_geometry.FindPlaneByName(name);
    if (plane == nullptr) AfxMessageBox(CString("面不存在 ") + name);
    return plane != nullptr;
}

// Links each cut description to its planes. A cut without planes or with an unknown plane ends the
// work with false, and cuts already added stay in the vector; Build then gives up as a whole.
bool CNodeTypePlace::CutsOf(const AcArray<CCutDesc*>& descs, std::vector<CCutPlace>& cuts) const {
    for (const CCutDesc* desc : descs) {
        CCutPlace cut{desc, {}};
        CStringArray names;
        desc->GetPlaneNames(names);
        if (names.IsEmpty()) {
            AfxMessageBox("切割平面个数应大于等于1");
            return false;
        }
        for (INT_PTR i = 0; i < names.GetSize(); ++i) {
            CPlanePlace* plane = nullptr;
            if (!PlaneOf(names[i], plane)) return false;
            cut.planes.push_back(plane);
        }
        cuts.push_back(cut);
    }
    return true;
}

// Fills the placer from the definition. The geometry has to be complete before the parts, since
// their planes are found by name. A false result leaves the lists partly filled, and
// CreateFromDefinition discards the placer.
bool CNodeTypePlace::Build(const ItemCount& count) {
    const CNodeTypeDesc& def = *m_definition;
    AcArray<CPointDesc*> points;
    AcArray<CLineDesc*> lines;
    AcArray<CPlaneDesc*> planes;
    AcArray<CVecDesc*> vecs;
    AcArray<CDistDesc*> dists;
    def.GetPointDescArray(points);
    def.GetLineDescArray(lines);
    def.GetPlaneDescArray(planes);
    def.GetVecDescArray(vecs);
    def.GetDistDescArray(dists);
    for (const CPointDesc* d : points) m_geometry.AddPoint(d);
    for (const CLineDesc* d : lines) m_geometry.AddLine(d);
    for (const CPlaneDesc* d : planes) m_geometry.AddPlane(d);
    for (const CVecDesc* d : vecs) m_geometry.AddVec(d);
    for (const CDistDesc* d : dists) m_geometry.AddDist(d);
    m_geometry.Reset();

    // One entry per role in role order, even for a member without cuts, so that an index serves
    // both lists.
    for (int i = 0; i < m_matcher.GetMemberNum(); ++i) {
        AcArray<CCutDesc*> cuts;
        CNodeMemberPlace& member = m_members.emplace_back();
        member.desc = m_matcher.GetRole(i).desc;
        if (!member.desc->GetCutDescArray(cuts) || !CutsOf(cuts, member.cuts)) return false;
    }

    AcArray<CPlateDesc*> plates;
    if (!def.GetPlateDescArray(plates)) return false;
    ItemCounter plateCounter(count);
    for (const CPlateDesc* desc : plates) {
        CPlatePlace plate;
        plate.desc = desc;
        const CString item = desc->GetVarItemName();
        // A plate without an item is not counted and keeps its default validity.
        if (!item.IsEmpty()) {
            // Asked before counting, so the plate does not count against itself. With a count of
            // 2, three plates of one item get true, true and false; the third stays in the list
            // and is only marked.
            plate.valid = plateCounter.Allows(item);
            plateCounter.Count(item);
        }
        CStringArray names;
        if (!desc->GetPlaneNames(names)) {
            AfxMessageBox("板的定位平面数应等于3");
            return false;
        }
        // Relies on GetPlaneNames having returned false unless there are three names. The slot
        // order is kept, and PlacePlate passes the planes on in that order.
        for (int slot = 0; slot < 3; ++slot) {
            if (!PlaneOf(names[slot], plate.planes[slot])) return false;
        }
        AcArray<CCutDesc*> cuts;
        if (!desc->GetCutDescArray(cuts) || !CutsOf(cuts, plate.cuts)) return false;
        m_plates.push_back(plate);
    }

    AcArray<CLinkBarDesc*> linkBars;
    if (!def.GetLinkBarDescArray(linkBars)) return false;
    for (const CLinkBarDesc* desc : linkBars) {
        CLinkBarPlace bar{desc, {}, {}};
        // The braced list fixes the order of the three attach planes, which PlaceLinkBar depends
        // on.
        for (const CString& name : {desc->GetAttachPlane1(), desc->GetAttachPlane2(), desc->GetAttachPlane3()}) {
            CPlanePlace* plane = nullptr;
            if (!PlaneOf(name, plane)) return false;
            bar.planes.push_back(plane);
        }
        AcArray<CCutDesc*> cuts;
        if (!desc->GetCutDescArray(cuts) || !CutsOf(cuts, bar.cuts)) return false;
        m_linkBars.push_back(bar);
    }

    AcArray<CBoltGroupDesc*> groups;
    AcArray<CBoltDesc*> bolts;
    if (!def.GetBoltGroupDescArray(groups) || !def.GetBoltDescArray(bolts)) return false;
    for (const CBoltGroupDesc* desc : groups) {
        // The reference points into the vector and is used only until the next group is added,
        // which may move the entries.
        CBoltGroupPlace& group = m_boltGroups.emplace_back();
        group.desc = desc;
        AcArray<CBoltPlaneDesc*> boltPlanes;
        desc->GetBoltPlaneDescArray(boltPlanes);
        for (const CBoltPlaneDesc* plane : boltPlanes) group.boltPlanes.push_back({plane});
    }
    // A bolt beyond the count its item allows is not made at all.
    ItemCounter boltCounter(count);
    // Bolts without an item are not limited. Because refused bolts are left out, an index into
    // m_bolts can differ from the bolt's place in the definition.
    for (const CBoltDesc* desc : bolts) {
        const CString item = desc->GetVarItemName();
        if (!item.IsEmpty()) {
            if (!boltCounter.Allows(item)) continue;
            boltCounter.Count(item);
        }
        m_bolts.push_back({desc});
    }
    return true;
}

// The matcher and the geometry each report their own errors, so both have to be switched together.
void CNodeTypePlace::SetOutErrorMessage(bool on) {
    m_matcher.SetOutErrorMessage(on);
    m_geometry.SetOutErrorMessage(on);
}

// Readies the placer for another placement: the geometry is reset, the roles are cleared and the
// variables are dropped. The parts and their plane links stay as Build made them.
bool CNodeTypePlace::Reset() {
    UsageTally scope("4.11\t布置节点\tCNodeTypePlace::Reset");
    {
        UsageTally ge("4.11\t布置节点\tCNodeTypePlace::ResetGe");
        m_geometry.Reset();
        m_matcher.ClearRoles();
    }
    UsageTally variables("4.11\t布置节点\tCNodeTypePlace::ResetVariable");
    m_variables.Reset();
    return true;
}

namespace {
// The first part placer of the name whose other conditions hold, or null.
template <class Place, class Condition>
const Place* FirstNamed(const std::vector<Place>& places, const CString& name, Condition condition) {
    // The first match in definition order wins. The pointer leads into the vector and lasts only
    // while that vector is not changed.
    for (const Place& place : places) {
        if (place.desc->GetName() == name && condition(place)) return &place;
    }
    return nullptr;
}
// Accepts any part, for the searches that go by name alone.
constexpr auto kAny = [](const auto&) { return true; };
}  // namespace

const CNodeMemberPlace* CNodeTypePlace::FindMemberByName(const CString& name) const {
    return FirstNamed(m_members, name, kAny);
}

// Finds plates that are not valid as well; FindValidPlateByName leaves those out.
const CPlatePlace* CNodeTypePlace::FindPlateByName(const CString& name) const {
    return FirstNamed(m_plates, name, kAny);
}

const CLinkBarPlace* CNodeTypePlace::FindLinkBarByName(const CString& name) const {
    return FirstNamed(m_linkBars, name, kAny);
}

// Passes over plates that are not valid, so a valid plate is found even when one of the same name
// that is not valid comes before it.
const CPlatePlace* CNodeTypePlace::FindValidPlateByName(const CString& name) const {
    return FirstNamed(m_plates, name, [](const CPlatePlace& plate) { return plate.valid; });
}
