#pragma once
// A viewport entity: a rectangular window on the drawing, placed by its centre, width
// and height. Switched on it gets a number (from 3 up: the drawing window's own
// viewport is 2) by which commands make it current. It draws nothing of its own.

#include "acdb/entity.h"
#include "acge/point3d.h"

class AcDbViewport : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewport);
    AcDbViewport();

    double height() const;
    // eInvalidInput for a negative or non-finite size (0 is a viewport seen edge-on).
    Acad::ErrorStatus setHeight(double height);
    double width() const;
    Acad::ErrorStatus setWidth(double width);
    AcGePoint3d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& center);

    bool isOn() const;
    // Switching on numbers the viewport; a viewport keeps its number while on.
    Acad::ErrorStatus setOn();
    // The number while on, -1 when off.
    Adesk::Int16 number() const;
    // The host redraws windows whole; nothing to do here.
    Acad::ErrorStatus updateDisplay() const { return Acad::eOk; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    double height_ = 0.0;
    double width_ = 0.0;
    AcGePoint3d center_;
    Adesk::Int16 number_ = -1;
};
