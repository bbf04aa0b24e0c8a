#include "section_labels.h"

#include <algorithm>
#include <cmath>

namespace pvsysdata {

namespace {

using pv::sketch::Point;

Point Along(Point from, Point direction, double distance) {
    return {from.x + direction.x * distance, from.y + direction.y * distance};
}

// An overall size from a to b along a side of the outline's box, `outward` the unit
// vector away from the box: its dimension line half the label's distance out, and the
// label beyond it. The extension lines end at the dimension line, so that the label
// stands nearer to that line than to them however short the size.
SizeLabel Overall(Point a, Point b, Point outward, double outside) {
    const double shortOf = 0.1 * outside;  // extension lines leave the outline this clear
    const double line = 0.5 * outside;
    SizeLabel label;
    label.at = Along({(a.x + b.x) / 2, (a.y + b.y) / 2}, outward, outside);
    label.lines = {{Along(a, outward, shortOf), Along(a, outward, line)},
                   {Along(b, outward, shortOf), Along(b, outward, line)},
                   {Along(a, outward, line), Along(b, outward, line)}};
    return label;
}

SizeLabel At(double x, double y) { return {{x, y}, {}}; }

}  // namespace

std::optional<SizeLabel> PlaceLabel(const std::string& place, const pv::sketch::Bounds& view, double value,
                                    const SizeValues& sizes) {
    const double width = view.maxX - view.minX;
    const double size = std::max(width, view.maxY - view.minY);
    const double outside = 0.12 * size;  // from an outer edge, clear of the outline
    const double inside = 0.04 * size;  // from a plate's face, into the open part of the section
    const double midX = (view.minX + view.maxX) / 2;
    const double midY = (view.minY + view.maxY) / 2;
    const Point lowLeft{view.minX, view.minY};
    const Point lowRight{view.maxX, view.minY};
    const Point topLeft{view.minX, view.maxY};
    const Point topRight{view.maxX, view.maxY};
    if (place == "left") return Overall(lowLeft, topLeft, {-1, 0}, outside);
    if (place == "right") return Overall(lowRight, topRight, {1, 0}, outside);
    if (place == "above") return Overall(topLeft, topRight, {0, 1}, outside);
    if (place == "below") return Overall(lowLeft, lowRight, {0, -1}, outside);
    if (place == "above-middle")
        return Overall({midX - value / 2, view.maxY}, {midX + value / 2, view.maxY}, {0, 1}, outside);
    if (place == "z-flange") {
        const auto wall = sizes.find("T");
        if (wall == sizes.end()) return std::nullopt;
        const double from = midX - wall->second / 2;  // the web's outer face
        return Overall({from, view.maxY}, {from + value, view.maxY}, {0, 1}, outside);
    }
    if (place == "top-end") return At(view.maxX + outside, view.maxY - value / 2);
    if (place == "web") return At(midX + value / 2 + inside, midY);
    if (place == "upper-web") return At(midX + value / 2 + inside, (midY + view.maxY) / 2);
    if (place == "left-wall") return At(view.minX + value + inside, midY);
    if (place == "right-wall") return At(view.maxX - value - inside, midY);
    if (place == "bottom-wall") return At(midX, view.minY + value + inside);
    if (place == "box-web") return At(view.maxX - 0.1 * width - value - inside, midY);
    if (place == "cross-flange") {
        const auto flange = sizes.find("B");
        if (flange == sizes.end()) return std::nullopt;
        return At(midX + flange->second / 2 + inside, view.maxY - value / 2);
    }
    if (place == "lip-45") {
        const double run = value / std::sqrt(2.0);  // the lip's run across and down
        const double out = outside / std::sqrt(2.0);
        return At(view.maxX - run / 2 + out, view.maxY - run / 2 + out);
    }
    return std::nullopt;
}

bool IsLabelPlace(const std::string& place) { return PlaceLabel(place, {}, 1, {{"B", 1}, {"T", 1}}).has_value(); }

}  // namespace pvsysdata
