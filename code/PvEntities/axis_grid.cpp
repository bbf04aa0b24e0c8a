/*
 * Reads the named lines and arcs of one layer into a shared list of axes, and answers the
 * geometric and naming questions a position search asks of them. CollectAxes hands out the list
 * from a cache behind a lock and walks the drawing again only when the drawing, its change serial
 * or the layer differs. The list is immutable and replaced whole, so a caller may go on using an
 * older one. Axis pointers point into that list, so the caller must hold its AxisSet for as long
 * as it uses them. The searches take candidates in the order given, which is why sorting by
 * distance comes before casting a ray.
 */
#include "axis_grid.h"

#include <numbers>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "PvAttribPlus/ObjectKind.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"

namespace pventities::axes {

namespace {

// The ray is really a line of this length, so an axis farther off than this is not met.
constexpr double kRayLength = 10000000.0;
// Stands in for a distance that cannot be measured: it fails every "within reach" test and sorts
// behind real distances.
constexpr double kFar = 1e300;
const char* const kOutside = "外";

bool curvesMeet(const AcDbCurve* a, const AcDbCurve* b) {
    AcGePoint3dArray points;
    return a->intersectWith(b, AcDb::kOnBothOperands, points) == Acad::eOk && !points.isEmpty();
}

// The curves are tried as drawn first, and only then lengthened. If either is short, neither is
// lengthened; if one cannot be extended, it takes part at its drawn length.
bool curveMeets(const AcDbCurve* a, const AcDbCurve* b, double extension) {
    if (curvesMeet(a, b)) return true;
    if (PVToolKit::IsShortCurve(a) || PVToolKit::IsShortCurve(b)) return false;
    std::unique_ptr<AcDbCurve> longerA(PVToolKit::ExtendCurve(a, extension));
    std::unique_ptr<AcDbCurve> longerB(PVToolKit::ExtendCurve(b, extension));
    return curvesMeet(longerA ? longerA.get() : a, longerB ? longerB.get() : b);
}

CString markedName(const MarkedAxis& marked) {
    CString name = marked.axis->name;
    if (marked.outside) name += kOutside;
    return name;
}

// Brackets keep a slash inside a name apart from the slash JoinOrdered puts between two labels:
// "1/A" becomes "(1/A)".
CString shown(const CString& name) { return name.Find('/') >= 0 ? "(" + name + ")" : name; }

}  // namespace

namespace {

// A line or arc counts as an axis only if its OBJ_ATTRIBUTE record gives a name that is not empty;
// others on the layer are passed over.
std::vector<Axis> ReadAxes(const CString& layer) {
    std::vector<Axis> axes;
    AcDbObjectIdArray ids;
    PVToolKit::SelectEntity(ids, layer, "LINE,ARC");
    for (int i = 0; i < ids.length(); ++i) {
        CString name;
        const AcDbObjectId record = Relation::GetObjectXrecordID(ids[i], "OBJ_ATTRIBUTE");
        if (record.isNull() || !Relation::GetValueFromXrecord(record, 1, name) || name.IsEmpty()) continue;
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        // The list keeps a clone, so the drawing's own object can be closed at once and later
        // queries need not open it.
        std::shared_ptr<AcDbCurve> copy(AcDbCurve::cast(curve->clone()));
        curve->close();
        if (!copy) continue;
        // Names are brought to one separator here because the label code looks only for "/".
        name.Replace("\\", "/");
        const double length = CalMethod::getLengthOfCurve(copy.get());
        axes.push_back(Axis{ids[i], name, copy, length});
    }
    return axes;
}

// The geometry a search asks of an axis curve: a line's ends and normal, an arc's
// centre, radius, angles and normal, compared bit for bit. Other curves never compare
// equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const AcGePoint3d& a, const AcGePoint3d& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
bool SameBits(const AcGeVector3d& a, const AcGeVector3d& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// A false difference costs only a new list and revision, while a false match would keep outdated
// geometry. Hence bits are compared without tolerance, and 0.0 differs from -0.0.
bool SameCurve(const AcDbCurve& a, const AcDbCurve& b) {
    // The static casts below rely on both curves being of the same class.
    if (a.isA() != b.isA()) return false;
    if (a.isA() == AcDbLine::desc()) {
        const auto& la = static_cast<const AcDbLine&>(a);
        const auto& lb = static_cast<const AcDbLine&>(b);
        return SameBits(la.startPoint(), lb.startPoint()) && SameBits(la.endPoint(), lb.endPoint()) &&
               SameBits(la.normal(), lb.normal());
    }
    if (a.isA() == AcDbArc::desc()) {
        const auto& aa = static_cast<const AcDbArc&>(a);
        const auto& ab = static_cast<const AcDbArc&>(b);
        return SameBits(aa.center(), ab.center()) && SameBits(aa.radius(), ab.radius()) &&
               SameBits(aa.startAngle(), ab.startAngle()) && SameBits(aa.endAngle(), ab.endAngle()) &&
               SameBits(aa.normal(), ab.normal());
    }
    return false;
}

// Order counts: the same axes read in another sequence make a different list.
bool SameAxes(const std::vector<Axis>& a, const std::vector<Axis>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || a[i].name != b[i].name || !SameBits(a[i].length, b[i].length) ||
            !SameCurve(*a[i].curve, *b[i].curve))
            return false;
    }
    return true;
}

// The axes last read, what they were read from, and their revision. Finding them
// walks every entity of the drawing, and each object of a calculation asks for its
// position: read per query, a building's cost per object would grow with the building.
struct ReadAxesCache {
    // Guards all the fields below and the counter in NextRevision.
    std::mutex lock;
    const AcDbDatabase* drawing = nullptr;
    Adesk::UInt64 changeSerial = 0;
    CString layer;
    AxisSet axes;
    // Real revisions start at 1, so 0 means that no list has been read.
    unsigned long long revision = 0;
};

ReadAxesCache& Cache() {
    static ReadAxesCache cache;
    return cache;
}

unsigned long long NextRevision() {
    static unsigned long long last = 0;  // under the cache's lock
    return ++last;
}

}  // namespace

AxisSet CollectAxes() {
    unsigned long long revision = 0;
    return CollectAxes(revision);
}

AxisSet CollectAxes(unsigned long long& revision) {
    // Callers get this empty list instead of null when there is no layer or drawing, so they can
    // dereference the result unchecked; the revision is then 0.
    static const AxisSet none = std::make_shared<const std::vector<Axis>>();
    revision = 0;
    CString layer;
    if (!CObjectKind(Object::Kind{}).GetObjLayer(layer)) return none;
    const AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr) return none;
    ReadAxesCache& cache = Cache();
    const std::lock_guard<std::mutex> hold(cache.lock);
    // Taken before the read, so a change made during it leaves an outdated serial in the cache and
    // the next call reads again.
    const Adesk::UInt64 serial = drawing->changeSerial();
    if (cache.drawing != drawing || cache.changeSerial != serial || cache.layer != layer) {
        std::vector<Axis> read = ReadAxes(layer);
        // A drawing changed elsewhere keeps the set (and its revision) it had.
        if (!cache.axes || cache.drawing != drawing || cache.layer != layer || !SameAxes(*cache.axes, read)) {
            // A new list is put in place of the old one, never written into it, so holders of the
            // old one are not disturbed.
            cache.axes = std::make_shared<const std::vector<Axis>>(std::move(read));
            cache.revision = NextRevision();
        }
        // Updated even when the old list is kept; otherwise each later call would walk the drawing
        // again.
        cache.drawing = drawing;
        cache.changeSerial = serial;
        cache.layer = layer;
    }
    revision = cache.revision;
    return cache.axes;
}

// A block is met if one of its curves is. The extension applies to curves and to a block's pieces;
// any other entity is tested as drawn.
bool Meets(const AcDbEntity* entity, const AcDbCurve* curve, double extension) {
    if (entity == nullptr || curve == nullptr) return false;
    if (const AcDbCurve* entityCurve = AcDbCurve::cast(entity)) return curveMeets(entityCurve, curve, extension);
    if (AcDbBlockReference::cast(entity) != nullptr) {
        AcDbVoidPtrArray pieces;
        PVToolKit::GetCurveInBlockRef(entity, pieces);
        bool met = false;
        // The loop ends at the first meeting instead of returning, so the pieces are still
        // released below.
        for (int i = 0; i < pieces.length() && !met; ++i) {
            met = curveMeets(static_cast<const AcDbCurve*>(pieces[i]), curve, extension);
        }
        PVToolKit::ReleaseVoidArray(pieces);
        return met;
    }
    AcGePoint3dArray points;
    return entity->intersectWith(curve, AcDb::kOnBothOperands, points) == Acad::eOk && !points.isEmpty();
}

bool IsShort(const Axis& axis) {
    constexpr double kShortCurve = 0.01;  // as PVToolKit::IsShortCurve
    return axis.length < kShortCurve;
}

bool NearestPoint(const Axis& axis, const AcGePoint3d& point, AcGePoint3d& nearest) {
    return axis.curve->getClosestPointTo(point, nearest) == Acad::eOk;
}

double DistanceTo(const Axis& axis, const AcGePoint3d& point) {
    // An arc with almost no radius is treated as out of reach before its nearest point is asked
    // for.
    if (const AcDbArc* arc = AcDbArc::cast(axis.curve.get()); arc != nullptr && arc->radius() <= MyDef::tolerance3) {
        return kFar;
    }
    AcGePoint3d nearest;
    return NearestPoint(axis, point, nearest) ? nearest.distanceTo(point) : kFar;
}

AcGeVector3d DirectionNear(const Axis& axis, const AcGePoint3d& point) {
    AcGeVector3d direction(0, 0, 0);
    CalMethod::GetCurveDirect(axis.curve.get(), point, direction);
    return direction;
}

// Directions are compared without regard to sense: 170 degrees folds to 10. A zero vector gives a
// right angle, so it never passes as parallel.
double FoldedAngle(const AcGeVector3d& a, const AcGeVector3d& b) {
    if (a.isZeroLength() || b.isZeroLength()) return std::numbers::pi / 2;
    double angle = a.angleTo(b);
    if (angle >= std::numbers::pi / 2) angle = std::numbers::pi - angle;
    return angle;
}

// Lines are compared in plan only, with 1e-9 as the limit on the sine of their angle; a line of no
// plan length is parallel to nothing. Arcs need only share a centre, whatever their radii. A line
// and an arc are never parallel.
bool Parallel(const Axis& a, const Axis& b) {
    const AcDbLine* lineA = AcDbLine::cast(a.curve.get());
    const AcDbLine* lineB = AcDbLine::cast(b.curve.get());
    if (lineA != nullptr && lineB != nullptr) {
        const AcGeVector3d da = lineA->endPoint() - lineA->startPoint();
        const AcGeVector3d db = lineB->endPoint() - lineB->startPoint();
        const double cross = da.x * db.y - da.y * db.x;
        const double scale = std::hypot(da.x, da.y) * std::hypot(db.x, db.y);
        return scale > 0 && std::fabs(cross) <= 1e-9 * scale;
    }
    const AcDbArc* arcA = AcDbArc::cast(a.curve.get());
    const AcDbArc* arcB = AcDbArc::cast(b.curve.get());
    return arcA != nullptr && arcB != nullptr && arcA->center().distanceTo(arcB->center()) <= MyDef::tolerance3;
}

bool Contains(const AxisList& list, const Axis* axis) {
    return std::find(list.begin(), list.end(), axis) != list.end();
}

AxisList SortedByDistance(const AxisList& candidates, const AcGePoint3d& point, bool ascending) {
    AcArray<double> distances;
    for (const Axis* axis : candidates) distances.append(DistanceTo(*axis, point));
    // The sort yields indices into the candidates, not distances, so the axes are picked through
    // it.
    const AcArray<int> order = CQSort::Sort(distances);
    AxisList sorted;
    for (int i = 0; i < order.length(); ++i) sorted.push_back(candidates[static_cast<std::size_t>(order[i])]);
    if (!ascending) std::reverse(sorted.begin(), sorted.end());
    return sorted;
}

// Returns the first candidate met in list order, not the nearest, so the caller's sorting decides.
// The distance serves twice: axes closer to the start than this are skipped, and curves are
// lengthened by it when tested.
const Axis* RayPartner(const Axis* from, const AcGePoint3d& start, const AcGeVector3d& direction,
                       const AxisList& candidates, double rayDistance) {
    if (direction.isZeroLength()) return nullptr;
    const AcDbLine ray(start, start + direction.normal() * kRayLength);
    for (const Axis* candidate : candidates) {
        if (candidate == from || IsShort(*candidate)) continue;
        if (DistanceTo(*candidate, start) < rayDistance) continue;
        if (Meets(&ray, candidate->curve.get(), rayDistance)) return candidate;
    }
    return nullptr;
}

// The ray runs from the axis through the point and on, so only partners on the point's side are
// found. A point lying on the axis gives no direction and therefore null.
const Axis* PerpendicularPartner(const Axis* axis, const AcGePoint3d& point, const AxisList& candidates,
                                 double rayDistance) {
    AcGePoint3d foot;
    if (!NearestPoint(*axis, point, foot)) return nullptr;
    return RayPartner(axis, foot, point - foot, candidates, rayDistance);
}

CString FamilyLabel(const MarkedAxis& first, const MarkedAxis& second, const AxisList& reference) {
    const Axis* a = first.axis;
    // A missing second axis makes the label a single name.
    const Axis* b = second.axis != nullptr ? second.axis : first.axis;
    bool oneName = a == b;
    if (!oneName &&
        FoldedAngle(DirectionNear(*a, AcGePoint3d::kOrigin), DirectionNear(*b, AcGePoint3d::kOrigin)) < 0.001) {
        AcGePoint3d mid;
        oneName = CalMethod::GetMidPoint(a->curve.get(), mid) && DistanceTo(*b, mid) <= 10.0;
    }
    if (oneName) {
        CString label = shown(a->name);
        // Here the mark comes from the reference list, not from the flags of the two marked axes.
        if (!Contains(reference, a)) label += kOutside;
        return label;
    }
    CString names[2] = {markedName(first), markedName(MarkedAxis{b, second.outside})};
    CString keys[2], prefixes[2];
    for (int i = 0; i < 2; ++i) {
        const int slash = names[i].Find('/');
        // Names are ordered by the part after the slash, then by the part before it. "1/B" and "A"
        // have the keys "B" and "A", giving "A-(1/B)"; "1/B" and "B" tie, and the empty prefix
        // goes first: "B-(1/B)".
        keys[i] = slash >= 0 ? names[i].Mid(slash + 1) : names[i];
        prefixes[i] = slash >= 0 ? names[i].Left(slash) : CString();
    }
    const int byKey = keys[0].Compare(keys[1]);
    const bool swap = byKey > 0 || (byKey == 0 && prefixes[0].Compare(prefixes[1]) > 0);
    if (swap) std::swap(names[0], names[1]);
    return shown(names[0]) + "-" + shown(names[1]);
}

// The order does not depend on which label is passed first: "C" and "1-4" give "1-4/C" either way.
// An empty label adds no slash.
CString JoinOrdered(const CString& a, const CString& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return a.Compare(b) <= 0 ? a + "/" + b : b + "/" + a;
}

}  // namespace pventities::axes
