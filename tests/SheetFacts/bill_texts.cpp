/*
 * Turns the records of the open bills into plain rows of strings, so that two readings can be
 * compared with ==. Each bill's function fills a typed pointer array through ISheetFacts and
 * copies chosen fields of each record into a row, in a fixed column order; AllBills joins the four
 * results. The rows hold strings of their own, so they can be kept and compared after another bill
 * is opened.
 */
#include "bill_texts.h"

#include "SheetFacts/SheetFacts.h"

namespace pv::test {

std::vector<Texts> SwlRows() {
    CTypedPtrArray<CObArray, CRecord_SWL*> records;
    ISheetFacts::GetDataForSWL(records);
    std::vector<Texts> rows;
    // The count is the one number among the texts; it goes through std::to_string so that it fits
    // the row.
    for (const CRecord_SWL* r : records)
        rows.push_back({r->m_strFloor.str(), r->m_strAttName.str(), r->m_strItemName.str(), r->m_strFormula.str(),
                        r->m_strQuantity.str(), std::to_string(r->m_nCount), r->m_strHandles.str()});
    return rows;
}

std::vector<Texts> GchzRows() {
    CTypedPtrArray<CObArray, CRecord_GCHZ*> records;
    ISheetFacts::GetDataForGCHZ(records);
    std::vector<Texts> rows;
    // These rows have four columns, the other bills' seven.
    for (const CRecord_GCHZ* r : records)
        rows.push_back({r->m_strMaterial.str(), r->m_strName.str(), r->m_strSize.str(), r->m_strQuantity.str()});
    return rows;
}

std::vector<Texts> GjclRows() {
    CTypedPtrArray<CObArray, CRecord_GJCL*> records;
    ISheetFacts::GetDataForGJCL(records);
    std::vector<Texts> rows;
    for (const CRecord_GJCL* r : records)
        rows.push_back({r->m_strAttName.str(), r->m_strPartName.str(), r->m_strMaterial.str(), r->m_strSize.str(),
                        r->m_strWeight.str(), r->m_strHandles.str(), r->m_strRemark.str()});
    return rows;
}

std::vector<Texts> LslmRows() {
    CTypedPtrArray<CObArray, CRecord_LSLM*> records;
    ISheetFacts::GetDataForLSLM(records);
    std::vector<Texts> rows;
    for (const CRecord_LSLM* r : records)
        rows.push_back({r->m_strLargeClass.str(), r->m_strSmallClass.str(), r->m_strDiameter.str(),
                        r->m_strBoltKind.str(), r->m_strBoltGrade.str(), r->m_strMaterial.str(),
                        r->m_strQuantity.str()});
    return rows;
}

std::vector<Texts> AllBills() {
    std::vector<Texts> rows;
    // The list holds function pointers, called in this order; since vectors compare position by
    // position, a changed order would make equal bills differ.
    for (auto bill : {SwlRows, GchzRows, GjclRows, LslmRows}) {
        const std::vector<Texts> some = bill();
        // Nothing marks where one bill ends; a bill without records simply adds no rows.
        rows.insert(rows.end(), some.begin(), some.end());
    }
    return rows;
}

}  // namespace pv::test
