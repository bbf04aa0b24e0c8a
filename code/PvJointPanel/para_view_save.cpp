// Checking a committed cell and storing it into its node variable, and what the
// grid does on each cell event.
#include <cstring>

#include "CellKit/Cells.h"
#include "PvDetailData/EquipmentData.h"
#include "PvAttribStore/InterItem.h"
#include "PvJointPanel/ParaView.h"
#include "PvJointPanel/ParamText.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "mfc/app.h"
#include "para_tables.h"

namespace {

using namespace pv::jointpanel;

// Under a project default rule, black marks a cell showing the project's text and red one with a
// choice of its own.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Returns the first variable with exactly this name, or null if the item has none.
CVarDesc* FindVariable(const CVarItemDesc& item, const CString& name) {
    AcArray<CVarDesc*> variables;
    item.GetVarDescArray(variables);
    for (CVarDesc* variable : variables)
        if (variable->GetName() == name) return variable;
    return nullptr;
}

// Such a cell can hold only entries of its list, so its text needs no format check.
bool IsDropDownWithoutTyping(const CCellBase& cell) {
    return dynamic_cast<const CComboCell*>(&cell) && !cell.TakesTyping();
}

// The cell shows the variable's stored value again.
void RollBack(CCellBase& cell, const CVarDesc& variable) {
    const CString shown = variable.GetShowValue();
    const CString real = variable.GetRealValue();
    if (const auto* combo = dynamic_cast<const CComboCell*>(&cell)) {
        const CComboData& data = combo->GetComboData();
        // A combo cell gets the list entry that matches both stored texts. If the list has no such
        // entry, the two texts are joined, so the stored value is still shown.
        const auto entry = data.Find(shown, real);
        cell.SetContent(entry ? data.GetEntries()[static_cast<size_t>(*entry)]
                              : pv::cells::JoinShowReal({shown, real}));
    } else {
        cell.SetContent(real);
    }
}

}  // namespace

// True means the text may be stored. On a refusal the cell is restored before the message box
// opens, because the box runs its own message loop and the grid can be repainted meanwhile.
bool PvParaView::CheckAndRollBack(CCellBase* cell, CVarDesc* variable) {
    if (!cell || !variable) return false;
    if (IsDropDownWithoutTyping(*cell)) return true;
    CString message;
    if (CheckParamText(cell->GetShowText(), variable->GetFormatType(), message)) return true;
    RollBack(*cell, *variable);
    AfxMessageBox(message);
    return false;
}

// The flag is cleared before any return, so the caller never reads an old value; only the part tab
// path can set it.
bool PvParaView::Save(CCellBase* cell, bool& changed) {
    changed = false;
    if (!cell) return false;
    return IsPartTab() ? SavePartCell(cell, changed) : SaveRowVariable(cell);
}

// Here the rows are the variables of the first item, so the row index picks the variable by its
// place in the item's list. The key check then confirms that the cell and the variable belong
// together.
bool PvParaView::SaveRowVariable(CCellBase* cell) {
    // The type tab shows the library node type, which is no variable of the item.
    if (IsTypeTab()) return false;
    CVarItemDesc* item = GetVarItemAt(0);
    if (!item) return false;
    AcArray<CVarDesc*> variables;
    item->GetVarDescArray(variables);
    const int row = GetRowIndex(cell);
    if (row < 0 || row >= variables.length()) return false;
    CVarDesc* variable = variables[row];
    if (!CheckAndRollBack(cell, variable)) return false;
    // A cell keyed for another variable stores nothing, and says so.
    if (cell->GetKey() != variable->GetName()) return false;
    // Content holds a shown and a real text in one string; they are split and stored separately.
    const pv::cells::ShowReal parts = pv::cells::SplitShowReal(cell->GetContent());
    variable->SetRealValue(parts.real);
    variable->SetShowValue(parts.show);
    return true;
}

// Only the "Num" variable of a predefined plate or bolt item is limited; everything else passes.
// With a limit of 4, "4" is accepted, while "5" brings up the message and puts the stored real
// value back into the cell.
bool PvParaView::WithinCountLimit(CCellBase* cell, CVarItemDesc* item, CVarDesc* variable) {
    if (!item->IsPredefined() || variable->GetName() != "Num") return true;
    const CString type = item->GetStrType();
    const bool plate = type == "plate";
    if (!plate && type != "bolt") return true;
    SectInfoStruct info;
    CInterItem::GetSectInfo(m_strAttName, info);
    CString indexPath = info.value;
    // The section value separates its levels by "$" and the lookup takes a path, so "a$b" becomes
    // "a\b".
    indexPath.Replace("$", "\\");
    // Stays 0 if the lookup sets nothing, and then any count above 0 is refused.
    int limit = 0;
    if (plate)
        CIEquipmentData::GetPlateVarItemNum(indexPath, item->GetName(), limit);
    else
        CIEquipmentData::GetBoltVarItemNum(indexPath, item->GetName(), limit);
    if (atoi(cell->GetShowText()) <= limit) return true;
    CString message;
    message.Format(plate ? "板的数目不能多于%d" : "锚栓的数目不能多于%d", limit);
    AfxMessageBox(message);
    cell->SetContent(variable->GetRealValue());
    return false;
}

// Changes only the cell, never the variable. If the real value equals the rule's otherChoice, the
// cell shows the project's text but keeps that real value behind it, so a later save still reads
// the same choice.
void PvParaView::ApplyProjectDefault(CCellBase* cell, const CString& name, const CString& real) {
    const ProjectDefaultRule* rule = FindProjectDefaultRule(name);
    if (!rule) return;
    if (real == rule->otherChoice) {
        cell->SetContent(pv::cells::JoinShowReal({ProjectDefaultText(*rule, m_strTabName, m_strAttName), real}));
        cell->SetTextColor(kBlack);
    } else {
        cell->SetTextColor(kRed);
    }
}

// The row gives the item and the cell's key gives the variable. Format and count limit are checked
// before anything is written, so a refused cell leaves the variable as it was.
bool PvParaView::SavePartCell(CCellBase* cell, bool& changed) {
    CVarItemDesc* item = GetVarItemAt(GetRowIndex(cell));
    if (!item) return false;
    CVarDesc* variable = FindVariable(*item, cell->GetKey());
    // A cell of no variable of its row stores nothing, and says so.
    if (!variable) return false;
    if (!CheckAndRollBack(cell, variable)) return false;
    if (!WithinCountLimit(cell, item, variable)) return false;
    // Must come before ApplyProjectDefault, which may replace the shown text in the cell.
    const pv::cells::ShowReal parts = pv::cells::SplitShowReal(cell->GetContent());
    ApplyProjectDefault(cell, variable->GetName(), parts.real);
    // The variable keeps the entry's own text where the cell shows the project's.
    variable->SetRealValue(parts.real);
    variable->SetShowValue(parts.show);

    // A new "Sect" also updates the shown text of "SectType", if the item has that variable and
    // the chosen text is among the listed values. Only then is changed set; the real value of
    // "SectType" is not touched.
    if (variable->GetName() == "Sect") {
        CStringArray values;
        variable->GetValueList(values);
        CVarDesc* sectType = FindVariable(*item, "SectType");
        for (INT_PTR at = 0; sectType && at < values.GetSize(); ++at) {
            const CString shown = pv::cells::SplitShowReal(values[at]).show;
            if (shown == parts.show) {
                sectType->SetShowValue(shown);
                changed = true;
                break;
            }
        }
    }
    return true;
}

// Works on the grid that owns the cell and ignores cells without an owner.
void PvParaView::UpdateContent(CCellBase* cell, int event) {
    auto* grid = cell ? static_cast<PvParaView*>(cell->GetCellOwner()) : nullptr;
    if (!grid) return;
    switch (event) {
        case kCellCommitted: {
            bool changed = false;
            // The callback runs only after a successful save and reads the content again, so it
            // receives the project's text where Save put that into the cell.
            if (grid->Save(cell, changed) && grid->m_pFuncUpdate)
                grid->m_pFuncUpdate(cell->GetKey(), cell->GetContent());
            break;
        }
        // The focus callback gets the item's name on a part tab. On the position tab, with exactly
        // one item, it gets the name of the row's variable. In other cases item stays null and
        // nobody is told.
        case kCellFocused: {
            const int row = grid->GetRowIndex(cell);
            CVarItemDesc* item = nullptr;
            CString subject;
            if (grid->IsPartTab()) {
                item = grid->GetVarItemAt(row);
                if (item) subject = item->GetName();
            } else if (grid->m_strTabName == kPositionTab && grid->GetVarItemLength() == 1) {
                item = grid->GetVarItemAt(0);
                AcArray<CVarDesc*> variables;
                item->GetVarDescArray(variables);
                if (row >= 0 && row < variables.length())
                    subject = variables[row]->GetName();
                else
                    item = nullptr;
            }
            if (!item) break;
            if (grid->m_pFuncFocus) grid->m_pFuncFocus(subject);
            // The parent learns through the choice of message whether the focused item is
            // predefined or the user's own.
            if (CWnd* parent = grid->GetParent())
                parent->SendMessage(item->IsPredefined() ? kMsgFocusPredefined : kMsgFocusUserDefined, 10, 0);
            break;
        }
        case kCellLeft:
            // An empty subject tells the listener that no cell has the focus any more.
            if (grid->m_pFuncFocus) grid->m_pFuncFocus(CString());
            break;
        case kCellClicked: grid->GetRowIndex(cell); break;
        default: break;
    }
}
