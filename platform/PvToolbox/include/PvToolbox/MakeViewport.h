#pragma once
// CMakeViewport: while it lives, the current view looks along a direction at a box,
// showing it whole; the view the host had comes back when it ends.

#include "acge/point3d.h"
#include "acge/vector3d.h"

class CMakeViewport {
public:
    // The box by its corners, the direction from the box towards the viewer, and a
    // zoom factor (1 shows the box whole; 2 shows half as much).
    CMakeViewport(const AcGePoint3d& maxPoint, const AcGePoint3d& minPoint, const AcGeVector3d& direction,
                  double factor);
    ~CMakeViewport();
    CMakeViewport(const CMakeViewport&) = delete;
    CMakeViewport& operator=(const CMakeViewport&) = delete;

private:
    AcGeVector3d direction_;
    AcGePoint3d center_;
    double height_;
};
