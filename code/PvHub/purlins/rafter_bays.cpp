#include "rafter_bays.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pvhub {

namespace {

struct PlanDirection {
    double x = 0, y = 0;
    double Dot(const AcGePoint3d& p) const { return x * p.x + y * p.y; }
};

// The plan direction of the first chord that has a length in plan.
std::optional<PlanDirection> AlongRoof(const std::vector<SegmentLine>& chords, double tol) {
    for (const SegmentLine& chord : chords) {
        const double dx = chord.end.x - chord.start.x, dy = chord.end.y - chord.start.y;
        const double length = std::hypot(dx, dy);
        if (length > tol) return PlanDirection{dx / length, dy / length};
    }
    return std::nullopt;
}

// Where a rafter lies: across the roof (its chord's middle) and the stretch along it.
struct RafterPlace {
    double across = 0;
    double from = 0, to = 0;
};

bool RunBeside(const RafterPlace& a, const RafterPlace& b, double tol) {
    return std::min(a.to, b.to) - std::max(a.from, b.from) > tol;
}

}  // namespace

std::vector<RafterBay> BaysAcrossRoof(const std::vector<SegmentLine>& chords, double tol) {
    std::vector<RafterBay> bays;
    const std::optional<PlanDirection> along = AlongRoof(chords, tol);
    if (!along) {
        for (size_t i = 0; i + 1 < chords.size(); ++i) bays.push_back({i, i + 1});
        return bays;
    }
    const PlanDirection across{-along->y, along->x};
    std::vector<RafterPlace> places;
    for (const SegmentLine& chord : chords) {
        const AcGePoint3d middle((chord.start.x + chord.end.x) / 2, (chord.start.y + chord.end.y) / 2, 0);
        const double a = along->Dot(chord.start), b = along->Dot(chord.end);
        places.push_back({across.Dot(middle), std::min(a, b), std::max(a, b)});
    }
    // Across counts from the side of the rafter picked first toward the latest one picked
    // elsewhere.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (std::abs(place->across - places.front().across) <= tol) continue;
        if (place->across < places.front().across)
            for (RafterPlace& each : places) each.across = -each.across;
        break;
    }

    // The rafters in their order across, those at one place (within tol) in pick order.
    std::vector<size_t> order;
    for (size_t i = 0; i < places.size(); ++i) {
        auto at = order.end();
        while (at != order.begin() && places[*(at - 1)].across > places[i].across + tol) --at;
        order.insert(at, i);
    }

    for (size_t i : order) {
        const auto farther = [&](size_t j) { return places[j].across > places[i].across + tol; };
        const auto beside = [&](size_t j) { return farther(j) && RunBeside(places[i], places[j], tol); };
        // The rafters beside this one at the nearest place across that holds any; else the
        // nearest rafter farther across.
        const bool anyBeside = std::any_of(order.begin(), order.end(), beside);
        const auto partner = [&](size_t j) { return anyBeside ? beside(j) : farther(j); };
        const auto first = std::find_if(order.begin(), order.end(), partner);
        if (first == order.end()) continue;
        double nearest = places[*first].across;
        for (size_t j : order)
            if (partner(j)) nearest = std::min(nearest, places[j].across);
        for (size_t j : order) {
            if (!partner(j) || places[j].across > nearest + tol) continue;
            bays.push_back({i, j});
            if (!anyBeside) break;  // the nearest one alone
        }
    }
    return bays;
}

}  // namespace pvhub
