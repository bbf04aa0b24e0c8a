/*
 * Dumps the four bills as plain text that can be compared byte for byte. WriteBillText opens the
 * output, then the bills, and WriteBills fetches each bill into an array and passes its records to
 * Line in the order received. The bills are closed before the file's own closing decides the
 * result.
 */
#include "bill_text.h"

#include <cstdio>
#include <initializer_list>

#include "SheetFacts/SheetFacts.h"

namespace pv::bench {

namespace {

// Empty fields keep their tabs, so columns stay in place: "a", "" and "c" give a, two tabs, c.
void Line(std::FILE* out, std::initializer_list<CString> fields) {
    bool first = true;
    for (const CString& field : fields) {
        std::fprintf(out, "%s%s", first ? "" : "\t", field.GetString());
        first = false;
    }
    std::fputc('\n', out);
}

// Turns a count into text so that it can stand in Line's list of CString fields.
CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// Runs only between ISheetFacts::Open and Close. The arrays hold plain pointers and nothing here
// deletes the records. A bill without records still gets its heading.
void WriteBills(std::FILE* out) {
    CTypedPtrArray<CObArray, CRecord_SWL*> swl;
    ISheetFacts::GetDataForSWL(swl);
    std::fprintf(out, "# physical quantity summary\n");
    for (const CRecord_SWL* r : swl)
        Line(out,
             {r->m_strFloor, r->m_strLargeClass, r->m_strSmallClass, r->m_strUnit, r->m_strQuantity, r->m_strFormula,
              r->m_strAttName, r->m_strPosition, r->m_strItemName, r->m_strHandles, Number(r->m_nCount)});
    CTypedPtrArray<CObArray, CRecord_GCHZ*> gchz;
    ISheetFacts::GetDataForGCHZ(gchz);
    std::fprintf(out, "# steel classification summary\n");
    for (const CRecord_GCHZ* r : gchz) {
        CString exact;
        // Seventeen significant digits tell any two doubles apart (0.1 becomes
        // 0.10000000000000001), so a change too small for the formatted quantity still alters the
        // text.
        exact.Format("%.17g", r->m_dQuantity);
        Line(out, {r->m_strName, r->m_strSize, r->m_strMaterial, r->m_strUnit, r->m_strQuantity, exact});
    }
    CTypedPtrArray<CObArray, CRecord_GJCL*> gjcl;
    ISheetFacts::GetDataForGJCL(gjcl);
    std::fprintf(out, "# component material detail\n");
    for (const CRecord_GJCL* r : gjcl)
        Line(out,
             {r->m_strFloor, r->m_strLargeClass, r->m_strSmallClass, r->m_strAttName, r->m_strPosition, r->m_strHandles,
              r->m_strPartName, r->m_strMaterial, r->m_strSize, r->m_strComSize, r->m_strLength, r->m_strWeight,
              r->m_strArea, Number(r->m_nCount), Number(r->m_bSinglePiece ? 1 : 0), r->m_strRemark});
    CTypedPtrArray<CObArray, CRecord_LSLM*> lslm;
    ISheetFacts::GetDataForLSLM(lslm);
    std::fprintf(out, "# bolt and nut statistics\n");
    for (const CRecord_LSLM* r : lslm)
        Line(out, {r->m_strFloor, r->m_strLargeClass, r->m_strSmallClass, r->m_strAttName, r->m_strPosition,
                   r->m_strDiameter, r->m_strLength, r->m_strBoltKind, r->m_strBoltGrade, r->m_strMaterial,
                   r->m_strUnit, r->m_strQuantity});
}

}  // namespace

bool WriteBillText(const CString& projectFolder, const std::string& file) {
    // Opened first, so that a path that cannot be written returns before any bills are opened.
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        std::fprintf(stderr, "the bills cannot be written to %s\n", file.c_str());
        return false;
    }
    ISheetFacts::Open(projectFolder);
    WriteBills(out);
    ISheetFacts::Close();
    // Closing flushes what is still buffered, so a full disk may show only here.
    if (std::fclose(out) != 0) {
        std::fprintf(stderr, "the bills are not written whole to %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace pv::bench
