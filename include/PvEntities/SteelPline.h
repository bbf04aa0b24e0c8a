#pragma once
// The polyline every steel entity stands on: a lightweight polyline without grips.

#include "PvEntities_export.h"
#include "acdbgeom/polyline.h"

class PVENTITIES_EXPORT PvSteelPline : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(PvSteelPline);

    PvSteelPline() = default;

    // Opens for write and changes nothing, so that the entity is redrawn when closed.
    void SendRedrawCmd();

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                    const AcGeVector3d& curViewDir, int bitflags) const override;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};
