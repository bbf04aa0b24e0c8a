#pragma once
// A planar polyline of straight and circular segments. Vertices are 2D points in the
// plane of the normal at the elevation (its object coordinate system); each vertex
// carries the bulge of the segment that starts at it (the tangent of a quarter of the
// segment's included angle, negative for a clockwise arc) and the segment's start and
// end widths (negative: the default width). The parameter is the vertex index, with
// each segment's fraction proportional to its length.

#include <vector>

#include "acdbgeom/curve.h"

class AcGeCircArc2d;
class AcGeCircArc3d;
class AcGeLineSeg2d;
class AcGeLineSeg3d;

class AcDbPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

    enum SegType {
        kLine,  // a straight segment
        kArc,  // a circular segment
        kCoincident,  // the segment's two vertices coincide
        kPoint,  // the polyline has one vertex
        kEmpty,  // no vertex, or no segment starts at the index
    };

    AcDbPolyline();
    // Room for numVerts vertices; the polyline starts empty.
    explicit AcDbPolyline(unsigned int numVerts);

    // Vertex editing. An index past the end is eInvalidIndex; adding at numVerts() appends.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // Removes every vertex (reuse false) or keeps the first numVerts of them.
    Acad::ErrorStatus reset(Adesk::Boolean reuse, unsigned int numVerts);
    unsigned int numVerts() const;

    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    // The object coordinate system: plane coordinates (x, y, elevation) to world.
    AcGeMatrix3d ecsToWorld() const;
    // A vertex's plane point in world coordinates as getPointAt gives it, with ecsToWorld
    // worked out once by the caller, for many points.
    AcGePoint3d toWorld(const AcGePoint2d& point, const AcGeMatrix3d& ecs) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);

    // A closed polyline has a last segment from the last vertex back to the first.
    Adesk::Boolean isClosed() const override;
    void setClosed(Adesk::Boolean closed);
    Adesk::Boolean isOnlyLines() const;

    // The plane: both setters refuse (eInvalidInput, nothing changed) a value that is not
    // finite or that would put an arc's centre beyond the largest number.
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double elevation() const;
    Acad::ErrorStatus setElevation(double elevation);

    // Segment i runs from vertex i to vertex i + 1 (to vertex 0 for the closing one).
    SegType segType(unsigned int index) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& line) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const;
    // In the polyline's plane: refVec points at the segment's start vertex, startAng is 0,
    // endAng the included angle, and a negative bulge gives a clockwise arc.
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    // In space an arc always runs counter-clockwise: a clockwise segment gets the
    // reversed normal.
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;

    Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const override;
    Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                        AcDbCurve*& projectedCurve) const override;
    Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // Lines and arcs, one per segment, with the polyline's common properties.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    bool buildPath(acdbgeom_detail::CurvePath& path) const override;

private:
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = -1.0;
        double endWidth = -1.0;
    };

    unsigned int numSegments() const;
    unsigned int nextIndex(unsigned int index) const;
    AcGePoint3d toWorld(const AcGePoint2d& point) const;
    // Whether every arc segment is a circular arc of finite size: a bulge far out of
    // range (a damaged file) makes none.
    bool hasSoundArcs() const;
    // The same for a polyline of these values: the check of both the reader and the
    // vertex setters, so an edit never leaves a polyline that could not reopen.
    static bool keepsSoundArcs(std::vector<Vertex>& vertices, bool closed, double elevation,
                               const AcGeVector3d& normal);
    // Takes the changed vertex list when its arcs are sound; eInvalidInput otherwise.
    Acad::ErrorStatus takeVertices(std::vector<Vertex> vertices);

    std::vector<Vertex> vertices_;
    bool closed_ = false;
    double elevation_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
