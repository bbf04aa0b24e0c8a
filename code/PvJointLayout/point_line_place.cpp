// Points and lines of a node.

#include "PvJointLayout/GeItems.h"
#include "PvJointLayout/PlaceGlobal.h"
#include "PvJointSchema/LineDesc.h"
#include "PvJointSchema/PointDesc.h"
#include "UsageTally/UsageTally.h"
#include "ge_support.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

namespace {
// Length given to lines that are defined only by a place and a direction.
constexpr double kLineLength = 1000.0;
}  // namespace

const CBaseDesc* CPointPlace::GetBaseDesc() const { return m_desc; }

// Each kind of point first fetches the items it is built from by name. A missing one fails without
// a message, because it may just not be resolved yet and the node's resolution passes try again.
// Only an intersection that fails with both inputs present is reported here.
bool CPointPlace::LocalizeSelf(CGeResolver& resolver) {
    UsageTally scope("6.2\t本地化\tCPointPlace::LocalizeSelf");
    const CPointDesc& desc = *m_desc;
    switch (desc.GetPointType()) {
        case CPointDesc::kMemberEndPoint: {
            const auto member = LookUpMember(resolver, desc.GetMemberName());
            if (!member) return Settle(false);
            const AcGePoint3d start = member->axis.startPoint(), end = member->axis.endPoint();
            // The lower end is taken; for a level member, where both z are equal, it is the start.
            m_point = end.z < start.z ? end : start;
            return Settle(true);
        }
        case CPointDesc::kLinePlanePoint: {
            AcGeLineSeg3d line;
            AcGePlane plane;
            if (!resolver.GetLineByName(desc.GetLineName(), line) ||
                !resolver.GetPlaneByName(desc.GetPlaneName(), plane))
                return Settle(false);
            const auto carrier = CarrierOf(line);
            AcGePoint3d point;
            // Meeting is judged with the shared layout tolerance, not the library default. A line
            // that yields no carrier is handled like one that misses the plane.
            if (!carrier || !carrier->intersectWith(plane, point, CPlaceGlobal::GetGeTol())) {
                Report(resolver, "线面求交出错 " + desc.GetLineName() + " " + desc.GetPlaneName());
                return Settle(false);
            }
            m_point = point;
            return Settle(true);
        }
        case CPointDesc::kTwoLinesPoint: {
            AcGeLineSeg3d line1, line2;
            if (!resolver.GetLineByName(desc.GetLine1Name(), line1) ||
                !resolver.GetLineByName(desc.GetLine2Name(), line2))
                return Settle(false);
            const auto carrier1 = CarrierOf(line1), carrier2 = CarrierOf(line2);
            AcGePoint3d point;
            // Two lines in space seldom meet exactly, so the shared tolerance, with 1.0 for
            // points, decides whether they count as crossing.
            if (!carrier1 || !carrier2 || !carrier1->intersectWith(*carrier2, point, CPlaceGlobal::GetGeTol())) {
                Report(resolver, "线线求交出错 " + desc.GetLine1Name() + " " + desc.GetLine2Name());
                return Settle(false);
            }
            m_point = point;
            return Settle(true);
        }
        case CPointDesc::kCoordinatePoint: {
            // Starts from the present coordinates, so a component that EvaluateTriple does not
            // write keeps its earlier value.
            double xyz[3] = {m_point.x, m_point.y, m_point.z};
            const bool done = EvaluateTriple(resolver, desc.GetStrPointDesc(), "点的浮点表示不正确 ", xyz);
            // Written back whether or not the evaluation succeeded; only the flag given to Settle
            // tells the two apart.
            m_point.set(xyz[0], xyz[1], xyz[2]);
            return Settle(done);
        }
        case CPointDesc::kOffsetPoint: {
            AcGePoint3d from;
            AcGeVector3d along;
            double length = 0.0;
            if (!resolver.GetPointByName(desc.GetOldPointName(), from) ||
                !resolver.GetVecByName(desc.GetVecName(), along) || !resolver.CalValue(desc.GetStrRelLen(), length))
                return Settle(false);
            // Only the direction of the vector counts: from (0, 0, 0) along (0, 0, 5) with length
            // 200 the point is (0, 0, 200). A negative length goes the other way.
            m_point = from + along.normal() * length;
            return Settle(true);
        }
        // Depends on no other item, so it can be settled in the first pass.
        case CPointDesc::kNodeOriginPoint: m_point = resolver.GetNodePoint(); return Settle(true);
    }
    return true;
}

const CBaseDesc* CLinePlace::GetBaseDesc() const { return m_desc; }

// Lines are stored as segments, and their direction matters as well as their position. As with
// points, a missing input fails silently and can be tried again later.
bool CLinePlace::LocalizeSelf(CGeResolver& resolver) {
    UsageTally scope("6.3\t本地化\tCLinePlace::LocalizeSelf");
    const CLineDesc& desc = *m_desc;
    switch (desc.GetLineType()) {
        case CLineDesc::kMemberAxisLine: {
            const auto member = LookUpMember(resolver, desc.GetMemberName());
            if (!member) return Settle(false);
            const AcGePoint3d start = member->axis.startPoint(), end = member->axis.endPoint();
            // A column's line always runs upward.
            const bool turn = member->role->member->GetKind() == kColumn && end.z < start.z;
            m_line.set(turn ? end : start, turn ? start : end);
            return Settle(true);
        }
        case CLineDesc::kTwoPlanesLine: {
            AcGePlane plane1, plane2;
            if (!resolver.GetPlaneByName(desc.GetPlane1Name(), plane1) ||
                !resolver.GetPlaneByName(desc.GetPlane2Name(), plane2))
                return Settle(false);
            // The line starts at the point of both planes nearest the world origin and
            // runs along normal1 x normal2.
            AcGeLine3d meet;
            // Parallel planes have no common line, so they end up here with a message.
            if (!plane1.intersectWith(plane2, meet, CPlaceGlobal::GetGeTol())) {
                Report(resolver, "面面求交出错 " + desc.GetPlane1Name() + " " + desc.GetPlane2Name());
                return Settle(false);
            }
            // The far point only fixes the direction; the 1000 units say nothing about how far the
            // planes extend. Swapping the two plane names reverses the line.
            m_line.set(meet.pointOnLine(), meet.pointOnLine() + meet.direction() * kLineLength);
            return Settle(true);
        }
        case CLineDesc::kPointVectorLine: {
            AcGePoint3d from;
            AcGeVector3d along;
            if (!resolver.GetPointByName(desc.GetPointName(), from) || !resolver.GetVecByName(desc.GetVecName(), along))
                return Settle(false);
            // The vector's own length is dropped: (0, 3, 0) from the origin gives a line ending at
            // (0, 1000, 0).
            m_line.set(from, from + along.normal() * kLineLength);
            return Settle(true);
        }
        case CLineDesc::kTwoPointsLine: {
            AcGePoint3d from, to;
            if (!resolver.GetPointByName(desc.GetPoint1Name(), from) ||
                !resolver.GetPointByName(desc.GetPoint2Name(), to))
                return Settle(false);
            // The real distance between the points is kept here, and the order of the two names
            // sets the direction.
            m_line.set(from, to);
            return Settle(true);
        }
    }
    return true;
}
