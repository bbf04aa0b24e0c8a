#include "frame_lines.h"

#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "PvJointSchema/NodeGlobal.h"
#include "acge/vector3d.h"

namespace pvhub {

namespace {

constexpr double kSamePlace = 1.0;  // mm, in plan

double PlanDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsVertical(const FrameLine& line) { return PlanDistance(line.start, line.end) < kSamePlace; }

std::vector<double> Lengths(const CString& list) {
    AcArray<double> values;
    if (!list.IsEmpty()) CNodeGlobal::SplitStringToDoubleArray(list, values);
    return std::vector<double>(values.begin(), values.end());
}

// The frame plane: u along p1 -> p2 in plan, v up.
struct FramePlane {
    AcGePoint3d origin;
    AcGeVector3d u;
    AcGePoint3d At(double across, double up) const { return origin + u * across + AcGeVector3d::kZAxis * up; }
};

// Posts standing on the base at the running lengths from `from` in direction `sign`
// (+1 rightwards, -1 leftwards), each followed by the beam from the last top.
void AddMezzanineSide(const FramePlane& plane, const AcGePoint2d& from, double sign, double height,
                      const std::vector<double>& lengths, std::vector<FrameLine>& lines) {
    AcGePoint2d top(from.x, from.y + height);
    double along = 0;
    for (double length : lengths) {
        along += length;
        const double u = from.x + sign * along;
        lines.push_back({plane.At(u, from.y), plane.At(u, from.y + height)});
        lines.push_back({plane.At(top.x, top.y), plane.At(u, from.y + height)});
        top = AcGePoint2d(u, from.y + height);
    }
}

void AddMezzanine(const FramePlane& plane, const Mezzanine& m, const AcGePoint2d& first, const AcGePoint2d& last,
                  std::vector<FrameLine>& lines) {
    switch (m.type) {
        case 1:
        case 4: AddMezzanineSide(plane, first, 1, m.h, Lengths(m.list1), lines); break;
        case 2: AddMezzanineSide(plane, last, -1, m.h, Lengths(m.list1), lines); break;
        case 3:
            AddMezzanineSide(plane, first, 1, m.h, Lengths(m.list1), lines);
            AddMezzanineSide(plane, last, -1, m.h1, Lengths(m.list2), lines);
            break;
        default: break;  // no mezzanine
    }
}

}  // namespace

std::vector<AcGePoint2d> OutlinePoints(const CString& points) {
    CStringArray texts;
    CNodeGlobal::GetSplitStringArray(points, '\t', texts);
    std::vector<AcGePoint2d> outline;
    // A stored outline is read as written; a pair that is not two finite numbers (a damaged
    // file) is passed over rather than put into the frame's lines.
    for (INT_PTR i = 0; i + 1 < texts.GetSize(); i += 2) {
        const double x = std::atof(texts[i].GetString()), y = std::atof(texts[i + 1].GetString());
        if (std::isfinite(x) && std::isfinite(y)) outline.emplace_back(x, y);
    }
    return outline;
}

double SpanLength(const std::vector<AcGePoint2d>& outline) {
    return outline.empty() ? 0 : outline.back().x - outline.front().x;
}

std::vector<FrameLine> BuildFrameLines(const std::vector<FrameSpan>& spans, const AcGePoint3d& p1,
                                       const AcGePoint3d& p2) {
    AcGeVector3d u(p2.x - p1.x, p2.y - p1.y, 0);
    std::vector<FrameLine> lines;
    if (u.isZeroLength()) return lines;
    const FramePlane plane{AcGePoint3d(p1.x, p1.y, 0), u.normal()};
    double shift = 0;
    for (const FrameSpan& span : spans) {
        const std::vector<AcGePoint2d> picture = OutlinePoints(span.points);
        // A span without points has no first or last point: it is passed over.
        if (picture.empty()) continue;
        std::vector<AcGePoint2d> frame;
        for (const AcGePoint2d& p : picture) frame.emplace_back(p.x + shift, picture.front().y - p.y);
        for (size_t k = 1; k < frame.size(); ++k)
            lines.push_back({plane.At(frame[k - 1].x, frame[k - 1].y), plane.At(frame[k].x, frame[k].y)});
        if (span.hasMezzanine) AddMezzanine(plane, span.mezzanine, frame.front(), frame.back(), lines);
        shift += SpanLength(frame);
    }
    MergeCoincidentVerticals(lines);
    return lines;
}

void MergeCoincidentVerticals(std::vector<FrameLine>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsVertical(lines[i])) continue;
        if (lines[i].start.z > lines[i].end.z) std::swap(lines[i].start, lines[i].end);
        for (;;) {
            size_t j = i + 1;
            while (j < lines.size() &&
                   !(IsVertical(lines[j]) && PlanDistance(lines[j].start, lines[i].start) < kSamePlace))
                ++j;
            if (j == lines.size()) break;
            const FrameLine& a = lines[i];
            const FrameLine& b = lines[j];
            // Of the four pairs of ends, the one farthest apart (the first wins a tie).
            const std::pair<AcGePoint3d, AcGePoint3d> pairs[] = {
                {a.start, b.start}, {a.start, b.end}, {a.end, b.start}, {a.end, b.end}};
            auto [low, high] = pairs[0];
            for (const auto& [p, q] : pairs)
                if (p.distanceTo(q) > low.distanceTo(high)) std::tie(low, high) = std::tie(p, q);
            if (low.z > high.z) std::swap(low, high);
            // The merged line stays in the list, so a third coincident vertical joins it too.
            lines[i] = {low, high};
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

}  // namespace pvhub
