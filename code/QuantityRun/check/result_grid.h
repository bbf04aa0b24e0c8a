#pragma once
// The read-only grid of the result bar: one page of a calculator's result set at a
// time, "计算项目" (calculation items), "螺栓螺帽" (bolt rows) or the steel rows for any
// other page name. Rows are shown one for one in the set's order; codes become names
// through the shared name tables and the project's material and bolt settings.
#include "GridWorks/EnterGrid.h"
#include "QuantityRun/CalResultSet.h"

namespace quantityrun {

// The names of the codes a result row carries; a code outside its table gives the
// table's "other" name ("错误型钢", "OtherMat", "其它等级", "其它类型").
CString GetSectionKindName(int code);
CString GetSteelGradeName(int code);
CString GetBoltGradeName(int code);
CString GetBoltTypeName(int code);

// A bolt's diameter as the bolt bill prints it, rounded to whole millimetres ("M20"
// for 19.6), so the check and the bill name the same bolt alike.
CString BoltDiameterText(double diameter);

}  // namespace quantityrun

class CResultGrid : public CEnterGrid {
    DECLARE_DYNAMIC(CResultGrid)
public:
    // Rebuilds the grid for the page from `m_pResultSet`; with no result set only the
    // header row is shown.
    void ShowPage(const CString& page);

    // Append one row (position -1: at the end) and return its index.
    int AddItemRow(const CCalRowItem& row, int position = -1);
    int AddSteelRow(const CCalRowSteel& row, int position = -1);
    int AddBoltRow(const CCalRowBolt& row, int position = -1);

    CString m_strKindName;  // the checked object's kind name, key of the project material
    const CCalResultSet* m_pResultSet = nullptr;  // not owned: its calculator holds it

private:
    int StartRow();
};
