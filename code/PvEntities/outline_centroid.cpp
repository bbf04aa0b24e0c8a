#include "outline_centroid.h"

#include <cmath>
#include <memory>

#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "kept_by_key.h"

namespace pventities {

namespace {

using CentroidKey = KeptByKey<AcGePoint3d>::Key;

// Every number the region is made from. False when one is no finite number: such a key
// would not sort, and an outline like that is worked out each time (the kernel refuses it).
bool CentroidKeyOf(const AcDbPolyline& outline, SolidFactory::Mode mode, CentroidKey& key) {
    const AcGeVector3d normal = outline.normal();
    const unsigned count = outline.numVerts();
    key = {
        static_cast<double>(mode), outline.isClosed() ? 1.0 : 0.0, outline.elevation(), normal.x, normal.y, normal.z};
    key.reserve(key.size() + 3 * count);
    for (unsigned i = 0; i < count; ++i) {
        AcGePoint2d point;
        double bulge = 0;
        if (outline.getPointAt(i, point) != Acad::eOk || outline.getBulgeAt(i, bulge) != Acad::eOk) return false;
        key.insert(key.end(), {point.x, point.y, bulge});
    }
    for (const double number : key)
        if (!std::isfinite(number)) return false;
    return true;
}

// Enough for every size of a catalogue a building uses; past it the store starts again.
KeptByKey<AcGePoint3d>& CentroidStore() {
    static KeptByKey<AcGePoint3d> store(4096);
    return store;
}

bool CentroidOfRegion(const AcDbPolyline& outline, SolidFactory::Mode mode, AcGePoint3d& centroid) {
    const std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(&outline, &mode));
    return region && region->getCentroid(centroid) == Acad::eOk;
}

}  // namespace

bool OutlineCentroid(const AcDbPolyline& outline, SolidFactory::Mode mode, AcGePoint3d& centroid) {
    CentroidKey key;
    if (!CentroidKeyOf(outline, mode, key)) return CentroidOfRegion(outline, mode, centroid);
    if (const std::shared_ptr<const AcGePoint3d> kept = CentroidStore().Find(key)) {
        centroid = *kept;
        return true;
    }
    if (!CentroidOfRegion(outline, mode, centroid)) return false;
    centroid = *CentroidStore().Keep(key, std::make_shared<const AcGePoint3d>(centroid));
    return true;
}

}  // namespace pventities
