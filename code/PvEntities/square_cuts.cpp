#include "square_cuts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "acge/matrix3d.h"
#include "acge/plane.h"

namespace pventities {

namespace {

// Below this sine a plane counts as square to the axis: across a section of a metre it
// leans less than a micrometre, far below what an area of three decimals in square
// metres can show.
constexpr double kSquareSine = 1e-9;
// A cut keeping less of the span than this stays for the kernel, whose slice decides
// what such a sliver becomes.
constexpr double kSliver = 1e-6;

// Where the plane meets the axis through `start`, as a distance along it; empty when it
// is not square to the axis.
std::optional<double> SquarePlaneAt(const AcGePlane& plane, const AcGePoint3d& start, const AcGeVector3d& axis) {
    const AcGeVector3d normal = plane.normal().normal();
    if (normal.crossProduct(axis).length() >= kSquareSine) return std::nullopt;
    return -plane.signedDistanceTo(start) / normal.dotProduct(axis);
}

}  // namespace

void TakeSquareCuts(const AcGePoint3d& start, const AcGeVector3d& axis, SweepSpan& span, std::vector<CGeCut>& cuts) {
    std::vector<CGeCut> kept;
    kept.reserve(cuts.size());
    for (CGeCut& cut : cuts) {
        const AcArray<AcGePlane>& planes = cut.GetPlanes();
        const std::optional<double> at = planes.length() == 1 ? SquarePlaneAt(planes[0], start, axis) : std::nullopt;
        if (at) {
            // The material stays on the side the normal points to.
            if (planes[0].normal().dotProduct(axis) > 0.0) {
                if (*at < span.to - kSliver) {
                    span.from = std::max(span.from, *at);
                    continue;
                }
            } else if (*at > span.from + kSliver) {
                span.to = std::min(span.to, *at);
                continue;
            }
        }
        kept.push_back(std::move(cut));
    }
    cuts = std::move(kept);
}

std::unique_ptr<ShortenedSweep> ShortenToSquareCuts(const std::vector<const AcDbRegion*>& regions,
                                                    const AcDbCurve* path, std::vector<CGeCut>& cuts) {
    const AcDbLine* line = AcDbLine::cast(path);
    if (line == nullptr || regions.empty()) return nullptr;
    const AcGePoint3d start = line->startPoint();
    const AcGeVector3d direction = line->endPoint() - start;
    if (direction.isZeroLength()) return nullptr;
    const AcGeVector3d axis = direction.normal();
    // The regions' one plane, measured along the axis from the path's start.
    std::optional<double> regionsAt;
    for (const AcDbRegion* region : regions) {
        AcGePlane plane;
        if (region == nullptr || region->getPlane(plane) != Acad::eOk) return nullptr;
        const std::optional<double> at = SquarePlaneAt(plane, start, axis);
        if (!at || (regionsAt && std::abs(*at - *regionsAt) > kSliver)) return nullptr;
        if (!regionsAt) regionsAt = at;
    }
    SweepSpan span{*regionsAt, *regionsAt + direction.length()};
    std::vector<CGeCut> left = cuts;
    TakeSquareCuts(start, axis, span, left);
    if (left.size() == cuts.size()) return nullptr;

    auto shortened = std::make_unique<ShortenedSweep>();
    const AcGeVector3d shift = axis * (span.from - *regionsAt);
    const AcGePoint3d newStart = start + shift;
    shortened->path = std::make_unique<AcDbLine>(newStart, newStart + axis * (span.to - span.from));
    const AcGeMatrix3d move = AcGeMatrix3d::translation(shift);
    for (const AcDbRegion* region : regions) {
        std::unique_ptr<AcDbRegion> moved(region->sharedCopy());
        if (!moved || moved->transformBy(move) != Acad::eOk) return nullptr;
        shortened->regions.push_back(std::move(moved));
    }
    cuts = std::move(left);
    return shortened;
}

}  // namespace pventities
