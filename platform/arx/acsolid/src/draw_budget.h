#pragma once
// What drawing a shape may cost. A filed body of a few kilobytes can ask the kernel's
// mesher for hours of work or gigabytes (a needle cone, a torus fatter than its ring, a
// fine mesh placed thousands of times), and the mesher of the kernel this suite is built
// on does not consult a progress range where it spends that time (the seams of cones,
// the Delaunay triangulation of a face). So a shape is weighed before it is drawn:
// - a shape of more face, edge or triangle uses than a drawing is given is drawn as its
//   box, found from its structure (each shared part once);
// - a shape of plane and cylinder faces bounded by lines and circles, the faces every
//   member, plate and bolt is made of, is drawn here as it always was;
// - any other shape is drawn apart, in a child process that is stopped when its time is
//   up (its processor time, so that a busy machine does not change what is drawn), and
//   its drawing kept; one that does not come back in time, or comes back with more
//   triangles than a drawing is given, is drawn as its box.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <TopoDS_Shape.hxx>

#include "acge/point3d.h"
#include "acrx/adesk.h"

class AcGiWorldDraw;

namespace acsolid_detail {

// What one shape's drawing may take.
struct DrawLimits {
    static constexpr std::size_t kFaceUses = 100'000;  // faces met in a walk, placements counted
    static constexpr std::size_t kEdgeUses = 400'000;  // edges met in a walk
    static constexpr std::size_t kTriangles = 500'000;  // triangles of the faces, placed
    // The drawing apart: the processor time its child may take, and the time from its
    // start to its end however busy the machine is.
    static constexpr int kApartSeconds = 3;
    static constexpr int kApartWallSeconds = 30;
};

// Where a shape's drawing goes: an entity's world draw, or a record of it.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void polyline(std::uint32_t count, const AcGePoint3d* points) = 0;
    virtual void shell(std::uint32_t nodeCount, const AcGePoint3d* nodes, std::uint32_t faceListSize,
                       const Adesk::Int32* faceList) = 0;
};

class WorldDrawSink final : public DrawSink {
public:
    explicit WorldDrawSink(AcGiWorldDraw* mode) : mode_(mode) {}
    void polyline(std::uint32_t count, const AcGePoint3d* points) override;
    void shell(std::uint32_t nodeCount, const AcGePoint3d* nodes, std::uint32_t faceListSize,
               const Adesk::Int32* faceList) override;

private:
    AcGiWorldDraw* mode_;
};

// A drawing recorded: its polylines and shells in the order they were drawn.
class RecordedDrawing final : public DrawSink {
public:
    struct Shell {
        std::vector<AcGePoint3d> nodes;
        std::vector<Adesk::Int32> faceList;
    };
    void polyline(std::uint32_t count, const AcGePoint3d* points) override;
    void shell(std::uint32_t nodeCount, const AcGePoint3d* nodes, std::uint32_t faceListSize,
               const Adesk::Int32* faceList) override;
    void replay(DrawSink& sink) const;

    std::vector<std::uint32_t> polylineSizes;
    std::vector<AcGePoint3d> points;  // every polyline's points in turn
    std::vector<Shell> shells;
};

// How a shape may be drawn, from one walk of its faces and edges that stops as soon as
// a limit is passed.
enum class DrawWeight { kPlain, kUnsure, kTooLarge };
DrawWeight weighDrawing(const TopoDS_Shape& shape, bool faces);

// The triangles its faces hold, placements counted; stops counting past the limit.
std::size_t placedTriangles(const TopoDS_Shape& shape);

// The shape's box (its edges, and with faces its sides as triangles), found from its
// structure: a part placed many times is boxed once. Nothing for a shape of no extent.
void drawBox(const TopoDS_Shape& shape, bool faces, DrawSink& sink);

}  // namespace acsolid_detail
