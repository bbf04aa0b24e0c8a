/*
 * Fills a grid with one page of a result set, turning stored codes into names on the way. ShowPage
 * picks the titles by page name, cuts the grid down to its header and hands each row of the
 * matching list to an Add method, which starts a row and writes its cells. Where a table gives
 * only its "other" name, a project setting may take its place, so m_strKindName and m_pResultSet
 * have to be set before ShowPage is called.
 */
#include "result_grid.h"

#include <cstdio>
#include <span>

#include "PvProfiles/SectionKinds.h"
#include "PvProjectStore/FloorData.h"
#include "QuantityRun/NumberText.h"
#include "SteelSystem.h"

IMPLEMENT_DYNAMIC(CResultGrid, CEnterGrid)

namespace quantityrun {

namespace {

constexpr const char* kItemPage = "计算项目";
constexpr const char* kBoltPage = "螺栓螺帽";
constexpr const char* kAnchorBolt = "锚栓";

// A title's index is its column, and the Add methods write their cells in the same order, so a
// title moved or added here needs the matching change there.
constexpr const char* kItemTitles[] = {"项目名称", "单位", "工程量", "计算公式"};
constexpr const char* kBoltTitles[] = {"序号", "直径", "长度(mm)", "类型", "等级", "材质", "数量", "备注"};
constexpr const char* kSteelTitles[] = {
    "序号 ",          "截面形式",       "截面规格", "材质",     "长度(mm)",     "单根重量(kg)", "单根重量公式",
    "单根表面积(m2)", "单根表面积公式", "数量(个)", "总重(kg)", "总表面积(m2)", "备注"};

CString Fixed3(double value) {
    CString text;
    text.Format("%.3f", value);
    return text;
}

CString Integer(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString ProjectMaterial(const CString& kind) {
    CString material;
    CIFloorData::GetGJCZInfo(kind, material);
    return material;
}

}  // namespace

CString GetSectionKindName(int code) { return GetSecTypeAttName(static_cast<secTypeAttdId>(code)); }
CString GetSteelGradeName(int code) { return SteelSystem::TextOf(SteelSystem::kMaterials, code); }
CString GetBoltGradeName(int code) { return SteelSystem::TextOf(SteelSystem::kBoltGrades, code); }
CString GetBoltTypeName(int code) { return SteelSystem::TextOf(SteelSystem::kBoltTypes, code); }

CString BoltDiameterText(double diameter) {
    CString text;
    text.Format("M%.0f", diameter);
    return text;
}

}  // namespace quantityrun

using namespace quantityrun;

void CResultGrid::ShowPage(const CString& page) {
    // The steel titles stand unless the page name equals one of the other two. The choice of rows
    // below falls back in the same way; if the two disagreed, cells would land under the wrong
    // titles.
    std::span<const char* const> titles = kSteelTitles;
    if (page == kItemPage) titles = kItemTitles;
    if (page == kBoltPage) titles = kBoltTitles;

    // Going down to one row drops the page shown before. The Add methods append, so without this
    // the pages would pile up.
    SetRowCount(1);
    SetColumnCount(static_cast<int>(titles.size()));
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    for (int col = 0; col < static_cast<int>(titles.size()); ++col) {
        SetItemText(0, col, titles[col]);
        SetItemFormat(0, col, DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK);
    }

    if (m_pResultSet != nullptr) {
        if (page == kItemPage) {
            for (const auto& row : m_pResultSet->ItemRows()) AddItemRow(*row);
        } else if (page == kBoltPage) {
            for (const auto& row : m_pResultSet->BoltRows()) AddBoltRow(*row);
        } else {
            for (const auto& row : m_pResultSet->SteelRows()) AddSteelRow(*row);
        }
    }
    AutoSize();
}

int CResultGrid::StartRow() {
    // The count is taken before the insert and includes the header, so the first row is labelled
    // 1.
    const int row = InsertRow(Integer(GetRowCount()));
    SetItemData(row, 0, row);
    return row;
}

int CResultGrid::AddItemRow(const CCalRowItem& item, int) {
    const int row = StartRow();
    // An item row shows no number: the name replaces the label StartRow gave column 0.
    SetItemText(row, 0, item.itemName);
    SetItemText(row, 1, item.unit);
    SetItemText(row, 2, Fixed3(item.value));
    SetItemText(row, 3, item.valueText);
    EnsureVisible(row, 0);
    return row;
}

int CResultGrid::AddSteelRow(const CCalRowSteel& steel, int) {
    const int row = StartRow();
    CString material = GetSteelGradeName(steel.steelCode);
    // The fallback name is compared as text, so a code outside the table also takes the material
    // the project sets for the checked kind.
    if (material == "OtherMat") material = ProjectMaterial(m_strKindName);
    const CString texts[] = {GetSectionKindName(steel.sectionKind),
                             steel.sizeText,
                             material,
                             steel.lengthText,
                             Fixed3(steel.unitWeight),
                             steel.weightFormula,
                             Fixed3(steel.unitArea),
                             steel.areaFormula,
                             Integer(steel.count),
                             Fixed3(steel.totalWeight),
                             Fixed3(steel.totalArea),
                             steel.matName};
    // Column 0 keeps the row number, so texts[0] goes to column 1 and the twelfth text to column
    // 12, the last of the thirteen titles.
    for (int col = 1; col <= static_cast<int>(std::size(texts)); ++col) SetItemText(row, col, texts[col - 1]);
    EnsureVisible(row, 0);
    return row;
}

int CResultGrid::AddBoltRow(const CCalRowBolt& bolt, int) {
    const int row = StartRow();
    double length = bolt.length;  // a copy: the row keeps its value
    const CString lengthText = FormatOneDecimal(length);

    CString projectType;
    CString projectGrade;
    CIFloorData::GetGJDJInfo(projectType, projectGrade);
    CString type = GetBoltTypeName(bolt.boltKind);
    // The type is settled first because grade and material depend on it: the project's type, put
    // in here, may itself be the anchor bolt.
    if (type == SteelSystem::TextOf(SteelSystem::kBoltTypes, SteelSystem::OtherType)) type = projectType;
    const bool anchor = type == kAnchorBolt;

    CString grade = GetBoltGradeName(bolt.boltGrade);
    // With both codes "other", an anchor bolt shows no grade and the project's anchor material,
    // while another bolt shows the project's grade and no material.
    if (bolt.boltGrade == SteelSystem::OtherGrade) grade = anchor ? CString() : projectGrade;
    CString material = GetSteelGradeName(bolt.steelCode);
    if (bolt.steelCode == SteelSystem::OtherMat) material = anchor ? ProjectMaterial(kAnchorBolt) : CString();

    const CString texts[] = {
        BoltDiameterText(bolt.diameter), lengthText, type, grade, material, Integer(bolt.count), bolt.matName};
    for (int col = 1; col <= static_cast<int>(std::size(texts)); ++col) SetItemText(row, col, texts[col - 1]);
    EnsureVisible(row, 0);
    return row;
}
