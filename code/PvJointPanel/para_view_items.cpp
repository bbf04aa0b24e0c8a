// Adding and deleting the user's own variable items of a part tab.
#include "CellKit/Cells.h"
#include "PvAttribStore/AttData.h"
#include "PvAttribStore/AttDataNodes.h"
#include "PvAttribStore/InterItem.h"
#include "PvJointPanel/ParaView.h"
#include "PvJointSchema/VarItemDesc.h"
#include "para_tables.h"

using pv::jointpanel::PartKindOfTab;

void PvParaView::AddItemDefByUser(const CString& tab, const CString& attName) {
    const CString kind = PartKindOfTab(tab);
    if (attName.IsEmpty() || kind.IsEmpty()) return;
    // Without a new item there is no new row: the last row would be shown twice.
    if (!CIAttData::AddJDItemDefByUser(kind, attName)) return;
    AddNewLine(tab, attName);
    ChgCellPosition();
}

void PvParaView::AddNewLine(const CString& /*tab*/, const CString& attName) {
    if (attName.IsEmpty()) return;
    AcArray<CVarItemDesc*> items;
    CInterItem::GetVarItemDescArray(attName, items);
    if (items.isEmpty()) return;
    m_varItems.append(items.last());
    ++m_nRowCount;
    ResetListItems();
    BuildRowCells(items.last(), m_nRowCount - 1);
}

void PvParaView::DeleteItemDefByUser(const CString& tab, const CString& attName) {
    if (attName.IsEmpty()) return;
    CAttDataItem* dataItem = CInterItem::GetDataItem(attName);
    if (!dataItem) return;
    // The current row names a row item only on a part tab; elsewhere the rows are
    // the variables of one item, and nothing is deleted.
    if (!IsPartTab() || m_nCurRow < 0 || m_nCurRow >= m_varItems.length()) return;

    // The row's own item: once a predefined row has left the grid, counting the
    // data's items of the tab would name another item than the one on screen.
    CVarItemDesc* item = m_varItems[m_nCurRow];
    if (!item->IsPredefined() && item->GetShowName() == tab && item->GetParent() == dataItem)
        dataItem->Remove(item, true);

    DeleteRow(m_nCurRow);
    ChgCellPosition();
}

void PvParaView::DeleteRow(int row) {
    const auto first = m_valueCells.begin() + static_cast<std::ptrdiff_t>(row * ColumnCount());
    const auto last = first + ColumnCount();
    for (auto at = first; at != last; ++at) DeleteCell(*at);
    m_valueCells.erase(first, last);
    m_varItems.removeAt(row);
    --m_nRowCount;
    ResetListItems();
}
