// The grid's window, its tabs and the cells each tab builds.
#include "PvJointPanel/ParaView.h"

#include <algorithm>

#include "CellKit/Cells.h"
#include "PvAttribStore/InterItem.h"
#include "PvAttribStore/KindNames.h"
#include "PvDetailData/EquipmentData.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvProfiles/SectionKinds.h"
#include "mfc/app.h"
#include "para_tables.h"

namespace {

using namespace pv::jointpanel;

// Control identifiers of the grids of the process.
UINT g_nextControlId = 1;

// Styles the class library has no names for; a window keeps them like any other.
constexpr DWORD kListOwnerDrawFixed = 0x0400u;  // LVS_OWNERDRAWFIXED
constexpr DWORD kSunkenClientEdge = 0x0200u;  // WS_EX_CLIENTEDGE

constexpr COLORREF kUserItemColour = RGB(255, 255, 0);
constexpr COLORREF kFlaggedTextColour = RGB(255, 0, 0);
constexpr const char* kLibraryRoot = "设备图库\\钢结构\\";

// Background list items under (rowCount) rows of cells.
int ListItemsFor(int rowCount) { return (rowCount * PvParaView::kRowPitch + 13) / 14; }

// A first-row rectangle moved down to a row.
CRect AtRow(CRect rect, int row) {
    rect.OffsetRect(0, row * PvParaView::kRowPitch);
    return rect;
}

// Returns the first variable whose name matches exactly, or null; callers must allow for the null.
CVarDesc* FindVariable(const AcArray<CVarDesc*>& variables, const CString& name) {
    for (CVarDesc* variable : variables)
        if (variable->GetName() == name) return variable;
    return nullptr;
}

// Puts the separator before each name but the first, so one code gives a bare name and an empty
// array an empty text.
CString JoinNames(const AcArray<int>& codes, CString (*name)(int)) {
    CString text;
    for (int at = 0; at < codes.length(); ++at) {
        if (at) text += "，";
        text += name(codes[at]);
    }
    return text;
}

CString SectionKindName(int code) { return GetSecTypeAttName(static_cast<secTypeAttdId>(code)); }

// The library node type's index path, from the item's section record ("1$1$1$2").
CString LibraryIndexPath(const CString& attName) {
    SectInfoStruct info;
    if (!CInterItem::GetSectInfo(attName, info)) return CString();
    CString path = info.value;
    // The record separates the levels with "$", the library lookups take backslashes: "1$1$1$2"
    // becomes "1\1\1\2".
    path.Replace("$", "\\");
    return path;
}

}  // namespace

IMPLEMENT_DYNCREATE(PvParaView, CListCtrl)

PvParaView::PvParaView() : m_strTabName("板") {}

// The cells go first because they were built with m_pTip, which must outlive them.
PvParaView::~PvParaView() {
    Release();
    delete m_pTip;
}

BOOL PvParaView::Create(const CRect& rect, CWnd* parent, int /*unused*/) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_EDITLABELS | kListOwnerDrawFixed;
    // The counter moves on with each attempt, so grids of one process do not share an identifier.
    if (!CListCtrl::Create(style, rect, parent, g_nextControlId++)) return FALSE;
    ModifyStyleEx(0, kSunkenClientEdge);
    InsertItem(0, "");
    if (!m_pTip) m_pTip = new CCellTip;
    m_varItems.removeAll();
    return TRUE;
}

// Gives null for an index out of range, so asking for item 0 of an empty tab is allowed.
CVarItemDesc* PvParaView::GetVarItemAt(int index) const {
    return index >= 0 && index < m_varItems.length() ? m_varItems[index] : nullptr;
}

bool PvParaView::IsPartTab() const { return !PartKindOfTab(m_strTabName).IsEmpty(); }

bool PvParaView::IsTypeTab() const { return m_strTabName == kTypeTab; }

// Replaces all columns by those of the tab and sets m_nColCount, which the width division below
// needs above zero. A window 606 wide with six columns gives 606 / 6 - 1 = 100 for each.
void PvParaView::CreateColumn(const CString& tab) {
    while (GetColumnCount() > 0) DeleteColumn(0);
    const std::vector<const char*> columns = ColumnsOfTab(tab);
    m_nColCount = static_cast<int>(columns.size());
    CRect window;
    GetWindowRect(&window);
    const int width = window.Width() / m_nColCount - 1;
    for (int at = 0; at < m_nColCount; ++at) InsertColumn(at, columns[static_cast<size_t>(at)], LVCFMT_CENTER, width);
}

// Switches the grid to another tab of an attribute item. The old cells are released first, then
// items, columns and row count are set, since the list items and the new cells are built from
// them.
void PvParaView::SetTabName(const CString& tab, const CString& attName) {
    Release();
    m_strTabName = tab;
    m_strAttName = attName;
    if (!attName.IsEmpty()) {
        // The store hands over the items of all tabs; only those whose shown name equals the tab
        // are kept. An empty attribute name leaves the tab without items.
        AcArray<CVarItemDesc*> all;
        CInterItem::GetVarItemDescArray(attName, all);
        for (CVarItemDesc* item : all)
            if (item->GetShowName() == tab) m_varItems.append(item);
    }
    CreateColumn(tab);
    DeleteAllItems();
    if (IsTypeTab()) {
        m_nRowCount = 1;
    } else if (IsPartTab()) {
        m_nRowCount = m_varItems.length();
    } else {
        // Other tabs show one variable per row, taken from the first matching item alone.
        AcArray<CVarDesc*> variables;
        if (CVarItemDesc* first = GetVarItemAt(0)) first->GetVarDescArray(variables);
        m_nRowCount = variables.length();
    }
    ResetListItems();
    // A new tab starts at its top.
    m_nFirstVisibleRow = 0;
    if (IsTypeTab())
        BuildTypeRows();
    else
        BuildVariableRows();
    CRect client;
    GetClientRect(&client);
    SetScrollStruc(client.Width(), client.Height());
    SetScrollPosition(0);
    Invalidate();
}

void PvParaView::ResetListItems() {
    // ListItemsFor rounds up to whole background items of 14: with a row pitch of 20, three rows
    // need (60 + 13) / 14 = 5. The loops below then add or remove only the difference.
    const int wanted = ListItemsFor(m_nRowCount);
    while (GetItemCount() > wanted) DeleteItem(GetItemCount() - 1);
    while (GetItemCount() < wanted) InsertItem(GetItemCount(), "");
}

void PvParaView::MakeFrameScroll() { ResetListItems(); }

// Fills the type tab: the node's library name in row 0, then one row for each member of the
// library node type.
void PvParaView::BuildTypeRows() {
    std::vector<CRect> rects;
    GetFirstRowRectVec(rects);
    const CCellFactory factory(this, this, &PvParaView::UpdateContent, m_pTip);
    const auto addRow = [&](int row, const CString& label, const CString& key, const CString& value) {
        CCellBase* name = factory.NewNameCell(AtRow(rects[0], row), label);
        CCellBase* cell = factory.NewTextCell(AtRow(rects[1], row), key, value);
        m_valueCells.push_back(name);
        m_valueCells.push_back(cell);
        m_nameCells.push_back(name);
    };
    const CString indexPath = LibraryIndexPath(m_strAttName);
    CString namePath = CIEquipmentData::GetNamePath(indexPath);
    // Drops the part of the path that is the same for the whole library, so "设备图库\钢结构\框架节点\JD-1"
    // is shown as "框架节点\JD-1".
    namePath.Replace(kLibraryRoot, "");
    addRow(0, "节点名称", "NodeType", namePath);

    // Without an index path, or without a library type for it, the tab keeps just its name row.
    CNodeTypeDesc* nodeType = indexPath.IsEmpty() ? nullptr : CIEquipmentData::GetLibNodeTypeDesc(indexPath, false);
    if (!nodeType) return;
    AcArray<CNodeMemberDesc*> members;
    nodeType->GetMemberDescArray(members);
    for (int at = 0; at < members.length(); ++at) {
        const CNodeMemberDesc& member = *members[at];
        CString section = member.GetSectDesc();
        // A member without a section description shows the kinds of section it accepts instead.
        if (section.IsEmpty()) section = JoinNames(member.GetSecTypeArray(), SectionKindName);
        addRow(at + 1, JoinNames(member.GetKindArray(), Object::KindName), "MemSect", section);
    }
}

// A part tab turns each item into a row with its variables as columns; any other tab turns each
// variable of its first item into a row of name and value.
void PvParaView::BuildVariableRows() {
    if (IsPartTab()) {
        for (int row = 0; row < m_varItems.length(); ++row) BuildRowCells(m_varItems[row], row);
        return;
    }
    CVarItemDesc* item = GetVarItemAt(0);
    if (!item) return;
    std::vector<CRect> rects;
    GetFirstRowRectVec(rects);
    const CCellFactory factory(this, this, &PvParaView::UpdateContent, m_pTip);
    AcArray<CVarDesc*> variables;
    item->GetVarDescArray(variables);
    for (int row = 0; row < variables.length(); ++row) {
        m_nameCells.push_back(factory.NewNameCell(AtRow(rects[0], row), variables[row]->GetShowName()));
        // A variable without a cell keeps its row: the rows are counted by this list.
        m_valueCells.push_back(NewVariableCell(item, variables[row], AtRow(rects[1], row)));
    }
}

void PvParaView::BuildRowCells(CVarItemDesc* item, int row) {
    std::vector<CRect> rects;
    GetFirstRowRectVec(rects);
    AcArray<CVarDesc*> variables;
    item->GetVarDescArray(variables);
    // Exactly one entry per column, so that a row is found by dividing a cell's place.
    for (int column = 0; column < ColumnCount(); ++column) {
        // Variables are matched to columns by position, not by name. An item with four variables
        // on a tab of six columns leaves two null entries, and variables beyond the last column
        // are not shown.
        CVarDesc* variable = column < variables.length() ? variables[column] : nullptr;
        const CRect rect = AtRow(rects[static_cast<size_t>(column)], row);
        m_valueCells.push_back(variable ? NewVariableCell(item, variable, rect) : nullptr);
    }
}

// Works out the text to show first, then picks the cell by the variable's kind, name and value
// list. May return null, which callers store as a placeholder.
CCellBase* PvParaView::NewVariableCell(CVarItemDesc* item, CVarDesc* variable, const CRect& rect) {
    const CCellFactory factory(this, this, &PvParaView::UpdateContent, m_pTip);
    const CString name = variable->GetName();
    const CString real = variable->GetRealValue();
    CString shown = variable->GetShowValue();

    bool flagged = false;
    if (const ProjectDefaultRule* rule = FindProjectDefaultRule(name)) {
        // The project's text replaces the variable's own only if name, shown name, real value and
        // tab all fit the rule. "BoltGrade" with real value "9" on the bolt tab shows the
        // project's grade; with another value it keeps its own text and is flagged.
        const bool applies = variable->GetShowName() == rule->shownName && real == rule->otherChoice &&
                             (!rule->boltTabOnly || m_strTabName == kBoltTab);
        if (applies)
            shown = ProjectDefaultText(*rule, m_strTabName, m_strAttName);
        else
            flagged = true;
    }

    CStringArray values;
    const bool hasList = variable->GetValueList(values);
    std::vector<CString> entries(values.GetData(), values.GetData() + values.GetSize());
    // Joined after the replacement above, so the cell can show the project's setting while the
    // real value stays the variable's own.
    const CString content = pv::cells::JoinShowReal({shown, real});
    CCellBase* cell = nullptr;
    // This test must come before the general list test: a "Sect" with a value list needs the size
    // drop-down, and would otherwise get the plain one.
    if (variable->GetType() == CVarDesc::kSectionKind || name == "Sect" || name == "SectType") {
        if (name == "Sect" && hasList) {
            cell = factory.NewComboCell(rect, name, CComboData(CComboData::kSize, entries), content);
        } else {
            AcArray<CVarDesc*> siblings;
            item->GetVarDescArray(siblings);
            const CVarDesc* sectType = FindVariable(siblings, "SectType");
            const CVarDesc* sect = FindVariable(siblings, "Sect");
            // The three places are fixed: shown section type, shown section, real section type. A
            // missing sibling leaves an empty text so that the others do not shift.
            std::vector<CString> section = {sectType ? sectType->GetShowValue() : CString(),
                                            sect ? sect->GetShowValue() : CString(),
                                            sectType ? sectType->GetRealValue() : CString()};
            // Each section cell of the grid receives the same m_secUpdateData by address, so that
            // data is shared between them.
            cell =
                factory.NewComboCell(rect, name, CComboData(CComboData::kSection, section, &m_secUpdateData), content);
        }
    } else if (variable->GetType() == CVarDesc::kListKind || hasList) {
        cell = factory.NewComboCell(rect, name, CComboData(CComboData::kList, entries), content);
    } else if (item->IsPredefined() && item->GetStrType() == "boltgroup" && name == "Len") {
        // The length of a predefined bolt group without a value list offers the single choice of
        // automatic calculation.
        cell = factory.NewComboCell(rect, name, CComboData(CComboData::kList, {"自动计算$自动计算"}), content);
    } else if (variable->GetType() == CVarDesc::kNoKind) {
        // A plain cell takes the shown text alone, not the joined pair the drop-downs take.
        cell = factory.NewTextCell(rect, name, shown);
    } else {
        AfxMessageBox("变量类型错误");
        return nullptr;
    }
    if (!cell) return nullptr;
    // Rows the user added stand out by their background; values that depart from the project's
    // default stand out by their text, so one cell can have both.
    if (!item->IsPredefined()) cell->SetCellColor(kUserItemColour);
    if (flagged) cell->SetTextColor(kFlaggedTextColour);
    return cell;
}

// Accepts null because m_valueCells holds null placeholders. The window is destroyed while the
// object still exists, then the object is freed.
void PvParaView::DeleteCell(CCellBase* cell) {
    if (!cell) return;
    cell->DestroyWindow();
    delete cell;
}

void PvParaView::Release() {
    // A label cell of the type tab stands in both lists: delete it once.
    for (CCellBase* cell : m_nameCells)
        if (std::find(m_valueCells.begin(), m_valueCells.end(), cell) == m_valueCells.end()) DeleteCell(cell);
    for (CCellBase* cell : m_valueCells) DeleteCell(cell);
    // Emptied at once, since the pointers above are now dead and SetTabName fills the same lists
    // again. The items are only forgotten here, not deleted.
    m_nameCells.clear();
    m_valueCells.clear();
    m_varItems.removeAll();
}

// Finds a cell's row from its place in m_valueCells, or -1 if it is not there. It also stores the
// answer, even -1, as the current row, so asking changes the grid's state.
int PvParaView::GetRowIndex(CCellBase* cell) {
    const auto found = std::find(m_valueCells.begin(), m_valueCells.end(), cell);
    int row = -1;
    // The null test matters: a null argument would otherwise match the first placeholder and yield
    // a row.
    if (cell && found != m_valueCells.end()) {
        row = static_cast<int>(found - m_valueCells.begin());
        // Part tabs hold one entry per column, placeholders included: with nine columns, place 20
        // is row 20 / 9 = 2.
        if (IsPartTab()) row /= ColumnCount();
    }
    m_nCurRow = row;
    return row;
}
