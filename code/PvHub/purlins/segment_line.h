#pragma once
// A straight piece between two points: the path of a purlin, a girt or a sag rod before
// it becomes a member.

#include "acge/point3d.h"

namespace pvhub {

struct SegmentLine {
    AcGePoint3d start;
    AcGePoint3d end;
};

}  // namespace pvhub
