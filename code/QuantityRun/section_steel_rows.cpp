/*
 * Books the steel rows of one section over a given length. A section that gets a catalogue row is
 * finished there; any other is split into its weld plates, one row each. For the two tapered H
 * kinds the web comes first, as a trapezoid or as the outer rectangle of its flat outline, and the
 * plate loop then starts at the second plate. TaperSizes supplies the web's sizes and the flanges'
 * slope, and EdgeLength takes plate widths from the section's edges.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/Options.h"
#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/OuterRect.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "section_kinds.h"

namespace {

// The sizes of a tapered H section. The web's are read in order and those after the
// first missing one stay 0; the flanges slope whenever T, H1 and H2 are all there.
struct TaperSizes {
    explicit TaperSizes(const PvSteelSec& section) {
        const std::pair<const char*, double*> webSizes[] = {
            {"B", &B}, {"T", &T}, {"Tw", &Tw}, {"H1", &H1}, {"H2", &H2}};
        for (const auto& [name, value] : webSizes)
            if (!section.GetParamValue(name, *value)) break;
        double t = 0, h1 = 0, h2 = 0;
        // Read again apart from the web's sizes, so that a missing B or Tw, which ends the loop
        // above, does not flatten the flanges.
        sloped = section.GetParamValue("T", t) && section.GetParamValue("H1", h1) && section.GetParamValue("H2", h2);
        rise = h2 - h1;
    }

    double B = 0, T = 0, Tw = 0, H1 = 0, H2 = 0;
    bool sloped = false;
    double rise = 0;  // H2 - H1
};

// The web of a tapered section laid out flat: the length along X, the heights along Y.
AcDbRegion* TaperedWebRegion(int kind, double h1, double h2, double length) {
    AcDbPolyline outline;
    // A symmetric taper puts half the difference above and half below: h1 380 and h2 580 give d
    // 100, so the far end runs from -100 to 480, which is 580 high.
    const double d = (h2 - h1) / 2;
    const bool symmetric = kind == kSecTaperedHSymmetric;
    outline.addVertexAt(0, {0, 0});
    outline.addVertexAt(1, {0, h1});
    outline.addVertexAt(2, {length, symmetric ? h1 + d : h2});
    outline.addVertexAt(3, {length, symmetric ? -d : 0});
    outline.setClosed(true);
    int status = 2;
    return PVToolKit::FormRegionFromPoly(&outline, true, status);
}

double EdgeLength(const PvSteelSec& section, int edge) {
    AcDbCurve* curve = nullptr;
    // A missing edge counts as width 0; a curve handed over is deleted here once measured.
    if (!section.GetSecEdge(edge, curve) || curve == nullptr) return 0;
    const double length = CalMethod::getLengthOfCurve(curve);
    delete curve;
    return length;
}

}  // namespace

bool CCalculator::AddSectionSteelRows(const PvSteelSec* section, double length, const int* steelCode,
                                      const CString* matName) {
    if (section == nullptr) {
        LogProblem("截面不在型钢库中，没有钢材");
        return false;
    }
    const int code = SteelCodeOr(steelCode);
    const CString name = matName ? *matName : CString();
    if (AddCatalogueSteelRow(section, length, code, name)) return true;

    const int kind = SectionKindOf(*section);
    const TaperSizes sizes(*section);
    bool webDone = false;
    if (IsTaperedHKind(kind)) {
        // The web's height is the section's less both flanges: H1 400 with T 10 leaves 380.
        const double h1 = sizes.H1 - 2 * sizes.T, h2 = sizes.H2 - 2 * sizes.T;
        webDone = true;
        if (CIOptions::GetVarVal("CAL_Option3", 0) == "按梯形") {
            const double rise = h2 - h1;
            // The web's perimeter: both ends plus two sloped edges, or one sloped and one straight
            // on the one-sided taper. Times Tw it gives the narrow sides, while (h1 + h2) * length
            // is both faces.
            const double edges = kind == kSecTaperedHSymmetric
                                     ? 2 * std::sqrt(rise / 2 * rise / 2 + length * length) + h2 + h1
                                     : std::sqrt(rise * rise + length * length) + h2 + h1 + length;
            AddWebTrapezoidRow(h1, h2, length, sizes.Tw, (h1 + h2) * length + edges * sizes.Tw, code, "");
        } else {
            double webLength = 0, width = 0;
            AcDbRegion* region = TaperedWebRegion(kind, h1, h2, length);
            int status = 0;
            if (!GetOuterRectSize(region, webLength, width, status)) {
                webLength = width = 0;
                ReportPlateProblem(status == kOuterRectNoRectangle ? "计算板时求外包矩形出错"
                                                                   : "计算板时未找到最大封闭");
            }
            delete region;
            const double tw = sizes.Tw;
            AddPlateRow(webLength, width, tw, 2 * ((webLength + tw) * width + webLength * tw), code, "腹板");
        }
    }

    std::vector<WeldPlate> plates;
    if (!PvSteelSecMgr::GetSecWeldPlateAry(section->SectionID(), plates) || plates.empty()) {
        LogProblem("截面" + section->SizeName() + "没有板件表，没有钢材");
        return false;
    }
    // Kept outside the loop because the slope length set at the third plate of a one-sided taper
    // must hold for the plates after it.
    double plateLength = length;
    // Once the web has its own row, the table's first plate is passed over so that it is not
    // booked twice.
    for (size_t i = webDone ? 1 : 0; i < plates.size(); ++i) {
        const WeldPlate& plate = plates[i];
        double thickness = 0;
        if (!section->GetParamValue(plate.thicknessParam, thickness)) thickness = 0;
        const double width = EdgeLength(*section, plate.side - 1);
        // Flanges of a tapered section run along the slope; on the one-sided taper only
        // the plates from the third on slope.
        if (sizes.sloped && kind == kSecTaperedHSymmetric)
            plateLength = std::sqrt(sizes.rise / 2 * sizes.rise / 2 + length * length);
        else if (sizes.sloped && kind == kSecTaperedHOneSided && i == 2)
            plateLength = std::sqrt(sizes.rise * sizes.rise + length * length);
        // The area covers all six sides of the plate: 6000 by 300 by 10 gives 2 * (6010 * 300 +
        // 60000) = 3726000.
        AddPlateRow(plateLength, width, thickness, 2 * ((thickness + plateLength) * width + thickness * plateLength),
                    code, plate.plateName);
    }
    return true;
}
