/*
 * Reads and changes the user coordinate system, which is kept in AcEdView as a matrix from UCS to
 * world, either from a given matrix or from a named record of the drawing.
 */
#include "aced/ucs.h"

#include <cmath>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/ucs_table.h"
#include "aced/view.h"

bool acedGetCurrentUCS(AcGeMatrix3d& ucsToWorld) {
    ucsToWorld = AcEdView::instance().ucs();
    return true;
}

bool acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld) {
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    ucsToWorld.getCoordSystem(origin, x, y, z);
    // Point transforms and their inverses assume a rigid system.
    const double tolerance = 1e-9;
    // The cross product also rules out mirrored axes. Axes scaled to length 2 fail the length
    // test, and the view then keeps its old UCS.
    const bool orthonormal = std::fabs(x.length() - 1.0) < tolerance && std::fabs(y.length() - 1.0) < tolerance &&
                             std::fabs(z.length() - 1.0) < tolerance && std::fabs(x.dotProduct(y)) < tolerance &&
                             (x.crossProduct(y) - z).length() < tolerance;
    if (!orthonormal) return false;
    AcEdView::instance().setUcs(ucsToWorld);
    return true;
}

namespace aced {

bool restoreNamedUcs(const std::string& name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbUCSTable* table = nullptr;
    if (db == nullptr || db->getUCSTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbUCSTableRecord* record = nullptr;
    const Acad::ErrorStatus es = table->getAt(name.c_str(), record, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return false;
    AcGeMatrix3d ucsToWorld;
    const bool made = record->ucsToWorld(ucsToWorld);
    // The name is copied while the record is open, and the view gets the record's own spelling,
    // not the caller's.
    const std::string recordName = record->name();
    record->close();
    if (made) AcEdView::instance().setNamedUcs(ucsToWorld, recordName);
    return made;
}

}  // namespace aced
