/*
 * Gives the five bills their column layouts, stores a filled bill in memory and sends each bill
 * kind to its fill routine. FillBill passes the table on as an IBillReport; a record is then
 * opened with AppendRecord, gets its cells by field name through SetText and SetNumber, and joins
 * the bill at PostRecord. Parameters lie beside the records and belong to the whole bill. Layouts
 * and cells meet only through the field names, which nothing here checks against each other.
 */
#include "bill_table.h"

namespace memberbrowser::bills {

// The layouts are function statics: all five are built on the first call, whichever kind is asked
// for, and the returned reference stays valid afterwards.
const BillLayout& LayoutOf(BillKind kind) {
    static const BillLayout quantities{"实物量汇总表",
                                       {{"FloorNum", "序号", 6, -1},
                                        {"Floor", "楼层", 8, -1},
                                        {"MainComNum", "序号", 6, -1},
                                        {"MainCom", "构件大类", 10, -1},
                                        {"DetailNum", "序号", 8, -1},
                                        {"Detail", "构件小类", 12, -1},
                                        {"AttrName", "构件名称", 14, -1},
                                        {"Position", "位置", 14, -1},
                                        {"FormbakNum", "序号", 8, -1},
                                        {"FormBak", "项目", 12, -1},
                                        {"Unit", "单位", 6, -1},
                                        {"Formula", "计算式", 30, -1},
                                        {"Quantity", "数量", 12, -1}}};
    static const BillLayout components{"构件材料明细表",
                                       {{"Number", "编号", 8, -1},
                                        {"PNumber", "构件号", 7, -1},
                                        {"Floor", "楼层", 8, -1},
                                        {"MainCom", "构件大类", 10, -1},
                                        {"Detail", "构件小类", 12, -1},
                                        {"AttrName", "构件名称", 14, -1},
                                        {"Position", "位置", 14, -1},
                                        {"Handle", "句柄", 10, -1},
                                        {"BanName", "零件名称", 12, -1},
                                        {"Spec", "规格", 14, -1},
                                        {"Material", "材质", 8, -1},
                                        {"GJSpec", "构件规格", 10, -1},
                                        {"Length", "长度(mm)", 10, 1},
                                        {"Weight", "重量(kg)", 12, 3},
                                        {"Area", "面积(m2)", 10, 3},
                                        {"Beizhu", "备注", 10, -1}}};
    // The component columns without MainCom and Weight. FillMaterialDetail fills both bills, so a
    // field renamed in one layout has to be renamed in the other and in that routine.
    static const BillLayout plates{"板材料明细表",
                                   {{"Number", "编号", 8, -1},
                                    {"PNumber", "构件号", 7, -1},
                                    {"Floor", "楼层", 8, -1},
                                    {"Detail", "构件小类", 12, -1},
                                    {"AttrName", "构件名称", 14, -1},
                                    {"Position", "位置", 14, -1},
                                    {"Handle", "句柄", 10, -1},
                                    {"BanName", "板名称", 12, -1},
                                    {"Spec", "规格", 14, -1},
                                    {"Material", "材质", 8, -1},
                                    {"GJSpec", "构件规格", 10, -1},
                                    {"Length", "长度(mm)", 10, 1},
                                    {"Area", "面积(m2)", 10, 3},
                                    {"Beizhu", "备注", 10, -1}}};
    static const BillLayout steel{"钢材分类汇总表",
                                  {{"Name", "名称", 14, -1},
                                   {"Spec", "规格", 16, -1},
                                   {"Material", "材质", 8, -1},
                                   {"Unit", "单位", 6, -1},
                                   {"Quantity", "数量", 14, 3}}};
    // Every column here is text (-1), Quantity too, whereas the steel summary's Quantity is a
    // number with 3 decimals.
    static const BillLayout bolts{"螺栓螺帽统计表",
                                  {{"Floor", "楼层", 8, -1},
                                   {"MainCom", "构件大类", 10, -1},
                                   {"Detail", "构件小类", 12, -1},
                                   {"AttrName", "构件名称", 14, -1},
                                   {"Position", "位置", 14, -1},
                                   {"Diameter", "直径", 8, -1},
                                   {"Length", "长度", 8, -1},
                                   {"Type", "类型", 18, -1},
                                   {"Rank", "等级", 8, -1},
                                   {"Material", "材质", 8, -1},
                                   {"Unit", "单位", 6, -1},
                                   {"Quantity", "数量", 8, -1}}};
    switch (kind) {
        case BillKind::QuantitySummary: return quantities;
        case BillKind::ComponentMaterial: return components;
        case BillKind::PlateMaterial: return plates;
        case BillKind::SteelSummary: return steel;
        // Leaves the switch for the return below, so that every path returns a layout; without a
        // default case, a compiler can warn about a kind added later and not handled.
        case BillKind::BoltStatistics: break;
    }
    return bolts;
}

// A name set twice keeps the last value. Starting or posting a record leaves the parameters alone.
void CBillTable::SetParameter(const CString& name, const CString& value) { parameters_[name.GetString()] = value; }

// Also drops the cells of a record that was begun and not posted.
void CBillTable::AppendRecord() { pending_.clear(); }

void CBillTable::SetText(const CString& field, const CString& value) {
    // Makes the cell on first use, so a field never set has no cell in the record at all.
    BillCell& cell = pending_[field.GetString()];
    cell.text = value;
    // The last setter decides how the cell is read, and the other value stays behind: SetNumber
    // with 12.5, then SetText with "-", leaves number at 12.5 but isNumber false. Readers must
    // test isNumber first.
    cell.isNumber = false;
}

void CBillTable::SetNumber(const CString& field, double value) {
    BillCell& cell = pending_[field.GetString()];
    cell.number = value;
    cell.isNumber = true;
}

void CBillTable::PostRecord() {
    // Stores a copy; the clearing after it keeps this record's cells from showing up in the next
    // one.
    posted_.push_back(pending_);
    pending_.clear();
}

// An unknown name gives an empty string, the same answer as a parameter set to empty.
CString CBillTable::Parameter(const CString& name) const {
    const auto found = parameters_.find(name.GetString());
    return found == parameters_.end() ? CString() : found->second;
}

// Each kind reads just one of the four lists, and merging reaches only the quantity and the two
// material bills. Nothing is emptied first, and CBillTable has no way to drop posted records, so
// each bill needs a new table.
void FillBill(IBillReport& table, BillKind kind, const CString& title, const std::vector<CRecord_SWL*>& quantities,
              const std::vector<CRecord_GJCL*>& materials, const std::vector<CRecord_GCHZ*>& steel,
              const std::vector<CRecord_LSLM*>& bolts, bool merging) {
    switch (kind) {
        case BillKind::QuantitySummary: return FillQuantitySummary(table, title, quantities, merging);
        // Both material bills read the same list; the last argument tells the routine which of the
        // two to write.
        case BillKind::ComponentMaterial:
            return FillMaterialDetail(table, title, materials, merging, MaterialBill::Components);
        case BillKind::PlateMaterial: return FillMaterialDetail(table, title, materials, merging, MaterialBill::Plates);
        case BillKind::SteelSummary: return FillSteelSummary(table, title, steel);
        case BillKind::BoltStatistics: return FillBoltStatistics(table, title, bolts);
    }
}

}  // namespace memberbrowser::bills
