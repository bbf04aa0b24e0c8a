#pragma once
// Chores of the steel modules on the drawing: selection by layers and types, curve
// offsets and extension, regions made from outlines, erasing, materials. Every object
// handed out as new belongs to the caller.

#include <vector>

#include "acdb/cm_color.h"
#include "acdb/extents.h"
#include "acdb/object_id.h"
#include "acge/ge_arrays.h"
#include "acge/point3d.h"
#include "acge/matrix3d.h"
#include "PvSolids/SolidFactory.h"
#include "acrx/ac_array.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class AcDbCurve;
class AcDbEntity;
class AcDbPolyline;
class AcDbRegion;
class AcGeCurve3d;

class PVToolKit {
public:
    // Model-space entities of the working database on one of the layers and of one of
    // the DXF types (comma lists; an empty list takes any), in creation order.
    static int SelectEntity(AcDbObjectIdArray& ids, const CString& layers, const CString& types);
    // For each comma list of layers, what SelectEntity(ids, layers, "") gives, found in one
    // pass over the model space: found[i] for layerLists[i].
    static void SelectEntityByLayers(std::vector<AcDbObjectIdArray>& found, const CStringArray& layerLists);
    // The same, restricted to entities whose extents meet the box grown by tolerance.
    static int SelectEntity(AcDbObjectIdArray& ids, const AcDbExtents& extents, const CString& layers,
                            const CString& types, double tolerance);
    // The same, restricted to entities whose plan extents lie inside the closed outline
    // (within tolerance of its edges).
    static int SelectEntityByPolyline(AcDbObjectIdArray& ids, const AcDbPolyline* outline, const CString& layers,
                                      const CString& types, double tolerance);
    static int SelectEntityByPointArray(AcDbObjectIdArray& ids, const AcGePoint3dArray& outline, const CString& layers,
                                        const CString& types, double tolerance);

    // Entities of the working database's model space (filtered as above) that show in
    // the window between two corners, seen in the current view: their extents, as the
    // view sees them, meet the rectangle of the two points (grown by tolerance).
    static int SelectEntity(AcDbObjectIdArray& ids, const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                            const CString& layers, const CString& types, double tolerance);
    // The box of the entities that open and have extents; false when none has.
    static bool GetExtents(const AcDbObjectIdArray& ids, AcDbExtents& extents);
    // Transforms the entity; one that cannot take the matrix in place (a block reference
    // stretched unevenly) is replaced by a transformed copy, the old one deleted. The
    // entity must be in no database. False when neither works.
    static bool TransformEntity(AcDbEntity*& entity, const AcGeMatrix3d& matrix);

    // A new geometry curve of a database curve; null when it has none.
    static AcGeCurve3d* DbCurvetoGeCurve(const AcDbCurve* curve);
    // A new curve parallel to the given one at the signed distance; null when it has none.
    static AcDbCurve* GetOffsetCurve(const AcDbCurve* curve, double distance);
    // A new curve lengthened by the distance at both ends (lines and arcs); null otherwise.
    static AcDbCurve* ExtendCurve(const AcDbCurve* curve, double distance);
    // True when the curve is shorter than 0.01 (or has no length).
    static bool IsShortCurve(const AcDbCurve* curve);
    // New copies of the curves inside a block reference, placed as the reference shows
    // them; released with ReleaseVoidArray.
    static bool GetCurveInBlockRef(const AcDbEntity* blockRef, AcDbVoidPtrArray& curves);
    static void ReleaseVoidArray(AcDbVoidPtrArray& entities);

    // Regions of the kind that goes with the solid mode (null: the mode in force): the
    // host's region for the host's solid, the light regions for the other two; null on
    // failure.
    static AcDbRegion* FormRegionFromCurve(const AcDbVoidPtrArray& curves, const SolidFactory::Mode* mode = nullptr);
    static AcDbRegion* FormRegionFromPoly(const AcDbPolyline* outline, const SolidFactory::Mode* mode = nullptr);
    // The same of the current mode, with the reason of a failure in status: 0 made, 1 no
    // outline (or, with closedOnly, one that is not closed), 2 no region of it. Without
    // closedOnly an open outline is taken as closed.
    static AcDbRegion* FormRegionFromPoly(const AcDbPolyline* outline, bool closedOnly, int& status);
    // A strip of the given width on the inner side of an edge, in the plane of the edge
    // and the normal's cross product.
    static AcDbRegion* GetRegionByCurveOffset(const AcDbCurve* edge, double width, const AcGeVector3d& normal,
                                              const SolidFactory::Mode* mode = nullptr);
    // The length of every boundary of the region, holes included; 0 for none.
    static double GetRegionPerimeter(const AcDbRegion* region);
    // The ring between a closed outline and the outline grown outwards by width.
    static AcDbRegion* GetPolyOffsetRegion(const AcDbPolyline* outline, double width,
                                           const SolidFactory::Mode* mode = nullptr);
    // A new closed outline grown outwards by the distance, with the same vertex count.
    static AcDbPolyline* GetPolyOffset(const AcDbPolyline* outline, double distance);

    // True when the matrix turns space over (negative determinant of its linear part).
    static bool IsMatrixContainMirror(const AcGeMatrix3d& matrix);

    // Erases a database object; false when it cannot be opened for write.
    static bool EraseObject(const AcDbObjectId& id);
    // Erases each object of the list; false when one of them could not be erased
    // (the others are erased all the same).
    static bool EraseObjects(const AcDbObjectIdArray& ids);
    // True when both curves are lines on one carrier: directions parallel within
    // angleTol (sine of the angle) and the second line within distTol of the first's.
    static bool isTwoCurveColine(const AcDbCurve* first, const AcDbCurve* second, double angleTol, double distTol);
    // The material of that name in the working database, found or made with the colour
    // and factor; the null id when there is no working database.
    static AcDbObjectId CreateMaterial(const CString& name, const AcCmEntityColor& color, double factor);
};
