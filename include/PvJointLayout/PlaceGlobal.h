#pragma once
// Module-wide settings of node placement, and the visualisers that show an inspected
// value of a node's geometry in the drawing and on the command line.

#include "PvJointLayout_export.h"
#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "acge/point3d.h"
#include "acge/tolerance.h"
#include "acge/vector3d.h"
#include "mfc/cstring.h"

class CNodeTypePlace;

class PVJOINTLAYOUT_EXPORT CPlaceGlobal {
public:
    // The tolerance of curve intersections in a placement: points equal within
    // 1.0, vectors within 0.0001. The values are stored again on every call.
    static AcGeTol& GetGeTol();

    // Each adds what it draws to model space. A point is a sphere of radius 20
    // (and its coordinates printed), a line its segment, a vector a line of 1000
    // from the origin (and its components printed), a plane a triangle of 2000
    // in it from its point; a distance and a variable's value are printed.
    static void VisualizePoint(AcGePoint3d point);
    static void VisualizeLine(AcGeLineSeg3d line);
    static void VisualizePlane(AcGePlane plane);
    static void VisualizeVec(AcGeVector3d vec);
    static void VisualizeDist(double dist);
    static void VisualizeVar(const CString& value);
    // Shows the placer's first item of that name: a point, line, plane, vector,
    // distance, else a variable's value. False when nothing bears the name.
    static bool VisualizeByName(const CNodeTypePlace& placer, const CString& name);
};
