/*
 * Books plates as steel rows and supplies the object's attributes and steel grade. Both row
 * methods write the measures as one-decimal texts, build a readable weight formula from them and
 * add a row of one piece, whose totals therefore equal its unit figures.
 */
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SectionKinds.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/NumberText.h"
#include "SteelSystem.h"
#include "mfc/number_text.h"
#include "run_facts.h"

namespace {

constexpr const char* kDensityText = "7.85/1e6";

CString AreaText(double area) { return pv::mfc::FixedText(area, 3); }

}  // namespace

int SteelGradeCodeOf(const CString& material) {
    return SteelSystem::CodeOf(SteelSystem::kMaterials, material.GetString());
}

// Looked up in two steps: this calculator's own pointer first, then the run's facts under the
// attribute name, so objects sharing a name share one read of the store.
const CCalculator::ObjectAttributes& CCalculator::Attributes() const {
    if (m_attributes) return *m_attributes;
    m_attributes = quantityrun::KeptOr(&quantityrun::RunFacts::attributes, m_info.m_strAttName.str(), [this] {
        const CString keys[] = {"Material", "AM_SectType", "AM_SectSize"};
        CString values[3];
        CInterItem::GetAttVals(m_info.m_strAttName, keys, values);
        // The grade is the material's up to a "$".
        const int dollar = values[0].Find('$');
        // "Q235$x" is looked up as "Q235"; a text with no "$", or with it in first place, is
        // looked up whole.
        const int grade = SteelGradeCodeOf(dollar > 0 ? values[0].Left(dollar) : values[0]);
        return std::make_shared<const ObjectAttributes>(ObjectAttributes{values[0], values[1], values[2], grade});
    });
    return *m_attributes;
}

int CCalculator::ObjectSteelGrade() const { return Attributes().steelGrade; }

bool CCalculator::AddPlateRow(double length, double width, double thickness, double surface, int steelCode,
                              const CString& name) {
    // FormatOneDecimal also rounds its argument, so these calls must precede the weight for it to
    // agree with the formula text: 10*200*1000 gives 15.7.
    CString l = FormatOneDecimal(length);
    const CString w = FormatOneDecimal(width), t = FormatOneDecimal(thickness);
    CString sizeText = t + "*" + w;
    CString weightFormula = sizeText + "*" + l + "*" + kDensityText;
    const double unitWeight = length * width * thickness * 7.85e-6, unitArea = surface * 1e-6;
    m_result.AddSteelRow(name, kSecPlate, sizeText, steelCode, length, l, unitWeight, weightFormula, unitArea,
                         AreaText(unitArea), 1, unitWeight, unitArea, "");
    return true;
}

bool CCalculator::AddWebTrapezoidRow(double h1, double h2, double length, double thickness, double surface,
                                     int steelCode, const CString& name) {
    // Taken before the rounding below, from the measures as passed; 5e-7 halves the sum and turns
    // square millimetres into square metres. Heights 200 and 300 over 1000 give 0.25, and a
    // thickness of 10 then weighs 19.625.
    const double face = (h1 + h2) * length * 5e-7;
    const CString a = FormatOneDecimal(h1), b = FormatOneDecimal(h2), t = FormatOneDecimal(thickness);
    CString l = FormatOneDecimal(length);
    CString sizeText, weightFormula;
    sizeText.Format("%s*(%s~%s)", t, a, b);
    weightFormula.Format("%s*(%s+%s)/2*%s*%s", t, a, b, l, kDensityText);
    const double unitWeight = face * thickness * 7.85, unitArea = surface * 1e-6;
    m_result.AddSteelRow(name + "腹板", kSecTrapezoidPlate, sizeText, steelCode, length, l, unitWeight, weightFormula,
                         unitArea, AreaText(unitArea), 1, unitWeight, unitArea, "");
    return true;
}
