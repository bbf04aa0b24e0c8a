#pragma once
// The inputs of a body's build job copied straight from the drawing's and the catalogue's
// objects, without writing them out and reading them back as a clone does: a section's
// outline as plain values (the job draws its polyline where it runs) and a straight path
// as a new line of the same ends. Only the geometry comes along; the entity's layer,
// colour and the like, which no region or solid takes from its outline or path, do not.
// A normal other than the world's Z is cloned instead: set anew it would be made a unit
// vector again, which may move its last bits.

#include <memory>
#include <vector>

#include "acdbgeom/curve.h"
#include "acdbgeom/polyline.h"
#include "acge/point2d.h"
#include "acge/vector3d.h"

namespace pventities {

class OutlineCopy {
public:
    explicit OutlineCopy(const AcDbPolyline& outline);
    // The outline as a polyline: the clone kept of it, or one drawn anew of the values into
    // `drawn` (it may be drawn on any thread); null when a vertex is refused, which a copy
    // of a sound outline never is.
    const AcDbPolyline* Polyline(std::unique_ptr<AcDbPolyline>& drawn) const;

private:
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0, startWidth = -1, endWidth = -1;
    };
    std::vector<Vertex> vertices_;
    bool closed_ = false;
    double elevation_ = 0;
    // Kept for an outline whose normal is not the world's Z.
    std::unique_ptr<AcDbPolyline> cloned_;
};

// A copy of the path: a line of the same ends and normal, another curve cloned.
std::unique_ptr<AcDbCurve> CopyPath(const AcDbCurve& path);

}  // namespace pventities
