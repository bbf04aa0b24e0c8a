#pragma once
// A solid's volume and area, -1 each when there is no solid or the kernel cannot
// measure it: what tests compare two ways of building a body by.

#include "acsolid/solid3d.h"

struct SolidMeasure {
    double volume = -1, area = -1;
};

inline SolidMeasure MeasureOf(const AcDb3dSolid* solid) {
    SolidMeasure m;
    AcGePoint3d centroid;
    if (solid != nullptr && solid->getMassProp(m.volume, centroid) == Acad::eOk) solid->getArea(m.area);
    return m;
}
