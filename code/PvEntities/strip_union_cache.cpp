#include "strip_union_cache.h"

#include <map>
#include <mutex>

#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/line.h"
#include "acsolid/region.h"

namespace pventities {

namespace {

// Enough for every section and coating of a building; past it the store starts again
// rather than tracking which unions are still asked for.
constexpr std::size_t kMostKept = 512;

using Key = std::vector<double>;

Key KeyOf(const std::vector<StripEdge>& edges, double width, int mode) {
    Key key{width, static_cast<double>(mode)};
    key.reserve(2 + 6 * edges.size());
    for (const StripEdge& edge : edges)
        for (const AcGePoint3d& p : {edge.start, edge.end}) key.insert(key.end(), {p.x, p.y, p.z});
    return key;
}

struct Store {
    std::mutex lock;
    std::map<Key, std::shared_ptr<const AcDbRegion>> united;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Each strip as a region of the mode, in the edges' order; edges that make no strip
// are left out.
std::vector<std::unique_ptr<AcDbRegion>> StripRegions(const std::vector<StripEdge>& edges, double width, int mode) {
    std::vector<std::unique_ptr<AcDbRegion>> strips;
    for (const StripEdge& edge : edges) {
        const AcDbLine line(edge.start, edge.end);
        if (AcDbRegion* strip = PVToolKit::GetRegionByCurveOffset(&line, width, AcGeVector3d::kZAxis, &mode))
            strips.emplace_back(strip);
    }
    return strips;
}

std::shared_ptr<const AcDbRegion> Unite(const std::vector<StripEdge>& edges, double width, int mode) {
    std::vector<std::unique_ptr<AcDbRegion>> strips = StripRegions(edges, width, mode);
    if (strips.empty()) return nullptr;
    AcArray<AcDbRegion*> others;
    for (std::size_t i = 1; i < strips.size(); ++i) others.append(strips[i].get());
    if (!others.isEmpty() && strips.front()->booleanOper(AcDb::kBoolUnite, others) != Acad::eOk) return nullptr;
    return std::shared_ptr<const AcDbRegion>(std::move(strips.front()));
}

}  // namespace

std::shared_ptr<const AcDbRegion> UnitedStrips(const std::vector<StripEdge>& edges, double width, int mode) {
    Store& store = TheStore();
    const Key key = KeyOf(edges, width, mode);
    {
        std::lock_guard<std::mutex> hold(store.lock);
        if (auto found = store.united.find(key); found != store.united.end()) return found->second;
    }
    // Built outside the lock: two threads may both build the same union, and the
    // first one kept is the one every later bar gets.
    std::shared_ptr<const AcDbRegion> united = Unite(edges, width, mode);
    if (!united) return nullptr;
    std::lock_guard<std::mutex> hold(store.lock);
    if (store.united.size() >= kMostKept) store.united.clear();
    return store.united.emplace(key, std::move(united)).first->second;
}

}  // namespace pventities
