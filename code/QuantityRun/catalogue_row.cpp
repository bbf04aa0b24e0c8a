// A section size booked in one row: a catalogue size's weight and surface per metre over
// the member's length.
#include <memory>

#include "PvProfiles/SteelSec.h"
#include "PvProjectStore/Options.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/NumberText.h"
#include "mfc/number_text.h"
#include "run_facts.h"
#include "section_kinds.h"

namespace {

// The facts of the size, worked out afresh (outside a run, or the first time in one).
quantityrun::CatalogueSize CatalogueSizeOf(const PvSteelSec& section) {
    quantityrun::CatalogueSize size;
    size.kind = SectionKindOf(section);
    size.hotFormed = section.IsHotFormedSec();
    section.GetSizeName(size.sizeName);
    size.weightFound = section.GetWeightPerMeter(size.weightPerMetre);
    if (!size.weightFound) size.weightPerMetre = 0;
    size.areaFound = section.GetAreaPerMeter(size.areaPerMetre);
    if (!size.areaFound) size.areaPerMetre = 0;
    size.weightText = pv::mfc::FixedText(size.weightPerMetre, 3);
    size.areaText = pv::mfc::FixedText(size.areaPerMetre, 3);
    return size;
}

// Every member of a size reads the same facts of it: a run works them out once a size.
std::shared_ptr<const quantityrun::CatalogueSize> KeptSizeOf(const PvSteelSec& section) {
    return quantityrun::KeptOr(&quantityrun::RunFacts::catalogueSizes, &section, [&section] {
        return std::make_shared<const quantityrun::CatalogueSize>(CatalogueSizeOf(section));
    });
}

}  // namespace

bool CCalculator::BooksCatalogueRow(const PvSteelSec& section) {
    const auto size = KeptSizeOf(section);
    // A rolled size is always one row; the project's option is read only for a welded one.
    if (size->hotFormed) return true;
    if (IsTaperedHKind(size->kind)) return false;
    return CIOptions::GetVarVal("CAL_Option4", 0) == "否";
}

bool CCalculator::AddCatalogueSteelRow(const PvSteelSec* section, double length, int steelCode,
                                       const CString& matName) {
    if (!section || !BooksCatalogueRow(*section)) return false;
    AppendCatalogueRow(*section, length, steelCode, matName);
    return true;
}

void CCalculator::AppendCatalogueRow(const PvSteelSec& section, double length, int steelCode, const CString& matName) {
    // A size whose type the catalogue lacks is written as kind -1 ("错误型钢").
    const auto size = KeptSizeOf(section);
    const CString lengthText = FormatOneDecimal(length);
    if (!size->weightFound) LogProblem("型钢" + size->sizeName + "没有每米重量，重量按0计");
    if (!size->areaFound) LogProblem("型钢" + size->sizeName + "没有每米表面积，表面积按0计");
    const double unitWeight = size->weightPerMetre * length * 0.001, unitArea = size->areaPerMetre * length * 0.001;
    // Written in texts of the thread's, which keep their room from one row to the next: the
    // row copies them into its own.
    thread_local CString weightFormula, areaFormula;
    weightFormula = size->weightText;
    areaFormula = size->areaText;
    for (CString* formula : {&weightFormula, &areaFormula}) {
        *formula += '*';
        *formula += lengthText;
        *formula += "/1e3";
    }
    m_result.AddSteelRow(matName, size->kind, size->sizeName, steelCode, length, lengthText, unitWeight, weightFormula,
                         unitArea, areaFormula, 1, unitWeight, unitArea, "");
}
