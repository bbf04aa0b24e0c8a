// The geometric items of a node and the lookups the items make.

#include "PvJointLayout/NodeGeometry.h"
#include "PvJointLayout/NodeVariables.h"
#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "acrx/acut.h"

namespace {

// Linear search in the order the items were added, so the first of several equal names wins. Items
// without a description are skipped. The pointer is borrowed from the owning list.
template <class Item>
Item* FindByName(const std::vector<std::unique_ptr<Item>>& items, const CString& name) {
    for (const auto& item : items) {
        if (item->GetBaseDesc() != nullptr && item->GetBaseDesc()->GetName() == name) return item.get();
    }
    return nullptr;
}

// Resets each item before queueing it, so a new run does not start from results of the last one.
template <class Item>
void AppendPending(const std::vector<std::unique_ptr<Item>>& items, std::vector<CGeBasePlace*>& pending) {
    for (const auto& item : items) {
        item->Reset();
        pending.push_back(item.get());
    }
}

}  // namespace

CNodeGeometry::CNodeGeometry(CMemberMatcher& matcher, CNodeVariables& variables)
    : m_matcher(matcher), m_variables(variables) {}

// Destroying the unique_ptr lists needs the complete item types, which are known here.
CNodeGeometry::~CNodeGeometry() = default;

// Adding only stores the item; it enters `m_pending` at the next Reset.
void CNodeGeometry::AddPoint(const CPointDesc* desc) { m_points.push_back(std::make_unique<CPointPlace>(desc)); }
void CNodeGeometry::AddLine(const CLineDesc* desc) { m_lines.push_back(std::make_unique<CLinePlace>(desc)); }
void CNodeGeometry::AddPlane(const CPlaneDesc* desc) { m_planes.push_back(std::make_unique<CPlanePlace>(desc)); }
void CNodeGeometry::AddVec(const CVecDesc* desc) { m_vecs.push_back(std::make_unique<CVecPlace>(desc)); }
void CNodeGeometry::AddDist(const CDistDesc* desc) { m_dists.push_back(std::make_unique<CDistPlace>(desc)); }

// Rebuilds the queue from nothing, in the fixed order points, lines, planes, vectors, distances.
// The queue holds plain pointers into the owning lists; they stay valid when a list grows, because
// the items themselves do not move.
void CNodeGeometry::Reset() {
    m_pending.clear();
    AppendPending(m_points, m_pending);
    AppendPending(m_lines, m_pending);
    AppendPending(m_planes, m_pending);
    AppendPending(m_vecs, m_pending);
    AppendPending(m_dists, m_pending);
}

CPointPlace* CNodeGeometry::FindPointByName(const CString& name) const { return FindByName(m_points, name); }
CLinePlace* CNodeGeometry::FindLineByName(const CString& name) const { return FindByName(m_lines, name); }
CPlanePlace* CNodeGeometry::FindPlaneByName(const CString& name) const { return FindByName(m_planes, name); }
CVecPlace* CNodeGeometry::FindVecByName(const CString& name) const { return FindByName(m_vecs, name); }
CDistPlace* CNodeGeometry::FindDistByName(const CString& name) const { return FindByName(m_dists, name); }

namespace {
// Found and resolved: the value; found but not resolved: false silently; not
// found: the message (while messages are on).
template <class Item, class Value>
bool ValueOf(const Item* item, Value (Item::*get)() const, Value& value, bool messages, const char* missing,
             const CString& name) {
    // Both failures return false and leave `value` untouched; only the printed message tells a
    // missing name from an item not yet resolved.
    if (item == nullptr) {
        if (messages) acutPrintf("%s%s", missing, name.GetString());
        return false;
    }
    if (!item->IsLocalized()) return false;
    value = (item->*get)();
    return true;
}
}  // namespace

// This and the four getters below differ only in the list searched, the accessor passed and the
// message text.
bool CNodeGeometry::GetPointByName(const CString& name, AcGePoint3d& point) const {
    return ValueOf(FindPointByName(name), &CPointPlace::GetRealPoint, point, m_messages, "点不存在 ", name);
}

bool CNodeGeometry::GetLineByName(const CString& name, AcGeLineSeg3d& line) const {
    return ValueOf(FindLineByName(name), &CLinePlace::GetRealLine, line, m_messages, "线不存在 ", name);
}

bool CNodeGeometry::GetPlaneByName(const CString& name, AcGePlane& plane) const {
    return ValueOf(FindPlaneByName(name), &CPlanePlace::GetRealPlane, plane, m_messages, "平面不存在 ", name);
}

bool CNodeGeometry::GetVecByName(const CString& name, AcGeVector3d& vec) const {
    return ValueOf(FindVecByName(name), &CVecPlace::GetRealVec, vec, m_messages, "向量不存在 ", name);
}

bool CNodeGeometry::GetDistByName(const CString& name, double& dist) const {
    return ValueOf(FindDistByName(name), &CDistPlace::GetRealDist, dist, m_messages, "距离不存在 ", name);
}

// Returns the address of the matcher's own role, not a copy. GetPlaneOfRelSecSide relies on this
// identity.
const CMemberRole* CNodeGeometry::FindMemberByName(const CString& name) const {
    for (int i = 0; i < m_matcher.GetMemberNum(); ++i) {
        const CMemberRole& role = m_matcher.GetRole(i);
        if (role.desc != nullptr && role.desc->GetName() == name) return &role;
    }
    return nullptr;
}

// The matcher works by index, so the index is recovered from the role.
bool CNodeGeometry::GetPlaneOfRelSecSide(const CMemberRole& role, int offset, AcGePlane& plane) const {
    for (int i = 0; i < m_matcher.GetMemberNum(); ++i) {
        // Compares addresses, not names: a copied role matches nothing and gives false.
        if (&m_matcher.GetRole(i) == &role) return m_matcher.GetPlaneOfRelSecSide(i, offset, plane);
    }
    return false;
}

bool CNodeGeometry::CalValue(const CString& expression, double& value) {
    // Expressions are evaluated against the node's variables, so what AddVariableArray adds goes
    // to the same store that is read here.
    return m_variables.CalValue(expression, value);
}

void CNodeGeometry::AddVariableArray(const CStringArray& pairs) { m_variables.AddVariableArray(pairs); }

// Not cached here, so it follows whatever the matcher currently holds.
AcGePoint3d CNodeGeometry::GetNodePoint() const { return m_matcher.GetNodePoint(); }
