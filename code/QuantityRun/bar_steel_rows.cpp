#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/Options.h"
#include "PvToolbox/PVToolKit.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/OuterRect.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acsolid/region.h"
#include "section_kinds.h"
#include "solid_modes.h"

namespace {

constexpr quantityrun::SolidMode kSolidMode = quantityrun::kPreciseSolidMode;
constexpr quantityrun::SolidMode kFallbackSolidMode = quantityrun::kSimpleSolidMode;
constexpr double kLengthStep = 0.1;  // lengths are booked to one decimal

// The face of the bar's side; the precise solid first, the simple one when that fails.
AcDbRegion* SideRegion(const PvProfiledBar& bar, int side) {
    for (const quantityrun::SolidMode mode : {kSolidMode, kFallbackSolidMode}) {
        AcDbRegion* region = nullptr;
        if (bar.GetRegionOfSecSide(side, 0, region, &mode) && region != nullptr) return region;
        delete region;
    }
    return nullptr;
}

// The bar's centre line is shorter than the tenth of a millimetre its rows are given in.
bool HasNoLength(const AcDbCurve* line) { return line != nullptr && PvBarBody::CurveLength(line) < kLengthStep / 2; }

// Keys of the numbers the calculation keeps with a bar's body (PvSolidBody::KeptNumbers):
// the face of a side (the key plus the side) and the tapered web's trapezoid.
// The body keeps answers of its own from 0x30000 up.
constexpr int kSideFaceKey = 0x10000;
constexpr int kWebTrapezoidKey = 0x20000;

// What the face of a side measures: its area, its perimeter, and the length, width and
// status (0 when it was had) of its outer rectangle.
enum SideFaceNumber { kFaceArea, kFacePerimeter, kFaceLength, kFaceWidth, kFaceStatus };

// The numbers kept with the bar's body under the key, measured once for each change; on
// a bar without a solid body, measured each time.
bool KeptOnBody(const PvProfiledBar& bar, int key, std::vector<double>& numbers,
                const std::function<bool(std::vector<double>&)>& measure) {
    const PvSolidBody* body = bar.GetBody() != nullptr ? bar.GetBody()->AsSolidBody() : nullptr;
    return body != nullptr ? body->KeptNumbers(key, numbers, measure) : measure(numbers);
}

// The plate of a bar along an arc or a polyline measured along the curve its middle
// follows, as a face of that length and the side's width: sectioned by the plane of
// its side at the start, its curved solid gave a sliver, or a flat face whose outer
// rectangle took the box of the curve for the plate. False on a line.
bool CurvedSideFace(const PvProfiledBar& bar, int side, double thickness, std::vector<double>& measured) {
    const PvBarBody* body = bar.GetBody() != nullptr ? bar.GetBody()->AsBarBody() : nullptr;
    const PvBarBody* curved = body != nullptr && body->SweptAlongPath() ? body : nullptr;
    double length = 0, width = 0;
    for (const quantityrun::SolidMode mode : {kSolidMode, kFallbackSolidMode}) {
        if (curved == nullptr || !curved->CurvedSidePlate(bar.GetSteelSec(), side, thickness, mode, length, width))
            continue;
        measured = {length * width, 2 * (length + width), length, width, 0};
        return true;
    }
    return false;
}

// The face of the side's plate, measured on the side's region; false without a region.
bool SideFace(const PvProfiledBar& bar, int side, double thickness, std::vector<double>& face) {
    return KeptOnBody(bar, kSideFaceKey + side, face, [&bar, side, thickness](std::vector<double>& measured) {
        if (CurvedSideFace(bar, side, thickness, measured)) return true;
        // A tapered bar's flange face is a polygon its data give: measured as the region
        // would be, without sweeping and sectioning the side's plate, where the sizes the
        // row books in tenths book the same tenth as the solid's would.
        const auto* tapered = dynamic_cast<const PvTaperedBarBody*>(bar.GetBody());
        AcGePoint3dArray corners;
        double polygonArea = 0, perimeter = 0, rectLength = 0, rectWidth = 0;
        int rectStatus = 0;
        if (tapered != nullptr && tapered->FlangeSideFace(bar.GetSteelSec(), side, corners) &&
            MeasurePolygonFace(corners, polygonArea, perimeter, rectLength, rectWidth, rectStatus) && rectStatus == 0 &&
            RoundsClearOfTenthStep(rectLength) && RoundsClearOfTenthStep(rectWidth)) {
            measured = {polygonArea, perimeter, rectLength, rectWidth, static_cast<double>(rectStatus)};
            return true;
        }
        const std::unique_ptr<AcDbRegion> region(SideRegion(bar, side));
        if (!region) return false;
        double area = 0, length = 0, width = 0;
        if (region->getArea(area) != Acad::eOk) area = 0;
        int status = 0;
        if (!GetOuterRectSize(region.get(), length, width, status)) length = width = 0;
        measured = {area, PVToolKit::GetRegionPerimeter(region.get()), length, width, static_cast<double>(status)};
        return true;
    });
}

// The tapered web's trapezoid: its far and near widths, its length and its surface.
bool WebTrapezoid(const PvProfiledBar& bar, std::vector<double>& trapezoid) {
    return KeptOnBody(bar, kWebTrapezoidKey, trapezoid, [&bar](std::vector<double>& measured) {
        double h1 = 0, h2 = 0, webLength = 0, surface = 0;
        if (!bar.CalFubanLadder(h1, h2, webLength, surface, kSolidMode)) return false;
        measured = {h1, h2, webLength, surface};
        return true;
    });
}

// The bar's length as its row books it: from its placement, or from the vertices its
// data give when it is cut at its ends, where that books the same tenth as its solid
// would, else measured on the solid.
bool BookedLength(const PvProfiledBar& bar, double& length) {
    if (bar.UncutStraightLength(length) && RoundsClearOfTenthStep(length)) return true;
    // Kept with the body like the solid's: a later run reads it back.
    const PvBarBody* body = bar.GetBody() != nullptr ? bar.GetBody()->AsBarBody() : nullptr;
    if (body != nullptr) return body->KeptSolidLength(kSolidMode, length, RoundsClearOfTenthStep);
    return bar.CalLength(length, kSolidMode);
}

}  // namespace

void CCalculator::ReportPlateProblem(const CString& message) const {
    acutPrintf("\n%s\n", message.GetString());
    LogProblem(message);
}

bool CCalculator::AddBarSteelRows(const PvProfiledBar* bar, const int* steelCode, const CString* matName,
                                  const AcDbCurve* midCurve) {
    const PvSteelSec* section = bar ? bar->GetSteelSec() : nullptr;
    PvSectionID sectionId;
    if (section == nullptr || bar->GetSectionID(sectionId) == 0) {
        LogProblem("截面不在型钢库中，没有钢材");
        return false;
    }
    // A bar of no length holds no steel: a row would book a piece of nothing.
    std::optional<AcDbLine> ownLine;
    if (midCurve == nullptr && bar->GetSecMidLine(ownLine.emplace())) midCurve = &*ownLine;
    if (HasNoLength(midCurve)) {
        LogProblem("构件长度为0，没有钢材");
        return false;
    }
    const int code = SteelCodeOr(steelCode);
    const CString name = matName ? *matName : CString();
    // Only a catalogue row books the length.
    if (BooksCatalogueRow(*section)) {
        double length = 0;
        // A solid that measures no length is no more a measure than a solid not made: its
        // 0 is never booked without a word.
        const bool measured = BookedLength(*bar, length) && length >= kLengthStep / 2;
        if (!measured) length = 0;
        AppendCatalogueRow(*section, length, code, name);
        if (!measured) LogProblem("构件实体生成失败，量不出长度，钢材按0计");
        m_bFormulaText = true;
        return true;
    }

    std::vector<WeldPlate> plates;
    if (!PvSteelSecMgr::GetSecWeldPlateAry(sectionId, plates) || plates.empty()) {
        LogProblem("截面" + section->SizeName() + "没有板件表，没有钢材");
        return false;
    }
    bool webDone = false;
    if (IsTaperedHKind(SectionKindOf(*section)) && CIOptions::GetVarVal("CAL_Option3", 0) == "按梯形") {
        std::vector<double> trapezoid;
        if (!WebTrapezoid(*bar, trapezoid)) trapezoid.assign(4, 0);
        const double h1 = trapezoid[0], h2 = trapezoid[1], webLength = trapezoid[2], surface = trapezoid[3];
        double tw = 0;
        if (!section->GetParamValue("Tw", tw)) {
            LogProblem("截面" + section->SizeName() + "没有腹板厚度Tw，不能按梯形计算");
            return false;
        }
        AddWebTrapezoidRow(h1, h2, webLength, tw, surface, code, name);
        webDone = true;
    }

    for (size_t i = webDone ? 1 : 0; i < plates.size(); ++i) {
        const WeldPlate& plate = plates[i];
        double plateLength = 0, width = 0, thickness = 0, surface = 0;
        std::vector<double> face;
        if (!section->GetParamValue(plate.thicknessParam, thickness)) thickness = 0;
        if (SideFace(*bar, plate.side, thickness, face)) {
            const double sideArea = thickness * face[kFacePerimeter] * 1e-6;
            const int status = static_cast<int>(face[kFaceStatus]);
            if (status == 0) {
                plateLength = face[kFaceLength];
                width = face[kFaceWidth];
            } else {
                CString message;
                if (status == kOuterRectNoOutline)
                    message.Format("计算索引为%d的板时未找到最大封闭", plate.side);
                else
                    message.Format("计算索引为%d的板时求外包矩形出错", plate.side);
                ReportPlateProblem(message);
            }
            surface = 2 * face[kFaceArea] * 1e-6 + sideArea;
        } else {
            thickness = 0;  // nothing of the plate is had
            CString message;
            message.Format("计算索引为%d的板出错", plate.side);
            ReportPlateProblem(message);
        }
        AddPlateRow(plateLength, width, thickness, surface * 1000000.0, code, name + plate.plateName);
    }
    return true;
}
