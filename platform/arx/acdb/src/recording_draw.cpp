/*
 * Records drawing calls as lines of text instead of showing them. One object serves as world draw,
 * geometry and traits, so the color, material and transforms set through one role affect the
 * primitives drawn through another. Each primitive moves its points to world coordinates, builds
 * its text and passes it to record, which adds the current traits and stores the line.
 */
#include "acdb/gi_recording_draw.h"

#include <charconv>

namespace {

std::string number(double value) {
    if (value == 0.0) value = 0.0;  // no "-0"
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string point(const AcGePoint3d& p) { return "(" + number(p.x) + "," + number(p.y) + "," + number(p.z) + ")"; }

std::string vector(const AcGeVector3d& v) { return "(" + number(v.x) + "," + number(v.y) + "," + number(v.z) + ")"; }

}  // namespace

AcGiRecordingWorldDraw::AcGiRecordingWorldDraw(AcGiRegenType regenType) : regenType_(regenType) {}

// Returns this same object, with const removed because callers need a geometry they can change.
// The recorder must therefore not be created as a const object.
AcGiWorldGeometry& AcGiRecordingWorldDraw::geometry() const { return const_cast<AcGiRecordingWorldDraw&>(*this); }

AcGiSubEntityTraits& AcGiRecordingWorldDraw::subEntityTraits() const {
    return const_cast<AcGiRecordingWorldDraw&>(*this);
}

// The transform pushed last is applied first, as nested blocks need. After pushing a move by 10 in
// x and then a scale by 2, the point (1,0,0) becomes (2,0,0) and then (12,0,0).
AcGePoint3d AcGiRecordingWorldDraw::toWorld(const AcGePoint3d& p) const {
    AcGePoint3d world = p;
    for (auto it = transforms_.rbegin(); it != transforms_.rend(); ++it) world.transformBy(*it);
    return world;
}

// Traits are read at the time of the call, so a later change affects only later primitives. An RGB
// color replaces the color index in the text, and a material appears only if one is set.
void AcGiRecordingWorldDraw::record(std::string primitive) const {
    if (trueColor_.isByColor()) {
        primitive += " rgb=" + std::to_string(trueColor_.red()) + "," + std::to_string(trueColor_.green()) + "," +
                     std::to_string(trueColor_.blue());
    } else {
        primitive += " color=" + std::to_string(color_);
    }
    if (!material_.isNull()) primitive += " material=" + material_.handle().asciiText();
    primitives_.push_back(std::move(primitive));
}

Adesk::Boolean AcGiRecordingWorldDraw::circle(const AcGePoint3d& center, double radius,
                                              const AcGeVector3d& normal) const {
    record("circle " + point(toWorld(center)) + " r=" + number(radius) + " n=" + vector(normal));
    // In ObjectARX a false result from a primitive means that drawing goes on.
    return false;
}

Adesk::Boolean AcGiRecordingWorldDraw::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                                   const AcGeVector3d& startVector, double sweepAngle,
                                                   AcGiArcType) const {
    record("arc " + point(toWorld(center)) + " r=" + number(radius) + " n=" + vector(normal) +
           " start=" + vector(startVector) + " sweep=" + number(sweepAngle));
    return false;
}

Adesk::Boolean AcGiRecordingWorldDraw::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                                                const AcGeVector3d*, Adesk::IntPtr) const {
    std::string text = "polyline";
    for (Adesk::UInt32 i = 0; i < nbPoints; ++i) text += " " + point(toWorld(vertexList[i]));
    record(std::move(text));
    return false;
}

Adesk::Boolean AcGiRecordingWorldDraw::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const {
    std::string text = "polygon";
    for (Adesk::UInt32 i = 0; i < nbPoints; ++i) text += " " + point(toWorld(vertexList[i]));
    record(std::move(text));
    return false;
}

Adesk::Boolean AcGiRecordingWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d&,
                                            const AcGeVector3d& direction, double height, double, double,
                                            const ACHAR* message) const {
    record("text " + point(toWorld(position)) + " dir=" + vector(direction) + " h=" + number(height) + " \"" +
           (message != nullptr ? message : "") + "\"");
    return false;
}

// Only the two counts are recorded; coordinates and face indices do not appear in the text.
Adesk::Boolean AcGiRecordingWorldDraw::shell(Adesk::UInt32 nbVertex, const AcGePoint3d*, Adesk::UInt32 faceListSize,
                                             const Adesk::Int32*) const {
    record("shell vertices=" + std::to_string(nbVertex) + " facelist=" + std::to_string(faceListSize));
    return false;
}

Adesk::Boolean AcGiRecordingWorldDraw::pushModelTransform(const AcGeMatrix3d& xform) {
    transforms_.push_back(xform);
    return false;
}

Adesk::Boolean AcGiRecordingWorldDraw::popModelTransform() {
    // A pop without a matching push is ignored.
    if (!transforms_.empty()) transforms_.pop_back();
    return false;
}
