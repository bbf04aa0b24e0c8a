#pragma once
// A polyline of straight segments through points in space. Its parameter is the
// vertex index.

#include <vector>

#include "acdbgeom/curve.h"

class AcDb3dPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);

    AcDb3dPolyline();
    // Only simple polylines (straight segments through the vertices) are kept.
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, Adesk::Boolean closed = false);

    Adesk::Boolean isClosed() const override;

    unsigned int numVerts() const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus appendVertex(const AcGePoint3d& point);

    Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                        AcDbCurve*& projectedCurve) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // One line per segment of non-zero length.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    bool buildPath(acdbgeom_detail::CurvePath& path) const override;

private:
    std::vector<AcGePoint3d> vertices_;
    bool closed_ = false;
};
