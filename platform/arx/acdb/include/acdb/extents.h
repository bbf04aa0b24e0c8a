#pragma once
// An axis-aligned box in world coordinates. A new box is empty (minimum above
// maximum) until the first point is added.

#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "acrx/error_status.h"

class AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);

    const AcGePoint3d& minPoint() const { return min_; }
    const AcGePoint3d& maxPoint() const { return max_; }
    // eInvalidExtents when min is not below max in every coordinate.
    Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
    void addPoint(const AcGePoint3d& pt);
    void addExt(const AcDbExtents& src);
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& mat);
    // True while no point has been added.
    bool isEmpty() const;

private:
    AcGePoint3d min_;
    AcGePoint3d max_;
};
