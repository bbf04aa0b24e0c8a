#pragma once
// The meeting points of two curves, found when the object is made. Lines, segments and
// circular arcs are supported; other pairs report isValid() false.

#include <vector>

#include "acge/entity3d.h"

class AcGeCurveCurveInt3d {
public:
    AcGeCurveCurveInt3d(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2, const AcGeTol& tol = AcGeContext::gTol);

    // False when the pair of curve kinds is not supported.
    bool isValid() const { return valid_; }
    int numIntPoints() const { return static_cast<int>(points_.size()); }
    AcGePoint3d intPoint(int index) const { return points_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<AcGePoint3d> points_;
    bool valid_ = true;
};
