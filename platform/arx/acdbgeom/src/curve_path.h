#pragma once
// A curve described as consecutive straight and circular pieces, each covering a range
// of the curve's own parameter with constant speed. The shared curve queries (points,
// distances, derivatives, closest points, intersections) work on this description.

#include <optional>
#include <vector>

#include "acge/circ_arc3d.h"
#include "acge/ge_arrays.h"
#include "acge/linear_ent3d.h"

namespace acdbgeom_detail {

struct PathPiece {
    enum class Kind { kLine, kArc };

    Kind kind = Kind::kLine;
    AcGeLineSeg3d line;  // when kLine
    AcGeCircArc3d arc;  // when kArc
    double startParam = 0.0;
    double endParam = 0.0;

    double length() const;
    AcGePoint3d pointAt(double param) const;
    AcGeVector3d firstDerivAt(double param) const;
    AcGeVector3d secondDerivAt(double param) const;
    // The piece's parameter of the point nearest pnt, within the piece.
    double paramNearest(const AcGePoint3d& pnt) const;
    // The distance along the piece from its start to the parameter (clamped to the piece).
    double distAlong(double param) const;

private:
    // The line fraction or the arc angle of a curve parameter, and back.
    double localOf(double param) const;
    double paramOfLocal(double local) const;
    // d(local) / d(param).
    double localRate() const;
};

// Whether the parameter lies on a path running from startParam to endParam: within it
// or within the slack past either end.
bool ParamOnPath(double startParam, double endParam, double param);

class CurvePath {
public:
    void addLine(const AcGePoint3d& from, const AcGePoint3d& to, double startParam, double endParam);
    // The arc's angles map linearly onto [startParam, endParam].
    void addArc(const AcGeCircArc3d& arc, double startParam, double endParam);

    const std::vector<PathPiece>& pieces() const { return pieces_; }
    bool empty() const { return pieces_.empty(); }
    double startParam() const { return pieces_.front().startParam; }
    double endParam() const { return pieces_.back().endParam; }
    double length() const;
    bool containsParam(double param) const;

    // Each query gives nothing for a parameter or distance off the path.
    std::optional<AcGePoint3d> pointAtParam(double param) const;
    std::optional<double> distAtParam(double param) const;
    std::optional<double> paramAtDist(double dist) const;
    std::optional<AcGeVector3d> firstDerivAt(double param) const;
    std::optional<AcGeVector3d> secondDerivAt(double param) const;
    // The parameter of the path point nearest pnt.
    double paramNearest(const AcGePoint3d& pnt) const;

    // Half the integral of p x dp along the path and back along the chord from its end
    // to its start: for a planar path, the enclosed area times the plane's unit normal.
    AcGeVector3d vectorArea() const;

    // Every point where the path reaches furthest along a world axis (piece ends and the
    // axis extremes of arcs): their box is the path's box.
    std::vector<AcGePoint3d> extremePoints() const;

    // The nearest point; with extend, an open path continues past its ends.
    AcGePoint3d closestPointTo(const AcGePoint3d& pnt, bool extend) const;
    // Meeting points with another path, each once, in piece order. Extending an open
    // path lets its first piece run back past its start and its last on past its end.
    void intersectWith(const CurvePath& other, bool extendThis, bool extendOther, AcGePoint3dArray& points) const;

    bool isClosed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }

private:
    const PathPiece* pieceAt(double param) const;

    std::vector<PathPiece> pieces_;
    bool closed_ = false;
};

}  // namespace acdbgeom_detail
