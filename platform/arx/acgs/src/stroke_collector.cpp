/*
 * Records what entities draw as strokes and labels in world coordinates. Colour, layer and line
 * type are state: each stroke copies the values in force when it is added, so they must be set
 * before the geometry. Arcs and circles become chains of points, and these, polylines and polygons
 * pass through addStroke, which applies the pushed transforms. The geometry calls are const, so
 * the lists they fill are mutable.
 */
#include "acgs/stroke_collector.h"

#include <cmath>
#include <cstdlib>

#include "acdb/layer_table.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"

namespace acgs {

namespace {
// Segments of a whole circle; arcs get their share.
constexpr int kCircleSegments = 72;
}  // namespace

void StrokeCollector::setLayer(AcDbObjectId layerId) {
    // Reset first, so a layer that cannot be opened gives 7 and not the colour of the layer before
    // it.
    layerColor_ = 7;
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return;
    layerColor_ = layer->color().colorIndex();
    layer->close();
}

// The collector is its own geometry and traits object; the cast is needed because this const
// method must return a reference that can be changed.
AcGiWorldGeometry& StrokeCollector::geometry() const { return const_cast<StrokeCollector&>(*this); }

AcGiSubEntityTraits& StrokeCollector::subEntityTraits() const { return const_cast<StrokeCollector&>(*this); }

AcCmEntityColor StrokeCollector::trueColor() const {
    AcCmEntityColor color;
    color.setColorIndex(color_);
    return color;
}

Adesk::UInt16 StrokeCollector::effectiveColor() const {
    // By layer has to be tested before the range check below, which would turn 256 into 7.
    if (color_ == 256) return layerColor_;
    if (color_ == 0 || color_ > 255) return 7;
    return color_;
}

AcGePoint3d StrokeCollector::toWorld(const AcGePoint3d& p) const {
    AcGePoint3d world = p;
    // The transform pushed last acts first: after pushing A and then B, a point p becomes A(B(p)),
    // so nested blocks are placed from the inside out.
    for (auto it = transforms_.rbegin(); it != transforms_.rend(); ++it) world.transformBy(*it);
    return world;
}

void StrokeCollector::addStroke(std::vector<AcGePoint3d> points, bool closed) const {
    // Fewer than two points make no line and are dropped without a report to the caller.
    if (points.size() < 2) return;
    for (AcGePoint3d& p : points) p = toWorld(p);
    strokes_.push_back(Stroke{std::move(points), closed, effectiveColor(), dashes_});
}

void StrokeCollector::setLineType(AcDbObjectId linetypeId) {
    // Cleared before the opening, so a line type that cannot be read leaves the line continuous
    // and not with the previous pattern.
    dashes_.clear();
    AcDbLinetypeTableRecord* linetype = nullptr;
    if (acdbOpenObject(linetype, linetypeId, AcDb::kForRead) != Acad::eOk) return;
    for (int i = 0; i < linetype->numDashes(); ++i) dashes_.push_back(linetype->dashLengthAt(i));
    // A pattern of nothing but blanks would hide the line: it draws continuous.
    if (linetype->patternLength() <= 0.0) dashes_.clear();
    linetype->close();
}

Adesk::Boolean StrokeCollector::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const {
    // Any start direction square to the normal will do for a full turn.
    return circularArc(center, radius, normal, normal.perpVector(), 2.0 * M_PI, kAcGiArcSimple);
}

Adesk::Boolean StrokeCollector::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                            const AcGeVector3d& startVector, double sweepAngle, AcGiArcType) const {
    const AcGeVector3d u = startVector.normal();
    // With v = normal x u, a positive sweep runs counter-clockwise about the normal.
    const AcGeVector3d v = normal.normal().crossProduct(u);
    // An arc gets its share of the 72 segments, rounded up: a quarter turn gets 18. The absolute
    // value allows for negative sweeps, and the minimum of 2 keeps a point between the ends of a
    // very short arc.
    const int segments =
        std::max(2, static_cast<int>(std::ceil(std::fabs(sweepAngle) / (2.0 * M_PI) * kCircleSegments)));
    std::vector<AcGePoint3d> points;
    // Counting up to and including segments yields both end points. A full circle thus comes back
    // to its start and needs no closed flag.
    for (int i = 0; i <= segments; ++i) {
        const double t = sweepAngle * i / segments;
        points.push_back(center + u * (radius * std::cos(t)) + v * (radius * std::sin(t)));
    }
    addStroke(std::move(points), false);
    return true;
}

Adesk::Boolean StrokeCollector::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList, const AcGeVector3d*,
                                         Adesk::IntPtr) const {
    addStroke(std::vector<AcGePoint3d>(vertexList, vertexList + nbPoints), false);
    return true;
}

Adesk::Boolean StrokeCollector::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const {
    addStroke(std::vector<AcGePoint3d>(vertexList, vertexList + nbPoints), true);
    return true;
}

Adesk::Boolean StrokeCollector::text(const AcGePoint3d& position, const AcGeVector3d&, const AcGeVector3d& direction,
                                     double height, double, double, const ACHAR* message) const {
    AcGeVector3d worldDirection = direction;
    // The direction goes through the same transforms as the position, in the same order, but as a
    // vector it ignores their translations.
    for (auto it = transforms_.rbegin(); it != transforms_.rend(); ++it) worldDirection.transformBy(*it);
    labels_.push_back(
        Label{toWorld(position), worldDirection, height, message != nullptr ? message : "", effectiveColor()});
    return true;
}

// A shell is the tessellation of faces whose edges the entity also draws as polylines (solids
// do both); a line picture shows those edges, not the triangles between them.
Adesk::Boolean StrokeCollector::shell(Adesk::UInt32, const AcGePoint3d*, Adesk::UInt32, const Adesk::Int32*) const {
    return true;
}

Adesk::Boolean StrokeCollector::pushModelTransform(const AcGeMatrix3d& xform) {
    transforms_.push_back(xform);
    return true;
}

Adesk::Boolean StrokeCollector::popModelTransform() {
    // Popping an empty vector is undefined, so a pop without a matching push is answered with
    // false.
    if (transforms_.empty()) return false;
    transforms_.pop_back();
    return true;
}

}  // namespace acgs
