/*
 * Wraps the solid booleans with fixed ownership rules and adds tests of points, boxes and
 * matrices. The unite and subtract functions change result in place and consume the pieces,
 * whether or not the operation succeeds. SolidIntersect consumes its first solid and leaves the
 * second to the caller. The plane tests reduce their input to signed distances and share one check
 * against the range.
 */
#include <memory>

#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acsolid/face_boxes.h"
#include "acsolid/solid3d.h"

namespace {

// piece is deleted and nulled on every path, so the caller must not use it again even after a
// failure. When either solid is null the status is eInvalidInput.
bool combine(AcDb::BoolOperType operation, AcDb3dSolid*& result, AcDb3dSolid*& piece, Acad::ErrorStatus* status) {
    Acad::ErrorStatus es = Acad::eInvalidInput;
    if (result != nullptr && piece != nullptr) es = result->booleanOper(operation, piece);
    delete piece;
    piece = nullptr;
    if (status != nullptr) *status = es;
    return es == Acad::eOk;
}

bool combineAll(AcDb::BoolOperType operation, AcDb3dSolid*& result, AcArray<AcDb3dSolid*>& pieces,
                Acad::ErrorStatus* status) {
    AcArray<AcDb3dSolid*> tools;
    // Nulls, repeats and result itself are filtered out, so that the final loop deletes each tool
    // once and never the result.
    for (AcDb3dSolid* piece : pieces)
        if (piece != nullptr && piece != result && !tools.contains(piece)) tools.append(piece);
    pieces.removeAll();
    Acad::ErrorStatus es = Acad::eInvalidInput;
    // Nothing left to combine counts as success, provided there is a result.
    if (result != nullptr) es = tools.isEmpty() ? Acad::eOk : result->booleanOper(operation, tools);
    if (result != nullptr && es != Acad::eOk) {
        // One at a time: the pieces the kernel can combine still count.
        es = Acad::eOk;
        // es keeps the last failure, so the function can return false although other pieces were
        // combined into result.
        for (AcDb3dSolid* tool : tools)
            if (const Acad::ErrorStatus one = result->booleanOper(operation, tool); one != Acad::eOk) es = one;
    }
    for (AcDb3dSolid* tool : tools) delete tool;
    if (status != nullptr) *status = es;
    return es == Acad::eOk;
}

bool inBox(double distance, double below, double above) { return distance >= below && distance <= above; }

// Whether some signed distance lies in [below, above] or they lie on both sides of it.
bool reachesBox(const AcArray<double>& distances, double below, double above) {
    bool under = false, over = false;
    for (int i = 0; i < distances.length(); ++i) {
        if (inBox(distances[i], below, above)) return true;
        under = under || distances[i] < below;
        over = over || distances[i] > above;
    }
    // For the range 0..10, distances -5 and 15 hold no value inside but span it, so the answer is
    // true; -5 and -3 give false, as does an empty list.
    return under && over;
}

}  // namespace

bool SolidUnite(AcDb3dSolid*& result, AcDb3dSolid*& piece, Acad::ErrorStatus* status) {
    return combine(AcDb::kBoolUnite, result, piece, status);
}

bool SolidSubtract1(AcDb3dSolid*& result, AcDb3dSolid*& piece, Acad::ErrorStatus* status) {
    return combine(AcDb::kBoolSubtract, result, piece, status);
}

bool SolidUniteAll(AcDb3dSolid*& result, AcArray<AcDb3dSolid*>& pieces, Acad::ErrorStatus* status) {
    return combineAll(AcDb::kBoolUnite, result, pieces, status);
}

bool SolidSubtractAll(AcDb3dSolid*& result, AcArray<AcDb3dSolid*>& pieces, Acad::ErrorStatus* status) {
    return combineAll(AcDb::kBoolSubtract, result, pieces, status);
}

bool BoxesShareNoVolume(const AcDbExtents& a, const AcDbExtents& b) {
    return acsolid::boxesApart(a, b, kSolidsTouching);
}

// first is taken over and nulled even when the call fails. errors tells the null returns apart:
// above 0 an input was missing or empty, or the operation failed; 0 means the solids have no
// common volume. Two missing inputs count as 2.
AcDb3dSolid* SolidIntersect(AcDb3dSolid*& first, const AcDb3dSolid* second, int& errors) {
    errors = 0;
    std::unique_ptr<AcDb3dSolid> result(first);
    first = nullptr;
    if (!result || result->isNull()) ++errors;
    if (second == nullptr || second->isNull()) ++errors;
    if (errors > 0) return nullptr;
    // The boolean empties its argument, and second stays the caller's: a copy sharing its
    // shape (a clone would write the shape to bytes and read it back).
    std::unique_ptr<AcDb3dSolid> other(second->sharedCopy());
    if (!other || result->booleanOper(AcDb::kBoolIntersect, other.get()) != Acad::eOk) {
        ++errors;
        return nullptr;
    }
    return result->isNull() ? nullptr : result.release();
}

bool CPvBrep::GetSolidVertices(const AcDb3dSolid* solid, AcGePoint3dArray& vertices) {
    if (solid == nullptr || solid->isNull()) return false;
    // Collected apart first, so vertices stays unchanged on failure and otherwise keeps what it
    // already held.
    AcGePoint3dArray found;
    if (solid->getVertices(found) != Acad::eOk || found.isEmpty()) return false;
    vertices.append(found);
    return true;
}

bool GeRelation::IsExtentInterPlaneBox(const AcDbExtents& extents, const AcGePlane& plane, double below, double above) {
    const AcGePoint3d& lo = extents.minPoint();
    const AcGePoint3d& hi = extents.maxPoint();
    AcArray<double> distances;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick the high or low side of each axis: corner 5 is binary 101
        // and gives hi.x, lo.y, hi.z. Signed distance is linear, so its extremes over the box fall
        // on corners and these eight are enough.
        const AcGePoint3d point((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        distances.append(plane.signedDistanceTo(point));
    }
    return reachesBox(distances, below, above);
}

bool GeRelation::IsPointsInterPlaneBox(const AcGePoint3dArray& points, const AcGePlane& plane, double below,
                                       double above) {
    AcArray<double> distances;
    for (int i = 0; i < points.length(); ++i) distances.append(plane.signedDistanceTo(points[i]));
    return reachesBox(distances, below, above);
}

bool PVToolKit::IsMatrixContainMirror(const AcGeMatrix3d& m) {
    // The determinant of the upper left 3x3 part, expanded along the first row; translation has no
    // influence. Flipping one axis gives -1 and reports a mirror, while flipping two gives +1,
    // which is a rotation.
    const double det = m.entry[0][0] * (m.entry[1][1] * m.entry[2][2] - m.entry[1][2] * m.entry[2][1]) -
                       m.entry[0][1] * (m.entry[1][0] * m.entry[2][2] - m.entry[1][2] * m.entry[2][0]) +
                       m.entry[0][2] * (m.entry[1][0] * m.entry[2][1] - m.entry[1][1] * m.entry[2][0]);
    return det < 0;
}
