#pragma once
// A rafter's top as purlins are laid on it, apart from the drawing: straight pieces and
// circular arcs end to end (a line, an arc or a polyline), read by the length along it.

#include <optional>
#include <vector>

#include "acge/circ_arc3d.h"
#include "acge/plane.h"
#include "acge/point3d.h"
#include "acge/tolerance.h"
#include "segment_line.h"

class AcDbCurve;

namespace pvhub {

class RafterPath {
public:
    explicit RafterPath(const SegmentLine& line);
    // From its start angle to its end angle, counter-clockwise about its normal.
    explicit RafterPath(const AcGeCircArc3d& arc);
    // The path of a line, an arc or a polyline (its pieces in their order); none for
    // other curves and for a curve without length.
    static std::optional<RafterPath> Of(const AcDbCurve& curve);

    double Length() const { return length_; }
    AcGePoint3d StartPoint() const { return pieces_.front().start; }
    AcGePoint3d EndPoint() const { return pieces_.back().end; }
    // The point `along` from the start (held to the path's ends) and the unit direction
    // of travel there.
    AcGePoint3d PointAt(double along) const;
    AcGeVector3d DirectionAt(double along) const;
    // The unit direction away from the centre of the arc `along` from the start; zero on
    // a straight piece.
    AcGeVector3d OutwardAt(double along) const;
    // The points where the path meets the plane, each piece's ends widened by the
    // tolerance's point and a plane touching an arc counted once.
    std::vector<AcGePoint3d> CrossingsWith(const AcGePlane& plane, const AcGeTol& tol) const;

private:
    struct Piece {
        AcGePoint3d start, end;
        bool arc = false;
        AcGeCircArc3d circle;  // the arc's, when it is one
        double length = 0;
    };
    RafterPath() = default;
    void Add(const Piece& piece);
    // The piece `along` lies on and the length along it.
    const Piece& PieceAt(double along, double& within) const;

    std::vector<Piece> pieces_;
    double length_ = 0;
};

}  // namespace pvhub
