#include "rename_dialog.h"

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/SteelData.h"
#include "acdb/open_object.h"
#include "aced/place_check.h"
#include "mfc/data_exchange.h"
#include "name_tree_dialog.h"

BEGIN_MESSAGE_MAP(CAttNameChangeDlg, CDialog)
ON_NOTIFY(NM_DBLCLK, pvfinder::kNameTree, OnDblclkTree)
END_MESSAGE_MAP()

CAttNameChangeDlg::CAttNameChangeDlg(CWnd* parent) : CDialog(pvfinder::kNameTreeDialog, parent) {}

void CAttNameChangeDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, pvfinder::kNameTree, m_tree);
}

BOOL CAttNameChangeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const int first = m_folder.Find('\\');
    if (first < 0) return FALSE;
    const HTREEITEM root = m_tree.InsertItem(m_folder.Mid(first + 1));
    CStringArray kinds;
    CIAttData::GetSubNodeNames(m_folder, kinds);
    for (int k = 0; k < kinds.GetSize(); ++k) {
        const HTREEITEM kindItem = m_tree.InsertItem(kinds[k], root);
        CStringArray names;
        CIAttData::GetSubNodeNames(m_folder + "\\" + kinds[k], names);
        for (int n = 0; n < names.GetSize(); ++n) m_tree.InsertItem(names[n], kindItem);
        m_tree.Expand(kindItem, TVE_EXPAND);
    }
    m_tree.Expand(root, TVE_EXPAND);
    return TRUE;
}

bool CAttNameChangeDlg::Apply() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr) return false;
    const HTREEITEM kind = m_tree.GetParentItem(item);
    if (kind == nullptr || m_tree.GetParentItem(kind) == nullptr) return false;
    const CString name = m_folder + "\\" + m_tree.GetItemText(kind) + "\\" + m_tree.GetItemText(item);
    for (int i = 0; i < m_ids.length(); ++i) {
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, m_ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        // A name refused (its section missing, or not one the member's arc can be swept
        // with) leaves the member whole as it was: name, kind and layer.
        if (steel->SetAttName(name) == 0) {
            steel->cancel();
            continue;
        }
        steel->SetKind(CInterItem::GetKindFromAttName(name));
        steel->setLayer(CPVLayerFun::GetLayerByObjName(name, CString(), true, 0), true);
        steel->SetAlongAtt(false);
        steel->UpdateOther();
        // Renamed onto an equal member (the same kind and component on its path) it would
        // be billed twice: the place check refuses it, says so, and it stays as it was.
        if (aced::checkPlace(steel) != Acad::eOk) {
            steel->cancel();
            continue;
        }
        steel->close();
    }
    return true;
}

void CAttNameChangeDlg::OnOK() {
    if (Apply()) EndDialog(IDOK);
}

void CAttNameChangeDlg::OnDblclkTree(NMHDR*, LRESULT* result) {
    if (Apply()) EndDialog(IDOK);
    *result = 0;
}
