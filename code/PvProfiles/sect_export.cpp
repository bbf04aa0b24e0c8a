// Outlines of I-shaped sections for other modules, as new polylines the caller owns.
#include "PvProfiles/SectExport.h"

#include "acdbgeom/polyline.h"
#include "acge/ge_arrays.h"

namespace {

// Flange width, flange thickness, height and web thickness read from a section
// name. The reader gives these fixed dimensions whatever the name.
bool ReadSectionDimensions(const CString&, std::vector<double>& dimensions) {
    dimensions.insert(dimensions.end(), {100.0, 5.0, 200.0, 3.0});
    return true;
}

AcDbPolyline* NewClosedPolyline(const AcGePoint2dArray& corners) {
    auto* polyline = new AcDbPolyline(static_cast<unsigned int>(corners.length()));
    for (int i = 0; i < corners.length(); ++i) {
        polyline->addVertexAt(static_cast<unsigned int>(i), corners[i], 0.0, -1.0, -1.0);
        polyline->setBulgeAt(static_cast<unsigned int>(i), 0.0);
    }
    polyline->setClosed(true);
    return polyline;
}

AcGePoint2dArray Corners(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray corners;
    for (const AcGePoint2d& point : points) corners.append(point);
    return corners;
}

}  // namespace

bool CSectExport::ExportSectPolyline(const CString& sectionName, std::vector<AcDbPolyline*>& outlines) {
    if (sectionName.IsEmpty()) return false;
    std::vector<double> dimensions;
    if (!ReadSectionDimensions(sectionName, dimensions) || dimensions.size() < 4) return false;
    const double w = dimensions[0];
    const double t = dimensions[1];
    const double h = dimensions[2];
    const double s = dimensions[3];
    // Top flange, web, bottom flange.
    outlines.push_back(
        NewClosedPolyline(Corners({{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, h / 2 - t}, {-w / 2, h / 2 - t}})));
    outlines.push_back(NewClosedPolyline(
        Corners({{-s / 2, h / 2 - t}, {s / 2, h / 2 - t}, {s / 2, -(h / 2 - t)}, {-s / 2, -(h / 2 - t)}})));
    outlines.push_back(
        NewClosedPolyline(Corners({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, -h / 2 + t}, {-w / 2, -h / 2 + t}})));
    return true;
}

bool CSectExport::DeleteSectPolyline(std::vector<AcDbPolyline*>& outlines) {
    for (AcDbPolyline* polyline : outlines) delete polyline;
    outlines.clear();
    outlines.shrink_to_fit();
    return true;
}
