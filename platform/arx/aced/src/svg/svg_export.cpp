#include "aced/svg_export.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/extents.h"
#include "acdb/open_object.h"
#include "aced/color_palette.h"
#include "acgs/gs_view.h"
#include "acgs/stroke_collector.h"
#include "view_clip.h"
#include "win32/file_io.h"

namespace aced {

namespace {

// Width of the picture in pixels; its height follows the drawing's proportions.
constexpr double kPictureWidth = 800.0;
constexpr double kMarginShare = 0.05;
// SVG viewers compute in single precision (up to about 3.4e38). With every coordinate
// drawn within this many drawing units of the origin, the picture's numbers (extents,
// margins, projected points) stay well inside that range.
constexpr double kLargestCoordinate = 1e36;
// A dash longer than this many pixels is longer than any stroke of the picture.
constexpr double kLongestDash = 1e6;

std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(value) < 5e-4 ? 0.0 : value);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string colorText(Adesk::UInt16 index) {
    if (index == 7) return "#000000";
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", acedGetRGB(index));
    return buffer;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The stroke-dasharray of a line-type pattern at the picture's scale: lengths that
// alternate drawn and blank, starting drawn, as SVG reads them (a pattern that starts
// blank, or two drawn or blank pieces in a row, get a piece of length 0 between).
std::string dashArray(const std::vector<double>& dashes, double pixelsPerUnit) {
    std::vector<double> lengths;
    bool nextDrawn = true;
    for (double dash : dashes) {
        const bool drawn = dash >= 0.0;
        if (drawn != nextDrawn) lengths.push_back(0.0);
        const double length = std::fabs(dash) * pixelsPerUnit;
        lengths.push_back(length < kLongestDash ? length : kLongestDash);
        nextDrawn = !drawn;
    }
    std::string text;
    for (double length : lengths) text += (text.empty() ? "" : " ") + number(length);
    return text;
}

AcGeMatrix3d projection(SvgView view) {
    AcGsView camera;
    if (view == SvgView::kPlan)
        camera.setView(AcGePoint3d(0, 0, 1), AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 1, 1);
    else
        camera.setView(AcGePoint3d(1, -1, 1), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1, 1);
    return camera.viewingMatrix();
}

// False for a value that is not finite or lies beyond what a picture can hold.
bool drawable(double value) { return std::fabs(value) <= kLargestCoordinate; }
bool drawable(const AcGePoint3d& p) { return drawable(p.x) && drawable(p.y) && drawable(p.z); }
bool drawable(const AcGeVector3d& v) { return drawable(v.x) && drawable(v.y) && drawable(v.z); }
bool drawable(const acgs::Stroke& stroke) {
    return std::all_of(stroke.points.begin(), stroke.points.end(), [](const AcGePoint3d& p) { return drawable(p); });
}
bool drawable(const acgs::Label& label) {
    return drawable(label.position) && drawable(label.direction) && drawable(label.height);
}

struct Drawn {
    std::vector<acgs::Stroke> strokes;
    std::vector<acgs::Label> labels;
    int leftOut = 0;  // entities that drew something a picture cannot hold
};

// What the visible entities of the model space draw, each entity whole or not at all.
Drawn collect(AcDbDatabase* database) {
    Drawn drawn;
    AcDbBlockTableRecord* space = nullptr;
    if (database == nullptr || acdbOpenObject(space, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return drawn;
    acgs::StrokeCollector collector;
    const std::vector<AcDbObjectId> ids = space->entityIds();
    for (const AcDbObjectId& id : ids) {
        const std::size_t strokesBefore = collector.strokes().size();
        const std::size_t labelsBefore = collector.labels().size();
        if (!AcDbBlockTableRecord::worldDrawEntity(id, &collector)) continue;
        const auto strokes = collector.strokes().begin() + static_cast<std::ptrdiff_t>(strokesBefore);
        const auto labels = collector.labels().begin() + static_cast<std::ptrdiff_t>(labelsBefore);
        const bool fits = std::all_of(strokes, collector.strokes().end(), [](const auto& s) { return drawable(s); }) &&
                          std::all_of(labels, collector.labels().end(), [](const auto& l) { return drawable(l); });
        if (!fits) {
            ++drawn.leftOut;
            continue;
        }
        drawn.strokes.insert(drawn.strokes.end(), strokes, collector.strokes().end());
        drawn.labels.insert(drawn.labels.end(), labels, collector.labels().end());
    }
    space->close();
    return drawn;
}

}  // namespace

std::string drawingSvg(AcDbDatabase* database, SvgView view, int* entitiesLeftOut) {
    const Drawn drawn = collect(database);
    if (entitiesLeftOut) *entitiesLeftOut = drawn.leftOut;
    // The picture shows what the window shows: a clipped view only between its planes.
    const std::vector<acgs::Stroke> strokes = clipStrokes(drawn.strokes);
    const std::vector<acgs::Label> labels = clipLabels(drawn.labels);
    const AcGeMatrix3d toView = projection(view);
    // Picture coordinates: x right, y down.
    auto place = [&](const AcGePoint3d& world) {
        AcGePoint3d p = world;
        p.transformBy(toView);
        return AcGePoint3d(p.x, -p.y, 0);
    };
    AcDbExtents box;
    for (const acgs::Stroke& stroke : strokes)
        for (const AcGePoint3d& p : stroke.points) box.addPoint(place(p));
    for (const acgs::Label& label : labels) box.addPoint(place(label.position));
    double x0 = 0, y0 = 0, w = 100, h = 100;
    if (!box.isEmpty()) {
        const double span = std::max({box.maxPoint().x - box.minPoint().x, box.maxPoint().y - box.minPoint().y, 1e-6});
        const double margin = span * kMarginShare;
        x0 = box.minPoint().x - margin;
        y0 = box.minPoint().y - margin;
        w = box.maxPoint().x - box.minPoint().x + 2 * margin;
        h = box.maxPoint().y - box.minPoint().y + 2 * margin;
    }
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + number(x0) + " " + number(y0) + " " + number(w) +
           " " + number(h) + "\" width=\"" + number(kPictureWidth) + "\" height=\"" +
           number(std::round(kPictureWidth * h / w)) + "\">\n";
    svg += "<rect x=\"" + number(x0) + "\" y=\"" + number(y0) + "\" width=\"" + number(w) + "\" height=\"" + number(h) +
           "\" fill=\"#ffffff\"/>\n";
    svg += "<g fill=\"none\" stroke-width=\"1\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const acgs::Stroke& stroke : strokes) {
        std::string points;
        for (const AcGePoint3d& p : stroke.points) {
            const AcGePoint3d q = place(p);
            points += (points.empty() ? "" : " ") + number(q.x) + "," + number(q.y);
        }
        // The stroke keeps its width in pixels, so its dashes are given in pixels too.
        const std::string dashes = stroke.dashes.empty()
                                       ? std::string()
                                       : " stroke-dasharray=\"" + dashArray(stroke.dashes, kPictureWidth / w) + "\"";
        svg += std::string("<") + (stroke.closed ? "polygon" : "polyline") + " points=\"" + points + "\" stroke=\"" +
               colorText(stroke.color) + "\"" + dashes + " vector-effect=\"non-scaling-stroke\"/>\n";
    }
    for (const acgs::Label& label : labels) {
        const AcGePoint3d at = place(label.position);
        const AcGePoint3d ahead = place(label.position + label.direction);
        const double degrees = std::atan2(ahead.y - at.y, ahead.x - at.x) * 180.0 / M_PI;
        svg += "<text x=\"" + number(at.x) + "\" y=\"" + number(at.y) + "\" font-size=\"" + number(label.height) +
               "\" font-family=\"sans-serif\" fill=\"" + colorText(label.color) + "\"";
        if (std::fabs(degrees) > 1e-9)
            svg += " transform=\"rotate(" + number(degrees) + " " + number(at.x) + " " + number(at.y) + ")\"";
        svg += ">" + escaped(label.text) + "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

Acad::ErrorStatus exportSvg(AcDbDatabase* database, SvgView view, const char* fileName, int* entitiesLeftOut) {
    if (entitiesLeftOut) *entitiesLeftOut = 0;
    if (fileName == nullptr || *fileName == '\0') return Acad::eInvalidInput;
    return pv::win32::ReplaceFileAtomically(fileName, drawingSvg(database, view, entitiesLeftOut)) == 0
               ? Acad::eOk
               : Acad::eFileAccessErr;
}

}  // namespace aced
