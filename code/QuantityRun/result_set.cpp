#include "QuantityRun/CalResultSet.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "PvAttribStore/InterItem.h"
#include "QuantityRun/NumberText.h"

namespace {

// Every object hands over a dozen numbers: written without a formatted print, in the
// texts "%d" and "%.3f" give.
template <typename... Format>
CString NumberText(Format... format) {
    char buffer[400];  // a double's whole digits, three decimals and the sign fit
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, format...);
    return error == std::errc() ? CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer))) : CString();
}

CString Integer(int value) { return NumberText(value); }
CString ThreeDecimals(double value) { return NumberText(value, std::chars_format::fixed, 3); }

// A bolt or steel row ends with its comment and the pairs the tree keeps with the row.
void AppendNamePairs(CStringArray& strings, const CString& comment, const CString& matName) {
    strings.Add(comment);
    strings.Add("MATNAME");
    strings.Add(matName);
    strings.Add("BAK");
    strings.Add("");
}

}  // namespace

CString ExactNumberText(double value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

void CCalRowItem::AppendStrings(CStringArray& strings) const {
    strings.Add(handle);
    strings.Add(itemName);
    strings.Add(unit);
    strings.Add(ThreeDecimals(value));
    strings.Add(valueText);
    strings.Add(Integer(floorNumber));
    strings.Add(attName);
    strings.Add(position);
    strings.Add(comment);
    strings.Add("BAK");
    strings.Add("");
}

void CCalRowBolt::AppendStrings(CStringArray& strings) {
    comment = matName;
    strings.Add(Integer(steelCode));
    strings.Add(Integer(boltKind));
    strings.Add(Integer(boltGrade));
    strings.Add(ThreeDecimals(diameter));
    strings.Add(FormatOneDecimal(length));
    strings.Add(Integer(count));
    AppendNamePairs(strings, comment, matName);
}

void CCalRowSteel::AppendStrings(CStringArray& strings) {
    comment = matName;
    strings.Add(Integer(sectionKind));
    strings.Add(sizeText);
    strings.Add(Integer(steelCode));
    strings.Add(ThreeDecimals(length));
    // The model files this string as the row's formula; peers read it there.
    strings.Add(lengthText);
    strings.Add(ExactNumberText(unitWeight));
    strings.Add(ExactNumberText(unitArea));
    strings.Add(Integer(count));
    strings.Add(ExactNumberText(totalWeight));
    strings.Add(ExactNumberText(totalArea));
    AppendNamePairs(strings, comment, matName);
}

void CCalResultSet::AddItemRow(const CString& handle, const CString& itemName, const CString& unit, double value,
                               const CString& valueText, int floorNumber, const CString& attName,
                               const CString& position, const CString& comment) {
    items_.push_back(std::make_unique<CCalRowItem>(
        CCalRowItem{handle, itemName, unit, value, valueText, floorNumber, attName, position, comment}));
}

void CCalResultSet::AddBoltRow(const CString& matName, int steelCode, int boltKind, int boltGrade, double diameter,
                               double length, int count, const CString& comment) {
    bolts_.push_back(std::make_unique<CCalRowBolt>(
        CCalRowBolt{matName, steelCode, boltKind, boltGrade, diameter, length, count, comment}));
}

void CCalResultSet::AddSteelRow(const CString& matName, int sectionKind, const CString& sizeText, int steelCode,
                                double length, const CString& lengthText, double unitWeight,
                                const CString& weightFormula, double unitArea, const CString& areaFormula, int count,
                                double totalWeight, double totalArea, const CString& comment) {
    steels_.push_back(std::make_unique<CCalRowSteel>(CCalRowSteel{matName, sectionKind, sizeText, steelCode, length,
                                                                  lengthText, unitWeight, weightFormula, unitArea,
                                                                  areaFormula, count, totalWeight, totalArea,
                                                                  comment}));
}

void CCalResultSet::SumSteelRows(double& weight, double& area, CString& weightText, CString& areaText) const {
    weight = 0;
    area = 0;
    weightText.Empty();
    areaText.Empty();
    for (const auto& row : steels_) {
        weight += row->totalWeight;
        area += row->totalArea;
        weightText = row->weightFormula;
        areaText = row->areaFormula;
    }
}

bool CCalResultSet::ToStringArrays(CStringArray& pairs, CStringArray& items, CStringArray& bolts,
                                   CStringArray& steels) {
    const CString keys[] = {"AM_SectType", "AM_SectSize"};
    CString values[2];
    CInterItem::GetAttVals(m_strAttName, keys, values);
    return ToStringArrays(values[0], values[1], pairs, items, bolts, steels);
}

bool CCalResultSet::ToStringArrays(const CString& sectType, const CString& sectSize, CStringArray& pairs,
                                   CStringArray& items, CStringArray& bolts, CStringArray& steels) {
    pairs.Add("SECTYPE");
    pairs.Add(sectType);
    pairs.Add("SECSIZE");
    pairs.Add(sectSize);
    for (const auto& row : items_) row->AppendStrings(items);
    for (const auto& row : bolts_) row->AppendStrings(bolts);
    for (const auto& row : steels_) row->AppendStrings(steels);
    return true;
}
