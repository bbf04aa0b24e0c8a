/*
 * Keeps an axis-aligned box as two opposite corners, grown point by point. An empty box is stored
 * inverted, min at the largest double and max at its negative, so the first point added replaces
 * both corners without a special case. Union and transformation leave early for an empty box, or
 * its huge corners would enter as points.
 */
#include "acdb/extents.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kHuge = std::numeric_limits<double>::max();
}

AcDbExtents::AcDbExtents() : min_(kHuge, kHuge, kHuge), max_(-kHuge, -kHuge, -kHuge) {}

AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents() {
    addPoint(min);
    addPoint(max);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
    if (min.x > max.x || min.y > max.y || min.z > max.z) return Acad::eInvalidExtents;
    min_ = min;
    max_ = max;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& pt) {
    min_.set(std::min(min_.x, pt.x), std::min(min_.y, pt.y), std::min(min_.z, pt.z));
    max_.set(std::max(max_.x, pt.x), std::max(max_.y, pt.y), std::max(max_.z, pt.z));
}

void AcDbExtents::addExt(const AcDbExtents& src) {
    if (src.isEmpty()) return;
    addPoint(src.min_);
    addPoint(src.max_);
}

bool AcDbExtents::isEmpty() const { return min_.x > max_.x; }

void AcDbExtents::transformBy(const AcGeMatrix3d& mat) {
    if (isEmpty()) return;
    const AcGePoint3d lo = min_;
    const AcGePoint3d hi = max_;
    *this = AcDbExtents();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks one axis: corner 5 (binary 101) takes hi.x, lo.y, hi.z.
        AcGePoint3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        addPoint(p.transformBy(mat));
    }
}
