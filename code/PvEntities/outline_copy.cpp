// Copies of a build's outlines and paths by their geometry (see outline_copy.h).
#include "outline_copy.h"

#include <cstring>

#include "acdbgeom/line.h"

namespace pventities {

namespace {
// Whether the normal is the world's Z to the bit, which a new curve has already.
bool WorldZ(const AcGeVector3d& normal) {
    const AcGeVector3d z = AcGeVector3d::kZAxis;
    return std::memcmp(&normal, &z, sizeof z) == 0;
}
}  // namespace

OutlineCopy::OutlineCopy(const AcDbPolyline& outline) : closed_(outline.isClosed()), elevation_(outline.elevation()) {
    if (!WorldZ(outline.normal())) {
        cloned_.reset(AcDbPolyline::cast(outline.clone()));
        return;
    }
    const unsigned count = outline.numVerts();
    vertices_.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        Vertex& vertex = vertices_[i];
        outline.getPointAt(i, vertex.point);
        outline.getBulgeAt(i, vertex.bulge);
        outline.getWidthsAt(i, vertex.startWidth, vertex.endWidth);
    }
}

const AcDbPolyline* OutlineCopy::Polyline(std::unique_ptr<AcDbPolyline>& drawn) const {
    if (cloned_) return cloned_.get();
    auto made = std::make_unique<AcDbPolyline>(static_cast<unsigned>(vertices_.size()));
    if (made->setElevation(elevation_) != Acad::eOk) return nullptr;
    // Open while the vertices come: every segment added is one of the source's, which
    // held it; the closing one joins last.
    for (unsigned i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        if (made->addVertexAt(i, v.point, v.bulge, v.startWidth, v.endWidth) != Acad::eOk) return nullptr;
    }
    made->setClosed(closed_);
    drawn = std::move(made);
    return drawn.get();
}

std::unique_ptr<AcDbCurve> CopyPath(const AcDbCurve& path) {
    // Of the class itself only: a kind of line may hold more.
    if (path.isA() == AcDbLine::desc()) {
        const auto& line = static_cast<const AcDbLine&>(path);
        if (WorldZ(line.normal())) return std::make_unique<AcDbLine>(line.startPoint(), line.endPoint());
    }
    return std::unique_ptr<AcDbCurve>(AcDbCurve::cast(path.clone()));
}

}  // namespace pventities
