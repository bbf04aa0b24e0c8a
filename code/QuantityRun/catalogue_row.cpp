#include <utility>

#include "PvProfiles/SteelSec.h"
#include "PvProjectStore/Options.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/NumberText.h"
#include "mfc/number_text.h"
#include "section_kinds.h"

bool CCalculator::BooksCatalogueRow(const PvSteelSec& section) {
    // A rolled size is always one row; the project's option is read only for a welded one.
    if (section.IsHotFormedSec()) return true;
    if (IsTaperedHKind(SectionKindOf(section))) return false;
    return CIOptions::GetVarVal("CAL_Option4", 0) == "否";
}

bool CCalculator::AddCatalogueSteelRow(const PvSteelSec* section, double length, int steelCode,
                                       const CString& matName) {
    if (!section || !BooksCatalogueRow(*section)) return false;
    AppendCatalogueRow(*section, length, steelCode, matName);
    return true;
}

void CCalculator::AppendCatalogueRow(const PvSteelSec& section, double length, int steelCode,
                                     const CString& matName) {
    // A size whose type the catalogue lacks is written as kind -1 ("错误型钢").
    const int kind = SectionKindOf(section);

    CString sizeName;
    section.GetSizeName(sizeName);
    CString lengthText = FormatOneDecimal(length);
    double weightPerMetre = 0, areaPerMetre = 0;
    if (!section.GetWeightPerMeter(weightPerMetre)) {
        weightPerMetre = 0;
        LogProblem("型钢" + sizeName + "没有每米重量，重量按0计");
    }
    if (!section.GetAreaPerMeter(areaPerMetre)) {
        areaPerMetre = 0;
        LogProblem("型钢" + sizeName + "没有每米表面积，表面积按0计");
    }
    const double unitWeight = weightPerMetre * length * 0.001, unitArea = areaPerMetre * length * 0.001;
    const CString overLength = "*" + lengthText + "/1e3";
    CString weightFormula = pv::mfc::FixedText(weightPerMetre, 3) + overLength;
    CString areaFormula = pv::mfc::FixedText(areaPerMetre, 3) + overLength;
    m_result.AddSteelRow(matName, kind, std::move(sizeName), steelCode, length, std::move(lengthText), unitWeight,
                         std::move(weightFormula), unitArea, std::move(areaFormula), 1, unitWeight, unitArea, "");
}
