/*
 * Answers questions about one steel entity's axis, side planes, section values and node links for
 * the joint layout. A null entity, or one that is not a profiled bar, is accepted and makes the
 * queries return a neutral value or false. For a bar swept along a curve, StandNear picks a
 * station on the path; from then on the middle axis, side planes and placement matrix are given as
 * if the bar stood there, so it has to be called before them. The bar's own ends and nearest point
 * keep following the real curve.
 */
#include "PvJointLayout/BarMember.h"

#include <cstdio>
#include <memory>

#include "PvEntities/BarBody.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSec.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"

CBarMember::CBarMember(const PvSteelData* entity)
    : m_entity(entity), m_bar(entity != nullptr ? PvProfiledBar::cast(entity) : nullptr) {}

int CBarMember::GetKind() const { return m_entity != nullptr ? static_cast<int>(m_entity->GetKind()) : 0; }

// Gives -1 when there is no bar, no section or no type for the section, whereas GetKind uses 0 for
// a missing entity.
int CBarMember::GetSecType() const {
    const PvSteelSec* section = m_bar != nullptr ? m_bar->GetSteelSec() : nullptr;
    secTypeAttdId kind{};
    return section != nullptr && section->GetBelongTypeAttID(kind) ? static_cast<int>(kind) : -1;
}

bool CBarMember::GetSecMidAxis(AcGeLineSeg3d& axis) const {
    if (m_bar == nullptr) return false;
    const std::unique_ptr<AcDbCurve> curve(m_bar->GetSecMidCurve());
    AcGePoint3d start, end;
    if (!curve || curve->getStartPoint(start) != Acad::eOk || curve->getEndPoint(end) != Acad::eOk) return false;
    if (m_standing) {
        // The centre line is the path's length along the start's tangent: carried to
        // where the bar stands, and back along it by how far that lies from the start.
        start.transformBy(m_standing->motion);
        end.transformBy(m_standing->motion);
        // If the motion carries a line from 0..1000 to 400..1400 and the station lies 400 along
        // the path, stepping back 400 gives 0..1000 again, now along the tangent at the station.
        const AcGeVector3d back = (end - start).normal() * m_standing->along;
        start -= back;
        end -= back;
    }
    axis.set(start, end);
    return true;
}

bool CBarMember::GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const {
    if (m_bar == nullptr || !m_bar->GetPlaneOfSecSide(side, offset, plane)) return false;
    if (m_standing) plane.transformBy(m_standing->motion);
    return true;
}

bool CBarMember::IsCurved() const { return m_bar != nullptr && m_bar->IsSweptAlongCurve(); }

// Fetched on first need and kept, since building the curve again for each query would be waste.
// The member owns it, so callers must not delete it; null for a straight bar.
const AcDbCurve* CBarMember::OwnCurve() const {
    if (!m_ownCurve && IsCurved()) m_ownCurve.reset(m_bar->GetSweptCentreCurve());
    return m_ownCurve.get();
}

bool CBarMember::GetOwnEnds(AcGePoint3d& start, AcGePoint3d& end) const {
    const AcDbCurve* curve = OwnCurve();
    if (curve == nullptr) return CMatchMember::GetOwnEnds(start, end);
    return curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk;
}

bool CBarMember::NearestOwnPoint(const AcGePoint3d& point, AcGePoint3d& nearest) const {
    const AcDbCurve* curve = OwnCurve();
    if (curve == nullptr) return CMatchMember::NearestOwnPoint(point, nearest);
    return curve->getClosestPointTo(point, nearest) == Acad::eOk;
}

void CBarMember::StandNear(const AcGePoint3d& point) {
    PathStation station;
    // A straight bar gets no standing, and when no station is found an earlier standing remains.
    if (IsCurved() && m_bar->GetStationNear(point, station)) m_standing = Standing{station.motion, station.along};
}

bool CBarMember::GetVariableArray(int role, CStringArray& pairs) const {
    const PvSteelSec* section = m_bar != nullptr ? m_bar->GetSteelSec() : nullptr;
    if (section == nullptr) return false;
    CStringArray* parameters = nullptr;
    section->GetAllKeyValuePair(parameters);
    // The section hands out an array the caller must delete, so it is owned before anything can
    // return.
    const std::unique_ptr<CStringArray> owned(parameters);
    if (!owned) return false;
    for (INT_PTR i = 0; i + 1 < owned->GetSize(); i += 2) {
        char name[256];
        // Role 2 and parameter "H" give "_2m_H", which keeps equal names of different members
        // apart. Pairs are appended to whatever the array already holds.
        std::snprintf(name, sizeof name, "_%dm_%s", role, (*owned)[i].GetString());
        pairs.Add(name);
        pairs.Add((*owned)[i + 1]);
    }
    return true;
}

AcArray<int> CBarMember::GetNodeDirectFlags() const {
    AcArray<int> flags;
    if (m_bar == nullptr) return flags;
    for (const AcDbObjectId& id : m_bar->GetNodeIdArray()) {
        PvSteelNode* node = nullptr;
        // Nodes that do not open or do not list this bar are skipped, so the flags may be fewer
        // than the nodes and do not match them by index.
        if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) continue;
        const CNodeLocalize* record = node->GetNodeLocalize();
        const CMemberLocalize* member = record != nullptr ? record->GetMember(m_bar->objectId()) : nullptr;
        // Read before the close, because the record is reached through the open node.
        if (member != nullptr) flags.append(member->GetDirectFlag());
        node->close();
    }
    return flags;
}

bool CBarMember::GetPlacementMatrix(AcGeMatrix3d& matrix) const {
    const auto* placement = m_bar != nullptr ? dynamic_cast<const ObjProfilePos*>(m_bar->GetObjectPos()) : nullptr;
    if (placement == nullptr || !placement->GetProfileMatrix(matrix)) return false;
    // Multiplied from the left so that the section is placed first and then carried to the
    // station.
    if (m_standing) matrix = m_standing->motion * matrix;
    return true;
}
