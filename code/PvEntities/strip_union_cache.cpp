#include "strip_union_cache.h"

#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/line.h"
#include "acsolid/region.h"
#include "kept_by_key.h"

namespace pventities {

namespace {

using Key = KeptByKey<AcDbRegion>::Key;

Key KeyOf(const std::vector<StripEdge>& edges, double width, SolidFactory::Mode mode) {
    Key key{width, static_cast<double>(mode)};
    key.reserve(2 + 6 * edges.size());
    for (const StripEdge& edge : edges)
        for (const AcGePoint3d& p : {edge.start, edge.end}) key.insert(key.end(), {p.x, p.y, p.z});
    return key;
}

// Enough for every section and coating of a building.
KeptByKey<AcDbRegion>& TheStore() {
    static KeptByKey<AcDbRegion> store(512);
    return store;
}

// Each strip as a region of the mode, in the edges' order; edges that make no strip
// are left out.
std::vector<std::unique_ptr<AcDbRegion>> StripRegions(const std::vector<StripEdge>& edges, double width,
                                                      SolidFactory::Mode mode) {
    std::vector<std::unique_ptr<AcDbRegion>> strips;
    for (const StripEdge& edge : edges) {
        const AcDbLine line(edge.start, edge.end);
        if (AcDbRegion* strip = PVToolKit::GetRegionByCurveOffset(&line, width, AcGeVector3d::kZAxis, &mode))
            strips.emplace_back(strip);
    }
    return strips;
}

std::shared_ptr<const AcDbRegion> Unite(const std::vector<StripEdge>& edges, double width, SolidFactory::Mode mode) {
    std::vector<std::unique_ptr<AcDbRegion>> strips = StripRegions(edges, width, mode);
    if (strips.empty()) return nullptr;
    AcArray<AcDbRegion*> others;
    for (std::size_t i = 1; i < strips.size(); ++i) others.append(strips[i].get());
    if (!others.isEmpty() && strips.front()->booleanOper(AcDb::kBoolUnite, others) != Acad::eOk) return nullptr;
    return std::shared_ptr<const AcDbRegion>(std::move(strips.front()));
}

}  // namespace

std::shared_ptr<const AcDbRegion> UnitedStrips(const std::vector<StripEdge>& edges, double width,
                                               SolidFactory::Mode mode) {
    const Key key = KeyOf(edges, width, mode);
    if (std::shared_ptr<const AcDbRegion> kept = TheStore().Find(key)) return kept;
    // Two threads may both build the same union: the first one kept is the one every
    // later bar gets.
    std::shared_ptr<const AcDbRegion> united = Unite(edges, width, mode);
    if (!united) return nullptr;
    return TheStore().Keep(key, std::move(united));
}

}  // namespace pventities
