// Bolt groups on a face of a member and on a link bar.

#include <cstdlib>
#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/BoltLayout.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdbgeom/line.h"
#include "acge/matrix3d.h"
#include "acsolid/region.h"
#include "ge_support.h"

using namespace pv::jointlayout;

namespace {

// Takes the point by value because transformBy changes it in place; the caller's point stays as it
// was.
AcGePoint3d Placed(const AcGeMatrix3d& matrix, AcGePoint3d point) { return point.transformBy(matrix); }

// Text that does not start with a number reads as 0, which matches neither leg of an angle.
int SideOf(const CBoltGroupDesc& desc) { return std::atoi(desc.GetFatherSideIndex().GetString()); }

// The edge of the face nearest the point; false when the face has no straight edge.
bool NearestEdge(const AcDbRegion& face, const AcGePoint3d& point, AcGeLineSeg3d& edge) {
    // explode hands over new entities that must be deleted here. Each is taken into a unique_ptr
    // before its type is tested, so arcs are freed too; leaving the loop early would leak the
    // rest.
    AcDbVoidPtrArray pieces;
    face.explode(pieces);
    double nearest = 1e10;
    bool found = false;
    for (void* piece : pieces) {
        const std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
        const AcDbLine* line = AcDbLine::cast(entity.get());
        if (line == nullptr) continue;
        const AcGeLineSeg3d segment(line->startPoint(), line->endPoint());
        // Measured to the bounded segment, not to its endless line, so an edge that merely points
        // at the node from afar does not win. Of equally near edges the first is kept.
        const double distance = segment.distanceTo(point);
        if (distance < nearest) {
            nearest = distance;
            edge = segment;
            found = true;
        }
    }
    return found;
}

bool IsTee(int kind) { return kind == kSecRolledTWide || kind == kSecRolledTMedium || kind == kSecRolledTNarrow; }
bool IsAngle(int kind) { return kind == kSecWeldedL || kind == kSecEqualAngle || kind == kSecUnequalAngle; }

}  // namespace

// Fetches the region of the chosen side, finds its edge nearest the node and lays the bolts from
// that edge into the member. Failures before the layout are reported and leave `world` as it was;
// success replaces its contents, whereas the angle branch of BoltsOnLinkBar appends.
bool CNodeTypePlace::BoltsOnMemberFace(const CMemberRole& role, const CBoltGroupDesc& desc, double dh, int count,
                                       std::vector<AcGePoint3d>& world) const {
    const auto* member = dynamic_cast<const CBarMember*>(role.member);
    const PvProfiledBar* bar = member != nullptr ? member->GetBar() : nullptr;
    if (bar == nullptr) {
        Report(m_geometry, "未得到型钢\n");
        return false;
    }
    // Serves only as a test that the bar is placed by a profile position; a null position fails
    // the cast as well.
    if (dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos()) == nullptr) {
        Report(m_geometry, "未得到型钢profilepos\n");
        return false;
    }
    const SolidFactory::Mode mode = SolidFactory::kLightBody;
    AcDbRegion* region = nullptr;
    const bool hasFace = bar->GetRegionOfSecSide(SideOf(desc), 0, region, &mode) && region != nullptr;
    // Owned before the result is tested, so a region handed back along with a failure is still
    // deleted.
    const std::unique_ptr<AcDbRegion> face(region);
    if (!hasFace) {
        Report(m_geometry, "获得构件的连接面域失败\n");
        return false;
    }
    AcGeLineSeg3d edge;
    // Fails for a face bounded by curves alone, since only straight pieces count as edges.
    if (!NearestEdge(*face, m_matcher.GetNodePoint(), edge)) {
        Report(m_geometry, "构件的连接面域未找到最近的线段\n");
        return false;
    }
    // From the node into the member.
    AcGeLineSeg3d axis;
    member->GetSecMidAxis(axis);
    AcGeVector3d into = axis.endPoint() - axis.startPoint();
    // With flag 1 the axis runs toward the node, so it is turned: an axis from (0,0,0) to
    // (0,0,3000) gives the direction (0,0,-1).
    if (role.directFlag == 1) into = -into;
    world = CBoltLayout::OnMemberFace(edge.startPoint(), edge.endPoint(), into.normal(), dh, count);
    return true;
}

// Sizes come from the section found by name and the length from the description's expression,
// while position and side planes come from the real bar in the record. Tees and angles are laid
// out differently: a tee as a rectangle with its own axes, an angle leg as points in section
// coordinates.
bool CNodeTypePlace::BoltsOnLinkBar(const CLinkBarPlace& bar, const CLinkBarLocalize& record,
                                    const CBoltGroupDesc& desc, const AcArray<CVarItemDesc*>& varItems, double dh,
                                    int count, std::vector<AcGePoint3d>& world) {
    CString typeName, sizeName;
    GetLinkBarSection(bar, varItems, typeName, sizeName);
    const PvSteelSec* section = nullptr;
    if (!PvSteelSecMgr::GetSectionIDFromName(typeName, sizeName, section) || section == nullptr) {
        Report(m_geometry, "找不到指定的连接型钢：" + sizeName + "\n");
        return false;
    }
    secTypeAttdId kind{};
    if (!section->GetBelongTypeAttID(kind)) {
        Report(m_geometry, "无法获得型钢类型：" + sizeName + "\n");
        return false;
    }
    const double length = ValueOrZero(m_geometry, bar.desc->GetLenExp());
    const PvProfiledBar* entity = record.GetRealLinkBar();
    if (entity == nullptr) {
        Report(m_geometry, "未得到型钢\n");
        return false;
    }
    // Section coordinates (z along the bar) into the world.
    const auto* placement = dynamic_cast<const ObjProfilePos*>(entity->GetObjectPos());
    AcGeMatrix3d matrix;
    if (placement == nullptr || !placement->GetProfileMatrix(matrix)) {
        Report(m_geometry, "未得到型钢profilepos");
        return false;
    }
    // A parameter the section lacks counts as 0 and is not reported.
    const auto parameter = [section](const char* name) {
        double value = 0.0;
        return section->GetParamValue(name, value) ? value : 0.0;
    };
    const int side = SideOf(desc);
    if (IsTee(kind)) {
        CTeeFace face;
        if (!CBoltLayout::TeeFace(side, parameter("B"), parameter("H"), parameter("Tf"), parameter("Tw"), length, face))
            return false;
        // The face's width runs along y, its normal along z.
        AcGePlane first, second;
        // Only the normals of the two planes are used: the first gives the width direction, the
        // second the face's normal. Side 1 reads planes 8 and 1, any other side TeeFace accepts
        // reads 3 and 2.
        if (side == 1) {
            if (!entity->GetPlaneOfSecSide(8, 0, first) || !entity->GetPlaneOfSecSide(1, 0, second)) {
                Report(m_geometry, "未得到T型钢1,8平面\n");
                return false;
            }
        } else if (!entity->GetPlaneOfSecSide(3, 0, first) || !entity->GetPlaneOfSecSide(2, 0, second)) {
            Report(m_geometry, "未得到T型钢2,3平面");
            return false;
        }
        // Side 6 shares its planes with the other sides of this branch but has its width the
        // opposite way, hence the sign.
        const AcGeVector3d y = side == 6 ? -first.normal() : first.normal();
        const AcGeVector3d z = second.normal();
        // The origin is in section coordinates and goes through the matrix, while the normals are
        // used as the entity gives them. The length direction is y cross z, so y (0,1,0) and z
        // (0,0,1) give (1,0,0), a right-handed set.
        BoltsOnRectangle(face.length, face.width, Placed(matrix, face.origin), y.crossProduct(z), y, desc, dh, count,
                         world);
        return true;
    }
    if (IsAngle(kind) && (side == 1 || side == 6)) {
        // Side 1 is the leg measured by H and side 6 the one measured by B; the last argument of
        // OnAngleLeg tells it which of the two is meant.
        const double leg = side == 1 ? parameter("H") : parameter("B");
        for (const AcGePoint3d& point : CBoltLayout::OnAngleLeg(leg, length, dh, count, side == 1))
            world.push_back(Placed(matrix, point));
        return true;
    }
    // Reached by other section kinds and by the remaining sides of an angle: no bolts are laid
    // and, unlike the failures above that print a message, nothing is reported.
    return false;
}
