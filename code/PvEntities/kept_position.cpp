#include "kept_position.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acrx/acut.h"
#include "PvEntities/ObjAxisPos.h"
#include "axis_grid.h"

namespace pventities {

PositionInputs& PositionInputs::Add(double value) {
    if (count_ == kMost) {
        acrx_abort("PositionInputs holds at most %zu numbers", kMost);
    }
    values_[count_++] = value;
    return *this;
}

bool PositionInputs::operator==(const PositionInputs& other) const {
    return count_ == other.count_ && std::memcmp(values_.data(), other.values_.data(), count_ * sizeof(double)) == 0;
}

std::size_t PositionInputs::Hash() const {
    // Each number's bits mixed in whole: a multiply spreads them upwards, the shift
    // brings the high bits down for the table's buckets.
    std::uint64_t hash = count_;
    for (std::size_t i = 0; i < count_; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &values_[i], sizeof bits);
        hash = (hash ^ bits) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

void PositionText::ApplyTo(CString& text) const {
    if (gridSet) text = grid;
    text += heights;
}

namespace {

struct InputsHash {
    std::size_t operator()(const PositionInputs& inputs) const { return inputs.Hash(); }
};

// The scopes open on this thread, the revision read first in the outermost one, and the
// plan grids searched under it.
struct HeldAxes {
    int scopes = 0;
    bool known = false;
    unsigned long long revision = 0;
    std::unordered_map<PositionInputs, PlanGrid, InputsHash> planGrids;
    unsigned long long planGridsRevision = 0;
};

HeldAxes& Held() {
    thread_local HeldAxes held;
    return held;
}

}  // namespace

unsigned long long AxesRevision() {
    HeldAxes& held = Held();
    if (held.scopes > 0 && held.known) return held.revision;
    unsigned long long revision = 0;
    axes::CollectAxes(revision);
    if (held.scopes > 0) {
        held.known = true;
        held.revision = revision;
    }
    return revision;
}

PlanGrid SharedPlanGrid(const PositionInputs& plan, const std::function<PlanGrid()>& search) {
    HeldAxes& held = Held();
    if (held.scopes == 0) return search();
    const unsigned long long revision = AxesRevision();
    if (held.planGridsRevision != revision) {
        held.planGrids.clear();
        held.planGridsRevision = revision;
    }
    // One look-up: a new entry is filled by the search, and dropped again if the search throws.
    const auto [at, added] = held.planGrids.try_emplace(plan);
    PlanGrid& grid = at->second;
    if (added) {
        try {
            grid = search();
        } catch (...) {
            held.planGrids.erase(plan);
            throw;
        }
    }
    return grid;
}

PlanGrid PlanRectangleGrid(double lowX, double lowY, double highX, double highY) {
    PositionInputs plan;
    plan.Add(0.0).Add(lowX).Add(lowY).Add(highX).Add(highY);
    // The corners captured whole, small enough for the search to be held without an allocation.
    const AcGePoint2d corners[4] = {{lowX, lowY}, {highX, lowY}, {highX, highY}, {lowX, highY}};
    return SharedPlanGrid(plan, [&corners] {
        AcDbPolyline rectangle(4);
        for (unsigned i = 0; i < 4; ++i) rectangle.addVertexAt(i, corners[i]);
        rectangle.setClosed(true);
        PlanGrid grid;
        grid.set = CIObjAxisPos::getObjectPosition(&rectangle, grid.text) == Acad::eOk;
        return grid;
    });
}

PlanGrid PlanLineGrid(const AcDbCurve& projected) {
    const auto search = [&projected] {
        PlanGrid grid;
        grid.set = CIObjAxisPos::GetWallOrBeamPosition(10.0, &projected, grid.text) == Acad::eOk;
        return grid;
    };
    // A line is known by its ends and normal; another curve is not shared.
    if (projected.isA() != AcDbLine::desc()) return search();
    const auto& line = static_cast<const AcDbLine&>(projected);
    PositionInputs plan;
    plan.Add(1.0).Add(line.startPoint()).Add(line.endPoint()).Add(line.normal());
    return SharedPlanGrid(plan, search);
}

void KeptPosition::Keep(const PositionInputs& inputs, unsigned long long axes) {
    known_ = AxesRevision() == axes;
    axes_ = axes;
    inputs_ = inputs;
}

}  // namespace pventities

AxesUnchangedScope::AxesUnchangedScope() { ++pventities::Held().scopes; }

AxesUnchangedScope::~AxesUnchangedScope() {
    pventities::HeldAxes& held = pventities::Held();
    if (--held.scopes == 0) {
        held.known = false;
        held.planGrids.clear();
    }
}
