/*
 * Supplies the geometric tolerance shared by the layout code and shows a node's named geometry for
 * inspection. VisualizeByName asks the placer for the name as one kind of item after another and
 * hands the first hit to the matching Visualize method. Points, lines, planes and vectors become
 * entities in model space, while distances and variable values are only printed.
 */
#include "PvJointLayout/PlaceGlobal.h"

#include "PvJointLayout/NodeTypePlace.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/DbTools.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline3d.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"

namespace {

// Into model space; an entity the drawing does not take is dropped, never leaked.
void AddToDrawing(AcDbEntity* entity) {
    if (addToModelSpace(entity) != Acad::eOk) delete entity;
}

}  // namespace

// Both values are set again on every call, so a change made through the returned reference lasts
// only until the next call. Points count as equal within 1.0, vectors within 0.0001.
AcGeTol& CPlaceGlobal::GetGeTol() {
    static AcGeTol tolerance;
    tolerance.setEqualPoint(1.0);
    tolerance.setEqualVector(0.0001);
    return tolerance;
}

void CPlaceGlobal::VisualizePoint(AcGePoint3d point) {
    AcDb3dSolid* sphere = SolidFactory::CreateSolid();
    if (sphere == nullptr) return;
    if (sphere->createSphere(20.0) != Acad::eOk) {
        delete sphere;
        return;
    }
    // createSphere centres the solid on the world origin, so it has to be moved to the point.
    sphere->transformBy(AcGeMatrix3d::translation(point.asVector()));
    AddToDrawing(sphere);
    acutPrintf("\n点 %.2f, %.2f, %.2f\n", point.x, point.y, point.z);
}

void CPlaceGlobal::VisualizeLine(AcGeLineSeg3d line) { AddToDrawing(new AcDbLine(line.startPoint(), line.endPoint())); }

void CPlaceGlobal::VisualizePlane(AcGePlane plane) {
    const AcGePoint3d origin = plane.pointOnPlane();
    const AcGeVector3d normal = plane.normal();
    const AcGeVector3d u = normal.perpVector().normal();
    // u, w and the normal form a right-handed set, so the triangle drawn below runs
    // counter-clockwise when seen from the side the normal points to.
    const AcGeVector3d w = normal.crossProduct(u).normal();
    AcGePoint3dArray corners;
    corners.append(origin);
    corners.append(origin + 2000.0 * u);
    corners.append(origin + 2000.0 * w);
    // The first corner is repeated to close the outline, as the polyline is not created closed.
    corners.append(origin);
    AddToDrawing(new AcDb3dPolyline(AcDb::k3dSimplePoly, corners));
}

void CPlaceGlobal::VisualizeVec(AcGeVector3d vec) {
    // Drawn from the world origin and not normalised, so the length shows too: (0, 0, 2) gives a
    // line of 2000.
    AddToDrawing(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + 1000.0 * vec));
    acutPrintf("\n向量 %.2f, %.2f, %.2f\n", vec.x, vec.y, vec.z);
}

void CPlaceGlobal::VisualizeDist(double dist) { acutPrintf("\n距离 %.2f\n", dist); }

void CPlaceGlobal::VisualizeVar(const CString& value) { acutPrintf("\n变量值 %s\n", value.GetString()); }

bool CPlaceGlobal::VisualizeByName(const CNodeTypePlace& placer, const CString& name) {
    AcGePoint3d point;
    AcGeLineSeg3d line;
    AcGePlane plane;
    AcGeVector3d vec;
    double dist = 0.0;
    CString value;
    // The order of the tests decides when a name is used twice: a point hides a variable of the
    // same name.
    if (placer.GetPointByName(name, point)) {
        VisualizePoint(point);
    } else if (placer.GetLineByName(name, line)) {
        VisualizeLine(line);
    } else if (placer.GetPlaneByName(name, plane)) {
        VisualizePlane(plane);
    } else if (placer.GetVecByName(name, vec)) {
        VisualizeVec(vec);
    } else if (placer.GetDistByName(name, dist)) {
        VisualizeDist(dist);
    } else if (placer.GetVararableValue(name, value)) {
        VisualizeVar(value);
    } else {
        return false;
    }
    return true;
}
