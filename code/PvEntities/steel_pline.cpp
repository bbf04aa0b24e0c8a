/*
 * Defines a polyline that draws and files as its base does, adding no data of its own to the
 * record, while showing no grips and ignoring grip moves. A redraw is requested by opening the
 * object's write state, so it must be open for write.
 */
#include "PvEntities/SteelPline.h"

#include "acdb/dwg_filer.h"

ACRX_DXF_DEFINE_MEMBERS(PvSteelPline, AcDbPolyline, 25, 76, 0, PVSTEELPLINE, PvEntities)

void PvSteelPline::SendRedrawCmd() { assertWriteEnabled(); }

Adesk::Boolean PvSteelPline::worldDraw(AcGiWorldDraw* draw) { return AcDbPolyline::worldDraw(draw); }

Acad::ErrorStatus PvSteelPline::getGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
    return Acad::eOk;
}

Acad::ErrorStatus PvSteelPline::getGripPoints(AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) const {
    // This status sends the host to the older overload above, which succeeds with no points.
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus PvSteelPline::moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) { return Acad::eOk; }

Acad::ErrorStatus PvSteelPline::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbPolyline::dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus PvSteelPline::dwgInFields(AcDbDwgFiler* filer) {
    AcDbPolyline::dwgInFields(filer);
    return filer->filerStatus();
}
