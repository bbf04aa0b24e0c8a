#pragma once
// The axis grid's own lines and arcs (DXF names "AxisLine" and "AxisArc"): plain
// lines and arcs that the axis commands draw and that selections tell apart by
// type. Registered when the library loads, so drawings holding them read wherever
// it is linked.

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"

class BdObAxisLine : public AcDbLine {
public:
    ACRX_DECLARE_MEMBERS(BdObAxisLine);
    BdObAxisLine() = default;
    BdObAxisLine(const AcGePoint3d& start, const AcGePoint3d& end) : AcDbLine(start, end) {}
};

class BdObAxisArc : public AcDbArc {
public:
    ACRX_DECLARE_MEMBERS(BdObAxisArc);
    BdObAxisArc() = default;
    BdObAxisArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
        : AcDbArc(center, radius, startAngle, endAngle) {}
};
