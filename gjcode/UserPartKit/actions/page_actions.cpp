/*
 * Finds a page action by its name and runs it on the page and the clicked control. CPartsActMng
 * owns one object per action, and RunAct hands it the data folder before the arguments. The first
 * argument is the control's value, which both actions read before the rest. Results go back
 * through the page and control interfaces.
 */
#include "page_actions.h"

#include "CalcRuleReader/NameValueList.h"
#include "mfc/app.h"
#include "sel_dlg4.h"

void CActSetIsCalPg::DoAct(CStringArray& args, IPartsCtrlCenter* page, ICustomParts*) {
    if (args.IsEmpty() || !page) return;
    const bool calculate = args[0] != "0";
    page->SetIsCal(calculate);
    for (INT_PTR i = 1; i < args.GetSize(); ++i) page->EnableCtrl(pv::rules::LeadingInteger(args[i]), calculate);
}

void CAct4SelDlg::DoAct(CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) {
    if (args.IsEmpty()) return;
    CSelDlg4 dialog(control ? control->GetParentWnd() : nullptr);
    dialog.m_selected = pv::rules::LeadingInteger(args[0]);
    args.RemoveAt(0);
    dialog.m_folder = m_folder;
    dialog.m_stride = kStride;
    // A count that is not a multiple of five leaves m_items empty. The dialog still opens, but
    // with no item to choose, and the range check after it ends the action.
    if (args.GetSize() % kStride != 0)
        AfxMessageBox("传入参数有误!");
    else
        dialog.m_items.Copy(args);
    if (dialog.DoModal() != IDOK) return;
    // Confirmed with Enter, the selection may name no type at all: the page stays.
    const int chosen = dialog.m_selected;
    if (chosen < 0 || chosen >= dialog.ItemCount()) return;
    // For type 1 the texts start at 5: the bitmap is at 6, the control id at 7, the value at 8 and
    // the rule at 9.
    const INT_PTR first = static_cast<INT_PTR>(chosen) * kStride;
    CString value;
    value.Format("%d", chosen);
    if (control) control->SetValue(value);
    if (!page) return;
    page->SetCalRule(dialog.m_items[first + 4]);
    const int target = pv::rules::LeadingInteger(dialog.m_items[first + 2]);
    page->SetCtrlValue(target, dialog.m_items[first + 3]);
    page->RefreshCtrl(target);
}

CPartsActMng::CPartsActMng() {
    m_actions.push_back(std::make_unique<CAct4SelDlg>());
    m_actions.push_back(std::make_unique<CActSetIsCalPg>());
}

void CPartsActMng::RunAct(const CString& name, CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) {
    for (const auto& action : m_actions) {
        if (action->GetActName() != name) continue;
        // Set on each run, so a folder given to the manager after construction still reaches the
        // action.
        action->SetActFolder(m_folder);
        action->DoAct(args, page, control);
        return;
    }
}
