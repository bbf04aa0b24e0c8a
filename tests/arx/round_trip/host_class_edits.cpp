// The host's own entity classes for the fuzzed round trip: how to make one of each and
// change it through every setter that takes a coordinate, a size, an angle or a normal.
#include <memory>

#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "acdbgeom/text.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "fuzzed_edits.h"

namespace {

// The cast result is dereferenced unchecked, so an edit must be registered beside a make that
// returns the class it names.
template <typename Entity>
Entity& As(AcDbEntity& entity) {
    return *Entity::cast(&entity);
}

// The statuses are ignored here and in the edits below: a refused setter does not stop the next
// one, so a round may change only some of the properties.
void EditLine(AcDbEntity& e, FuzzedValues& v) {
    AcDbLine& line = As<AcDbLine>(e);
    line.setStartPoint(v.point());
    line.setEndPoint(v.point());
    line.setNormal(v.vector());
}

void EditArc(AcDbEntity& e, FuzzedValues& v) {
    AcDbArc& arc = As<AcDbArc>(e);
    arc.setCenter(v.point());
    arc.setRadius(v.number());
    arc.setStartAngle(v.number());
    arc.setEndAngle(v.number());
    arc.setNormal(v.vector());
}

void EditCircle(AcDbEntity& e, FuzzedValues& v) {
    AcDbCircle& circle = As<AcDbCircle>(e);
    circle.setCenter(v.point());
    circle.setRadius(v.number());
    circle.setNormal(v.vector());
}

void EditPolyline(AcDbEntity& e, FuzzedValues& v) {
    AcDbPolyline& pline = As<AcDbPolyline>(e);
    // The index may equal the vertex count, which appends: with 3 vertices it is 0 to 3, and on
    // the empty polyline it starts from it can only be 0.
    pline.addVertexAt(v.below(pline.numVerts() + 1), v.point2d(), v.below(2) == 0 ? v.number() : 0.0, v.number(),
                      v.number());
    // below(0) would wrap n - 1 round to the largest unsigned, so an empty polyline uses index 0
    // instead, which names no vertex. That happens when the insertions were refused, as they must
    // be in the non-finite run.
    const auto some = [&] { return v.below(pline.numVerts() > 0 ? pline.numVerts() : 1); };
    pline.setPointAt(some(), v.point2d());
    pline.setWidthsAt(some(), v.number(), v.number());
    // 1e-320 is finite but makes no arc.
    pline.setBulgeAt(some(), v.below(2) == 0 ? v.number() : 1e-320);
    // Removal comes in about one round of four against one attempted insertion in each, so the
    // polyline tends to grow over the rounds.
    if (v.below(4) == 0) pline.removeVertexAt(some());
    pline.setElevation(v.number());
    pline.setNormal(v.vector());
}

// Vertices are only appended, so eight rounds leave at most eight.
void EditPolyline3d(AcDbEntity& e, FuzzedValues& v) { As<AcDb3dPolyline>(e).appendVertex(v.point()); }

void EditText(AcDbEntity& e, FuzzedValues& v) {
    AcDbText& text = As<AcDbText>(e);
    text.setPosition(v.point());
    text.setAlignmentPoint(v.point());
    text.setHeight(v.number());
    text.setRotation(v.number());
    text.setWidthFactor(v.number());
    text.setOblique(v.number());
    text.setNormal(v.vector());
}

void EditBlockReference(AcDbEntity& e, FuzzedValues& v) {
    AcDbBlockReference& ref = As<AcDbBlockReference>(e);
    ref.setPosition(v.point());
    ref.setScaleFactors(AcGeScale3d(v.number(), v.number(), v.number()));
    ref.setRotation(v.number());
    ref.setNormal(v.vector());
}

// A solid is changed by making it again; a refused size keeps the solid it had.
void EditSolid(AcDbEntity& e, FuzzedValues& v) {
    // Half the ordinary numbers are negative, so three positive ordinary sizes come up in only
    // about 5 box rounds of 100 (0.375 cubed), against 37 or 38 of 100 for the single radius of a
    // sphere.
    AcDb3dSolid& solid = As<AcDb3dSolid>(e);
    switch (v.below(3)) {
        case 0: solid.createBox(v.number(), v.number(), v.number()); break;
        case 1: solid.createFrustum(v.number(), 1.0, 1.0, v.number()); break;
        default: solid.createSphere(v.number()); break;
    }
}

// Starts with a real body, so the check of refused edits has geometry whose bytes could change.
AcDbEntity* MakeSolid() {
    auto* solid = new AcDb3dSolid();
    solid->createBox(1, 2, 3);
    return solid;
}

// A region has no setter of its own: it must still save and reopen among the others.
AcDbEntity* MakeRegion() {
    // The circle can live on the stack: the region made from it is a separate heap object, which
    // passes to the caller.
    const AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
    AcDbVoidPtrArray curves, regions;
    curves.append(const_cast<AcDbCircle*>(&circle));
    AcDbRegion::createFromCurves(curves, regions);
    // Falls back to an empty region because the callers dereference what make returns without a
    // null check.
    return regions.isEmpty() ? new AcDbRegion() : static_cast<AcDbRegion*>(regions[0]);
}

}  // namespace

// The region's edit is an empty lambda rather than a missing one, since calling an empty
// std::function throws.
std::vector<FuzzedEdit> HostClassEdits() {
    return {
        {"AcDbLine", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)); }, EditLine},
        {"AcDbArc", [] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1.0, 0.0, 1.0); }, EditArc},
        {"AcDbCircle", [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0); }, EditCircle},
        {"AcDbPolyline", [] { return new AcDbPolyline(); }, EditPolyline},
        {"AcDb3dPolyline", [] { return new AcDb3dPolyline(); }, EditPolyline3d},
        {"AcDbText", [] { return new AcDbText(AcGePoint3d(0, 0, 0), "fuzz"); }, EditText},
        {"AcDbBlockReference", [] { return new AcDbBlockReference(); }, EditBlockReference},
        {"AcDb3dSolid", MakeSolid, EditSolid},
        {"AcDbRegion", MakeRegion, [](AcDbEntity&, FuzzedValues&) {}},
    };
}
