/*
 * Makes the page as a child window; the creating flag spans both the creation and the handing back
 * of the focus, so focus handlers can tell those moves apart.
 */
#include "panel_page.h"

#include "panel_member.h"

CMemberPanelPage::CMemberPanelPage(const pv::mfc::DialogTemplate& pageTemplate, CWnd* parent)
    : CDialog(pageTemplate.id, parent), template_(pageTemplate) {}

BOOL CMemberPanelPage::CreatePage(CWnd* parent) {
    const pvhub::FlagScope creating(creating_);
    m_pParentWnd = parent;
    if (!CreateFromTemplate(template_, parent, WS_CHILD)) return FALSE;
    if (parent != nullptr) parent->SetFocus();
    return TRUE;
}

CComboBox* CMemberPanelPage::Box(UINT id) const { return static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id))); }
