/*
 * A static object registers the preview's dialog template, and OnInitDialog fills the dialog with
 * a slide view of one cell. The caller sets the slide path before DoModal, because the file is
 * read during initialisation. PlaceSlideView is shared with the 3D chooser.
 */
#include "preview_dialog.h"

namespace {

using pv::mfc::ControlKind;

const pv::mfc::DialogTemplate kPreview{CEquipPreviewDlg::kTemplateId,
                                       "当前提取图形",
                                       0,
                                       0,
                                       242,
                                       149,
                                       {
                                           {IDOK, ControlKind::DefPushButton, "确定", 177, 23, 50, 14},
                                           {IDCANCEL, ControlKind::PushButton, "取消", 178, 49, 50, 14},
                                           {CEquipPreviewDlg::kPlaceHolderId, ControlKind::Static, "", 7, 15, 156, 118},
                                       }};
const pv::mfc::DialogTemplateRegistration kPreviewRegistration(kPreview);

}  // namespace

void PlaceSlideView(CWnd& dialog, UINT placeHolderId, CSldStatic& view, UINT viewId) {
    CRect place;
    if (CWnd* holder = dialog.GetDlgItem(placeHolderId)) {
        // GetWindowRect gives screen coordinates, but a child window is created in its parent's
        // client coordinates, hence the conversion.
        holder->GetWindowRect(&place);
        dialog.ScreenToClient(&place);
    }
    place.DeflateRect(2, 2);
    view.Create("", WS_CHILD | WS_VISIBLE, place, &dialog, viewId);
    view.ShowWindow(SW_SHOW);
}

BOOL CEquipPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    PlaceSlideView(*this, kPlaceHolderId, m_SldView, kViewId);
    // One row and one column let the single slide fill the view.
    m_SldView.SetRowCol(1, 1);
    m_SldView.SetHighLight(false);
    // Shown whether or not it reads: an unreadable slide leaves the view blank.
    auto* slide = new CSldFileData;
    slide->ReadSldFile(m_strSldFile);
    // The slide is handed to the view as a raw pointer and is not freed here.
    m_SldView.SetSldDoc(slide);
    return TRUE;
}
