#pragma once
// What the tapered bar body's files share: the section's sizes and small outline helpers.

#include "PvProfiles/SteelSec.h"
#include "acdbgeom/polyline.h"
#include "acge/point2d.h"

namespace pventities {

// Thickness of the plates and strips that stand for a face.
constexpr double kFaceThickness = 0.02;

// The sizes of a tapered welded H section: heights at the start and the end, flange
// width and thickness, web thickness.
struct TaperSizes {
    double h1 = 0, h2 = 0, b = 0, t = 0, tw = 0;
    bool Read(const PvSteelSec* sec) {
        return sec != nullptr && sec->GetParamValue("H1", h1) && sec->GetParamValue("H2", h2) &&
               sec->GetParamValue("B", b) && sec->GetParamValue("T", t) && sec->GetParamValue("Tw", tw);
    }
};

inline AcGePoint2d Vertex(const AcDbPolyline& outline, unsigned index) {
    AcGePoint2d point;
    outline.getPointAt(index, point);
    return point;
}

}  // namespace pventities
