// The rectangle of least area around an outline: one of its sides lies along an edge
// of the outline's convex hull, so the hull's edge directions are the candidates.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdbgeom/polyline.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Points taken along each arc for the hull; the extents use the arcs themselves.
constexpr int kArcSamples = 16;

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// A segment of the outline in its plane: straight, or an arc turning counter-clockwise
// from startAngle through sweep about centre.
struct Piece {
    Vec a, b;
    bool arc = false;
    Vec centre;
    double radius = 0, startAngle = 0, sweep = 0;
};

Piece pieceOf(Vec a, Vec b, double bulge) {
    Piece p;
    p.a = a;
    p.b = b;
    if (bulge == 0) return p;
    const Vec chord = b - a;
    const double length = std::sqrt(dot(chord, chord));
    if (length == 0) return p;
    const Vec left{-chord.y / length, chord.x / length};
    p.arc = true;
    p.centre = (a + b) * 0.5 + left * (length * (1 - bulge * bulge) / (4 * bulge));
    p.radius = std::hypot(a.x - p.centre.x, a.y - p.centre.y);
    // A clockwise arc is the counter-clockwise one from b to a.
    const Vec from = bulge > 0 ? a : b;
    p.startAngle = std::atan2(from.y - p.centre.y, from.x - p.centre.x);
    p.sweep = 4 * std::atan(std::fabs(bulge));
    return p;
}

bool arcReaches(const Piece& p, double angle) {
    double turn = std::fmod(angle - p.startAngle, kTwoPi);
    if (turn < 0) turn += kTwoPi;
    return turn <= p.sweep;
}

// The greatest extent of the outline along the unit direction.
double reach(const std::vector<Piece>& pieces, Vec direction) {
    double most = -1e300;
    for (const Piece& p : pieces) {
        most = std::max({most, dot(p.a, direction), dot(p.b, direction)});
        if (p.arc && arcReaches(p, std::atan2(direction.y, direction.x)))
            most = std::max(most, dot(p.centre, direction) + p.radius);
    }
    return most;
}

std::vector<Vec> convexHull(std::vector<Vec> points) {
    std::sort(points.begin(), points.end(), [](Vec a, Vec b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vec> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

}  // namespace

AcDbPolyline* FindPoly::GetMinWrapRectPoly(const AcDbPolyline* outline) {
    if (outline == nullptr || outline->numVerts() < 2) return nullptr;
    const unsigned int count = outline->numVerts();
    const unsigned int segments = outline->isClosed() ? count : count - 1;
    std::vector<Piece> pieces;
    std::vector<Vec> points;
    for (unsigned int i = 0; i < segments; ++i) {
        AcGePoint2d a, b;
        double bulge = 0;
        outline->getPointAt(i, a);
        outline->getPointAt((i + 1) % count, b);
        outline->getBulgeAt(i, bulge);
        const Piece p = pieceOf({a.x, a.y}, {b.x, b.y}, bulge);
        pieces.push_back(p);
        points.push_back(p.a);
        points.push_back(p.b);
        for (int k = 1; p.arc && k < kArcSamples; ++k) {
            const double angle = p.startAngle + p.sweep * k / kArcSamples;
            points.push_back(p.centre + Vec{std::cos(angle), std::sin(angle)} * p.radius);
        }
    }
    const std::vector<Vec> hull = convexHull(points);
    if (hull.size() < 2) return nullptr;

    // u along a hull edge, v to its left: the box [-reach(-u), reach(u)] x [-reach(-v), reach(v)].
    double bestArea = 1e300;
    Vec bestU{1, 0};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec edge = hull[(i + 1) % hull.size()] - hull[i];
        const double length = std::sqrt(dot(edge, edge));
        if (length == 0) continue;
        const Vec u = edge * (1 / length);
        const Vec v{-u.y, u.x};
        const double area = (reach(pieces, u) + reach(pieces, u * -1)) * (reach(pieces, v) + reach(pieces, v * -1));
        if (area < bestArea - 1e-9 * std::fabs(bestArea)) {
            bestArea = area;
            bestU = u;
        }
    }
    Vec u = bestU;
    Vec v{-u.y, u.x};
    // The longer side first.
    if (reach(pieces, u) + reach(pieces, u * -1) < reach(pieces, v) + reach(pieces, v * -1)) {
        u = v;
        v = {-u.y, u.x};
    }
    const double u0 = -reach(pieces, u * -1), u1 = reach(pieces, u);
    const double v0 = -reach(pieces, v * -1), v1 = reach(pieces, v);
    auto* rect = new AcDbPolyline();
    for (const auto& [s, t] : {std::pair{u0, v0}, std::pair{u1, v0}, std::pair{u1, v1}, std::pair{u0, v1}}) {
        const Vec corner = u * s + v * t;
        rect->addVertexAt(rect->numVerts(), AcGePoint2d(corner.x, corner.y));
    }
    rect->setNormal(outline->normal());
    rect->setElevation(outline->elevation());
    rect->setClosed(true);
    rect->setPropertiesFrom(outline);
    return rect;
}
