#pragma once
// Curves cut where they meet: the crossing nodes, the pieces between them, and the
// closed outlines that the pieces wrap. Lines and arcs take part; the plan (the XY
// plane of the curves) is where outlines are traced.

#include "acdb/object_id.h"
#include "acge/ge_arrays.h"
#include "acge/point3d.h"
#include "acrx/ac_array.h"

class AcDbCurve;
class AcDbPolyline;

// A point where curves meet or end.
struct PNode {
    AcGePoint3d point;
};
using PNodeArray = AcArray<PNode*>;

// A piece of a curve between two nodes. It owns its curve until the curve is added
// to a database (a zdbl-style caller appends the pieces to model space).
struct PConnectSeg {
    AcDbCurve* curve = nullptr;
    PNode* start = nullptr;
    PNode* end = nullptr;

    PConnectSeg() = default;
    PConnectSeg(const PConnectSeg&) = delete;
    PConnectSeg& operator=(const PConnectSeg&) = delete;
    ~PConnectSeg();
};
using PConnectSegArray = AcArray<PConnectSeg*>;

class FindPoly {
public:
    // Cuts the lines and arcs of the list at every point where they cross or where an
    // end of one lies on another: the nodes (merged within tol) and the pieces, in the
    // order of the curves and along each. Other curves are passed over. The caller
    // frees the nodes (DeleteNodeArray) and the pieces.
    static bool BuildInterList(const AcDbVoidPtrArray& curves, PNodeArray& nodes, PConnectSegArray& segs, double tol);
    // Moves the segments between crossings into result: every piece but one that
    // repeats a piece before it (the same two nodes and the same course within tol, as
    // the overlap of two curves on one axis gives), one shorter than tol, and one that
    // runs to a free end (a node where no other piece ends, as the end of an axis line
    // overhanging the outer axes). Those are deleted, the free-end nodes too, and segs
    // is emptied.
    static bool BuildTopConnectNoOverlap(PNodeArray& nodes, PConnectSegArray& segs, PConnectSegArray& result,
                                         double tol);
    // New pieces of the curve (a line or an arc) between the points where the other
    // curves cross it or end on it, in order along it; the caller deletes them.
    static bool FormCurveSegsbyPoints(const AcDbCurve* curve, const AcDbVoidPtrArray& curves, AcDbVoidPtrArray& pieces,
                                      double tol);
    static void DeleteNodeArray(PNodeArray& nodes);
    static void DeleteSegArray(PConnectSegArray& segs);
    // Deletes the curves of the list and empties it.
    static void DeleteNewDbCurves(AcDbVoidPtrArray& curves);

    // The closed outlines the curves wrap in plan, as new closed polylines (arcs as
    // bulges) appended to wraps, counter-clockwise. Pieces that close no outline
    // (loose ends) are left out. outerOnly: the outer boundary of each connected
    // group instead of the smallest outlines; largestFirst: sorted by area, largest
    // first. The optional lists, when given, receive the cut nodes and pieces (the
    // caller frees them), each outline's area, its centroid of vertices and its edge
    // count. The number of outlines found.
    static int GetAllBreakWraps(AcDbVoidPtrArray curves, bool outerOnly, bool largestFirst, PNodeArray* nodes,
                                PConnectSegArray* segs, AcDbVoidPtrArray& wraps, AcGeDoubleArray* areas,
                                AcGePoint3dArray* centres, AcArray<int>* edgeCounts, double tol);

    // A new closed polyline: the rectangle of least area that encloses the outline
    // (arcs included), in its plane, counter-clockwise from the corner where its
    // longer side starts. Null for a null outline or one with fewer than two vertices.
    static AcDbPolyline* GetMinWrapRectPoly(const AcDbPolyline* outline);
};
