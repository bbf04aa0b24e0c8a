// Views and windows: the temporary view of CMakeViewport, selection in a window of the
// view, extents of several entities, transforming and erasing.

#include "acdb/entity.h"
#include "acdb/open_object.h"
#include "aced/view.h"
#include "PvToolbox/MakeViewport.h"
#include "PvToolbox/PVToolKit.h"

// Shows a given box in the editor's view for as long as a CMakeViewport lives, and offers
// PVToolKit functions that select, measure and transform entities. The constructor saves
// direction, centre and height before changing them, and the destructor writes them back.
// SelectEntity compares boxes in the coordinates of the current view, so its answer depends on the
// view set at the time of the call.
CMakeViewport::CMakeViewport(const AcGePoint3d& maxPoint, const AcGePoint3d& minPoint, const AcGeVector3d& direction,
                             double factor) {
    AcEdView& view = AcEdView::instance();
    direction_ = view.viewDirection();
    center_ = view.center();
    height_ = view.height();
    if (!direction.isZeroLength()) view.setViewDirection(direction);
    AcDbExtents box;
    box.addPoint(minPoint);
    box.addPoint(maxPoint);
    view.zoomExtents(box);
    // A factor below 1 leaves a margin: a fitted height of 80 with factor 0.8 becomes 100. Zero or
    // less keeps the plain fit.
    if (factor > 0.0) view.setHeight(view.height() / factor);
}

CMakeViewport::~CMakeViewport() {
    AcEdView& view = AcEdView::instance();
    view.zoomPrevious();  // takes off the step the zoom remembered: the user never saw this view
    view.setViewDirection(direction_);
    view.setCenter(center_);
    view.setHeight(height_);
}

int PVToolKit::SelectEntity(AcDbObjectIdArray& ids, const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                            const CString& layers, const CString& types, double tolerance) {
    const AcEdView& view = AcEdView::instance();
    AcDbExtents window;
    // The corners may come in either order, since the box grows around both points.
    window.addPoint(view.toView(corner1));
    window.addPoint(view.toView(corner2));
    AcDbObjectIdArray candidates;
    SelectEntity(candidates, layers, types);
    for (const AcDbObjectId& id : candidates) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents box;
        const bool hasBox = entity->getGeomExtents(box) == Acad::eOk;
        entity->close();
        if (!hasBox) continue;
        const AcDbExtents seen = view.projectedExtents(box);
        // Boxes are compared, not the geometry itself, and touching counts. With a window ending
        // at x = 10 and tolerance 0.5, a box starting at 10.4 meets it and one at 10.6 does not.
        const bool meets = seen.minPoint().x <= window.maxPoint().x + tolerance &&
                           seen.maxPoint().x >= window.minPoint().x - tolerance &&
                           seen.minPoint().y <= window.maxPoint().y + tolerance &&
                           seen.maxPoint().y >= window.minPoint().y - tolerance;
        if (meets) ids.append(id);
    }
    // Ids already in the array on entry are kept and counted too.
    return ids.length();
}

bool PVToolKit::GetExtents(const AcDbObjectIdArray& ids, AcDbExtents& extents) {
    extents = AcDbExtents();
    bool any = false;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents box;
        if (entity->getGeomExtents(box) == Acad::eOk) {
            extents.addExt(box);
            any = true;
        }
        entity->close();
    }
    return any;
}

bool PVToolKit::TransformEntity(AcDbEntity*& entity, const AcGeMatrix3d& matrix) {
    if (entity == nullptr) return false;
    if (entity->transformBy(matrix) == Acad::eOk) return true;
    AcDbEntity* copy = nullptr;
    if (entity->getTransformedCopy(matrix, copy) != Acad::eOk || copy == nullptr) return false;
    // The entity could not take the matrix itself, so its transformed copy replaces it. The caller
    // must own the entity, and other pointers to the old one are invalid from here on.
    delete entity;
    entity = copy;
    return true;
}
