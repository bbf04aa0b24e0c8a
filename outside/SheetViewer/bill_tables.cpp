/*
 * Builds the six bill texts: four record lists are turned row by row into a TextTable, two marked
 * lists into indented trees. The getters of ISheetFacts are asked while BillTexts runs, so the
 * project has to be open until it returns; the texts are strings of their own and outlive its
 * closing.
 */
#include "bill_tables.h"

#include <cstdio>
#include <cstdlib>

#include "SheetFacts/Precision.h"
#include "SheetFacts/SheetFacts.h"
#include "text_table.h"

namespace sheetviewer {
namespace {

// Single quantities and totals both pass through here, so one unit shows the same decimals in
// either column.
std::string Quantity(const CString& unit, const CString& value) {
    return CPrecision::GetApproxByUnit(unit, value).str();
}

std::string Number(int value) { return std::to_string(value); }

// The quantity of all records counted on this one.
std::string Total(const CString& unit, const CString& quantity, int count) {
    CString text;
    // Multiplies the stored quantity, not the rounded one shown beside it: 1.2345 by 3 gives
    // "3.703500", which is then rounded for the unit. With two decimals, rounding first would give
    // 1.23 by 3, or 3.69. A text that does not start with a number counts as 0.
    text.Format("%.6f", std::atof(quantity) * count);
    return Quantity(unit, text);
}

// The columns that name drawing objects.
const std::vector<std::string> kHandleColumns = {"句柄", "备注"};

std::string QuantitySummary(bool withHandles) {
    CTypedPtrArray<CObArray, CRecord_SWL*> records;
    ISheetFacts::GetDataForSWL(records);
    // The cells of AddRow follow these headers by position and nothing checks them, so a column is
    // added or moved in both places.
    TextTable table(
        {"楼层", "大类", "小类", "构件", "位置", "项目", "单位", "单件数量", "件数", "合计", "计算式", "句柄"});
    for (const CRecord_SWL* r : records) {
        // A count of zero or less marks a record already counted on an earlier one.
        if (r->m_nCount <= 0) continue;
        table.AddRow({r->m_strFloor.str(), r->m_strLargeClass.str(), r->m_strSmallClass.str(), r->m_strAttName.str(),
                      r->m_strPosition.str(), r->m_strItemName.str(), r->m_strUnit.str(),
                      Quantity(r->m_strUnit, r->m_strQuantity), Number(r->m_nCount),
                      Total(r->m_strUnit, r->m_strQuantity, r->m_nCount), r->m_strFormula.str(),
                      r->m_strHandles.str()});
    }
    // Every row is built in full and the columns are cut afterwards by header. This table has no
    // remark column, and a name that matches no header is passed over.
    if (!withHandles) table.LeaveOut(kHandleColumns);
    return table.Render();
}

// Needs no handle switch, as none of its columns names a drawing object. There is no piece count
// to test either: each record gives a row.
std::string SteelSummary() {
    CTypedPtrArray<CObArray, CRecord_GCHZ*> records;
    ISheetFacts::GetDataForGCHZ(records);
    TextTable table({"材质", "名称", "规格", "单位", "数量"});
    for (const CRecord_GCHZ* r : records)
        table.AddRow({r->m_strMaterial.str(), r->m_strName.str(), r->m_strSize.str(), r->m_strUnit.str(),
                      Quantity(r->m_strUnit, r->m_strQuantity)});
    return table.Render();
}

std::string MaterialDetail(bool withHandles) {
    CTypedPtrArray<CObArray, CRecord_GJCL*> records;
    ISheetFacts::GetDataForGJCL(records);
    // Weight and area stand as recorded for the row; unlike the quantity summary, this table does
    // not multiply them by the count.
    TextTable table({"楼层", "大类", "小类", "构件", "位置", "构件规格", "零件", "材质", "规格", "长度(mm)", "单重(kg)",
                     "面积(m2)", "件数", "单根", "句柄", "备注"});
    for (const CRecord_GJCL* r : records) {
        if (r->m_nCount <= 0) continue;
        table.AddRow({r->m_strFloor.str(), r->m_strLargeClass.str(), r->m_strSmallClass.str(), r->m_strAttName.str(),
                      r->m_strPosition.str(), r->m_strComSize.str(), r->m_strPartName.str(), r->m_strMaterial.str(),
                      r->m_strSize.str(), Quantity("m", r->m_strLength), Quantity("kg", r->m_strWeight),
                      Quantity("m2", r->m_strArea), Number(r->m_nCount), r->m_bSinglePiece ? "是" : "否",
                      r->m_strHandles.str(), r->m_strRemark.str()});
    }
    // Both names match here, so 16 columns become 14.
    if (!withHandles) table.LeaveOut(kHandleColumns);
    return table.Render();
}

// Diameter and length are printed as stored; only the quantity is rounded by its unit.
std::string BoltStatistics() {
    CTypedPtrArray<CObArray, CRecord_LSLM*> records;
    ISheetFacts::GetDataForLSLM(records);
    TextTable table({"楼层", "大类", "小类", "构件", "位置", "直径", "长度", "类型", "等级", "材质", "单位", "数量"});
    for (const CRecord_LSLM* r : records)
        table.AddRow({r->m_strFloor.str(), r->m_strLargeClass.str(), r->m_strSmallClass.str(), r->m_strAttName.str(),
                      r->m_strPosition.str(), r->m_strDiameter.str(), r->m_strLength.str(), r->m_strBoltKind.str(),
                      r->m_strBoltGrade.str(), r->m_strMaterial.str(), r->m_strUnit.str(),
                      Quantity(r->m_strUnit, r->m_strQuantity)});
    return table.Render();
}

// The marked list as an indented tree: floors, their large classes, their small classes.
std::string ClassTree(const CStringArray& marked) {
    // A marker says what the next entry is and is itself not printed; an entry without one is a
    // small class. So "楼层", "F1", "大构件类", "A", "B" gives "F1", then "A" indented by two blanks and
    // "B" by four. A marker that ends the list has no name to read and is printed like a small
    // class.
    std::string text;
    for (INT_PTR i = 0; i < marked.GetSize(); ++i) {
        if (marked[i] == "楼层" && i + 1 < marked.GetSize())
            text += marked[++i].str() + "\n";
        else if (marked[i] == "大构件类" && i + 1 < marked.GetSize())
            text += "  " + marked[++i].str() + "\n";
        else
            text += "    " + marked[i].str() + "\n";
    }
    return text;
}

}  // namespace

// Empty lists still give all six entries: a table is then its header and rule, a tree an empty
// text.
std::vector<BillText> BillTexts(bool withHandles) {
    CStringArray swlTree;
    ISheetFacts::GetTreeItemStrSWL(swlTree);
    CStringArray gjclTree;
    ISheetFacts::GetTreeItemStrGJCL(gjclTree);
    return {
        {"工程量汇总表", QuantitySummary(withHandles)},  {"钢材分类汇总表", SteelSummary()},
        {"构件材料明细表", MaterialDetail(withHandles)}, {"螺栓螺母统计表", BoltStatistics()},
        {"工程量汇总目录", ClassTree(swlTree)},          {"构件材料明细目录", ClassTree(gjclTree)},
    };
}

}  // namespace sheetviewer
