/*
 * Decides whether a member may go into the drawing, chiefly by comparing paths in world
 * coordinates. RefusalOf gets the path through WorldPath and runs its tests in a fixed order; the
 * last one, DrawingHasMember, takes nearby ids from the member index and opens the candidates to
 * compare them. PlaceOf gives the point that search starts from, while IsSamePath compares ends
 * and the middles of MiddleOf.
 */
#include "equal_members.h"

#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "coordinate_bound.h"
#include "member_places.h"

namespace pvhub {

namespace {

struct PathPoints {
    AcGePoint3d start, middle, end;
};

bool PointsOf(const AcDbCurve& curve, PathPoints& points) {
    double from = 0, to = 0;
    return curve.getStartParam(from) == Acad::eOk && curve.getEndParam(to) == Acad::eOk &&
           curve.getPointAtParam(from, points.start) == Acad::eOk && MiddleOf(curve, points.middle) &&
           curve.getPointAtParam(to, points.end) == Acad::eOk;
}

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < kSamePlaceTol; }

// A curve that cannot tell its length yields 0, so HasNoLength treats it like a path too short to
// use.
double LengthOf(const AcDbCurve& curve) {
    double end = 0, length = 0;
    if (curve.getEndParam(end) != Acad::eOk || curve.getDistAtParam(end, length) != Acad::eOk) return 0.0;
    return length;
}

}  // namespace

WorldPath::WorldPath(const PvProfiledBar& member) {
    const auto* placement = dynamic_cast<const ObjProfilePos*>(member.GetObjectPos());
    if (placement == nullptr || placement->GetCurve() == nullptr) return;
    AcGeMatrix3d out;
    placement->GetOutMatrix(out);
    if (out == AcGeMatrix3d::kIdentity) {
        curve_ = placement->GetCurve();
        return;
    }
    // moved_ owns the copy and curve_ merely points to it, so get() serves both cases and the copy
    // is freed with the WorldPath.
    moved_.reset(placement->GetWorldCurveClone());
    curve_ = moved_.get();
}

bool MiddleOf(const AcDbCurve& path, AcGePoint3d& middle) {
    double from = 0, to = 0;
    return path.getStartParam(from) == Acad::eOk && path.getEndParam(to) == Acad::eOk &&
           path.getPointAtParam((from + to) / 2, middle) == Acad::eOk;
}

bool PlaceOf(const AcDbCurve& path, AcGePoint3d& place) {
    // The test is for the exact class: a curve of a class derived from AcDbLine goes through
    // MiddleOf.
    if (path.isA() != AcDbLine::desc()) return MiddleOf(path, place);
    const auto& line = static_cast<const AcDbLine&>(path);
    const AcGePoint3d start = line.startPoint();
    // A line from (0,0,0) to (6000,0,3000) gives (3000,0,1500).
    place = start + (line.endPoint() - start) * 0.5;
    return true;
}

bool WorldPlaceOf(const PvProfiledBar& member, AcGePoint3d& middle) {
    const auto* placement = dynamic_cast<const ObjProfilePos*>(member.GetObjectPos());
    if (placement == nullptr || placement->GetCurve() == nullptr) return false;
    AcGeMatrix3d out;
    placement->GetOutMatrix(out);
    // Under an uneven scale or a skew, the halfway point of the original curve need not land
    // halfway along the transformed one, so the place is taken from the world copy instead.
    if (!out.isUniScaledOrtho()) {
        const WorldPath path(member);
        return path.get() != nullptr && PlaceOf(*path.get(), middle);
    }
    if (!PlaceOf(*placement->GetCurve(), middle)) return false;
    middle.transformBy(out);
    return true;
}

bool HasNoLength(const AcDbCurve& path) { return LengthOf(path) < kSamePlaceTol; }

bool IsSamePath(const AcDbCurve& a, const AcDbCurve& b) {
    PathPoints pa, pb;
    // The middles are needed because ends alone do not tell curves apart: two arcs over one chord
    // that bulge to opposite sides share both ends.
    if (a.isA() != b.isA() || !PointsOf(a, pa) || !PointsOf(b, pb) || !Near(pa.middle, pb.middle)) return false;
    // Either order of ends matches, so a beam drawn from right to left equals the same beam drawn
    // from left to right.
    return (Near(pa.start, pb.start) && Near(pa.end, pb.end)) || (Near(pa.start, pb.end) && Near(pa.end, pb.start));
}

bool DrawingHasMember(int kind, const CString& attName, const AcDbCurve& path, const AcDbObjectId& itself) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcGePoint3d middle;
    if (db == nullptr || !PlaceOf(path, middle)) return false;
    for (const AcDbObjectId& id : MembersNear(*db, middle)) {
        if (!itself.isNull() && id == itself) continue;
        PvProfiledBar* member = nullptr;
        if (acdbOpenObject(member, id, AcDb::kForRead) != Acad::eOk) continue;
        // Nearness only narrows the candidates. Owner, kind and component are compared before the
        // path, as WorldPath may have to copy a curve.
        bool same = member->ownerId() == db->modelSpaceId() && static_cast<int>(member->GetKind()) == kind &&
                    member->GetAttName() == attName;
        if (same) {
            // existing must end before the member is closed, since its curve may be the member's
            // own.
            const WorldPath existing(*member);
            same = existing.get() != nullptr && IsSamePath(*existing.get(), path);
        }
        member->close();
        if (same) return true;
    }
    return false;
}

std::optional<MemberRefusal> RefusalOf(const PvProfiledBar& member, const AcDbObjectId& itself) {
    const WorldPath path(member);
    if (path.get() == nullptr) return std::nullopt;
    // The bound comes first, so a coordinate that is not a number is refused before length or
    // sweep is worked out from it; the search that opens other members comes last.
    if (PointBeyondBound(member)) return MemberRefusal::kBeyondBound;
    if (HasNoLength(*path.get())) return MemberRefusal::kNoLength;
    if (!member.SweepsAlongItsPath()) return MemberRefusal::kNotSwept;
    if (DrawingHasMember(static_cast<int>(member.GetKind()), member.GetAttName(), *path.get(), itself))
        return MemberRefusal::kAlreadyInDrawing;
    return std::nullopt;
}

}  // namespace pvhub
