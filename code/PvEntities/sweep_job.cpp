#include "sweep_job.h"

#include <algorithm>
#include <optional>

#include "PvEntities/SolidBody.h"
#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/extents.h"
#include "acdbgeom/line.h"
#include "acsolid/solid3d.h"
#include "path_alongside.h"
#include "square_cuts.h"

namespace pventities {

namespace {

// The region swept along the path: along a curve, along the curve its centroid keeps
// beside the path (the kernel moves the path it is given to the centroid, which off
// the path would sweep the region along a moved copy of the curve, not around it).
Acad::ErrorStatus SweepAlongside(const AcDbRegion* region, AcDbCurve* path, AcDb3dSolid* piece) {
    AcGePoint3d centroid;
    if (AcDbLine::cast(path) != nullptr || region == nullptr || region->getCentroid(centroid) != Acad::eOk)
        return CSolidGlobal::ExtrudeAlongCurve(region, path, piece);
    const std::unique_ptr<AcDbCurve> alongside = PathAlongsideThrough(*path, centroid);
    return CSolidGlobal::ExtrudeAlongCurve(region, alongside ? alongside.get() : path, piece);
}

// The first region that sweeps makes the solid; the later ones' sweeps are taken out
// of it together (hollows). Null when no region sweeps.
AcDb3dSolid* SweptWithHollows(const std::vector<const AcDbRegion*>& regions, AcDbCurve* path, SolidFactory::Mode mode) {
    AcDb3dSolid* out = nullptr;
    AcArray<AcDb3dSolid*> hollows;
    for (const AcDbRegion* region : regions) {
        AcDb3dSolid* piece = SolidFactory::NewSolid(mode);
        if (piece == nullptr || SweepAlongside(region, path, piece) != Acad::eOk) {
            delete piece;
            continue;
        }
        if (out == nullptr)
            out = piece;
        else
            hollows.append(piece);
    }
    if (out != nullptr && !hollows.isEmpty()) SolidSubtractAll(out, hollows);
    return out;
}

// The path and how far the regions, placed at its start, reach from it: what the cuts
// that trim one end of a curve read (none when no cut trims an end). `toWorld`, when
// given, places the solid where it is cut.
std::optional<PvSolidBody::CurveEnds> EndsOfCurve(const AcDbCurve& path, const std::vector<const AcDbRegion*>& regions,
                                                  const std::vector<int>& cutEnds, const AcGeMatrix3d* toWorld) {
    if (std::none_of(cutEnds.begin(), cutEnds.end(), [](int end) { return end >= 0; })) return std::nullopt;
    PvSolidBody::CurveEnds ends;
    ends.ends = cutEnds;
    ends.path = &path;
    if (toWorld != nullptr) ends.toPath = toWorld->inverse();
    AcGePoint3d start;
    if (path.getStartPoint(start) != Acad::eOk) return std::nullopt;
    for (const AcDbRegion* region : regions) {
        AcDbExtents box;
        if (region == nullptr || region->getGeomExtents(box) != Acad::eOk) continue;
        const AcGePoint3d& low = box.minPoint();
        const AcGePoint3d& high = box.maxPoint();
        for (int corner = 0; corner < 8; ++corner) {
            const AcGePoint3d point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                    corner & 4 ? high.z : low.z);
            ends.reach = std::max(ends.reach, point.distanceTo(start));
        }
    }
    // A hair more, for the kernel's rounding of the end face's corners.
    ends.reach += 1.0;
    return ends;
}

}  // namespace

AcDb3dSolid* SweepJob::Run() const {
    std::vector<std::unique_ptr<AcDbRegion>> made;
    for (const OutlineCopy& outline : outlines) {
        std::unique_ptr<AcDbPolyline> drawn;
        std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(outline.Polyline(drawn), &mode));
        if (!region) continue;
        for (const AcGeMatrix3d& step : place) region->transformBy(step);
        made.push_back(std::move(region));
    }
    std::vector<const AcDbRegion*> all;
    for (const auto& region : regions) all.push_back(region.get());
    for (const auto& region : made) all.push_back(region.get());
    // The cuts are made before the solid is put in the world, their planes brought
    // into the sweep's frame: there the kernel works on a solid without a placement of
    // its own and on faces square to the axes, which makes a slice about an eighth
    // cheaper. A matrix that does not keep shapes (never a bar's) cuts in the world.
    const bool rigid = toWorld.isUniScaledOrtho();
    const AcGeMatrix3d toSweep = rigid ? toWorld.inverse() : AcGeMatrix3d::kIdentity;
    std::vector<CGeCut> placed;
    placed.reserve(cuts.size());
    for (const CGeCut& cut : cuts) {
        AcArray<AcGePlane> planes = cut.GetPlanes();
        for (int i = 0; i < planes.length(); ++i) planes[i].transformBy(toSweep);
        placed.emplace_back(planes);
    }
    // The cuts square to a straight path shorten the sweep instead of slicing it.
    AcDbCurve* swept = path.get();
    const std::unique_ptr<ShortenedSweep> shortened = rigid ? ShortenToSquareCuts(all, swept, placed) : nullptr;
    if (shortened) {
        swept = shortened->path.get();
        all.clear();
        for (const auto& region : shortened->regions) all.push_back(region.get());
    }
    AcDb3dSolid* out = SweptWithHollows(all, swept, mode);
    if (out == nullptr) return nullptr;
    if (!rigid) out->transformBy(toWorld);
    CutList list;
    for (const CGeCut& cut : placed) list.push_back(&cut);
    const std::optional<PvSolidBody::CurveEnds> ends = EndsOfCurve(*path, all, cutEnds, rigid ? nullptr : &toWorld);
    PvSolidBody::ApplyCutList(out, list, mode, ends ? &*ends : nullptr);
    if (rigid && out != nullptr) out->transformBy(toWorld);
    return out;
}

}  // namespace pventities
