/*
 * Other modules open the gallery dialogs here without handling the dialog classes themselves. The
 * manager entry points differ just in the flags they pass to RunManager, while the 3D chooser and
 * the system gallery import drive their dialogs directly. In each case the results are taken from
 * the dialog object, which outlives its window.
 */
#include "PvDetailDesk/IPVEquPic.h"

#include "PvDetailDesk/EquipMngDlg.h"
#include "PvDetailDesk/GalleryCopy.h"
#include "PvDetailDesk/Sel3dGallery.h"
#include "PvProjectStore/Project.h"
#include "aced/main_frame.h"
#include "mfc/control_bar.h"

namespace {

CString RunManager(const CString& rootPath, int mode, const CString& chosenKey, bool readOnly, bool noGraphicsEdit) {
    CEquipMngDlg dialog(acedGetAcadFrame());
    dialog.m_strRootPath = rootPath;
    dialog.m_nMode = mode;
    dialog.m_bReadOnly = readOnly;
    dialog.m_bNoGraphicsEdit = noGraphicsEdit;
    dialog.m_strChosenKey = chosenKey;
    // Cancelling gives an empty string, not the key that was passed in.
    const CString result = dialog.DoModal() == IDOK ? dialog.m_strChosenKey : CString();
    if (dialog.GetSafeHwnd() != nullptr) dialog.DestroyWindow();
    return result;
}

}  // namespace

CString CIPVEquPic::ShowEquipMngDlg(CString rootPath, int mode, CString chosenKey) {
    return RunManager(rootPath, mode, chosenKey, true, false);
}

CString CIPVEquPic::ShowEquipMngDlg(CString rootPath, bool noGraphicsEdit, int mode, CString chosenKey) {
    return RunManager(rootPath, mode, chosenKey, true, noGraphicsEdit);
}

CString CIPVEquPic::ShowEquipMngDlgEdit(CString rootPath, int mode, CString chosenKey) {
    return RunManager(rootPath, mode, chosenKey, false, false);
}

void CIPVEquPic::GetLastSelDwgName(CString rootPath, CString& holderKey, CString& namePath, CString& nodeIndex,
                                   std::shared_ptr<CSldFileData>& slide3d) {
    CSel3dGallery chooser(rootPath, nodeIndex, namePath, nullptr);
    chooser.DoModal();
    // The chooser works out its key, name path, index and slide in its own DestroyWindow, so the
    // getters below must come after it.
    if (chooser.GetSafeHwnd() != nullptr) chooser.DestroyWindow();
    // Without a choice the caller's arguments keep their values.
    if (!chooser.IsChosen()) return;
    holderKey = chooser.ResultKey();
    nodeIndex = chooser.NodeIndex();
    namePath = chooser.NamePath();
    slide3d = chooser.ResultSlide();
}

bool CIPVEquPic::ImportSYSGallery() {
    // The refresh comes first, and a failure ends the import before any dialog exists. The merge
    // then runs in a window that is created hidden.
    if (!gallery::RefreshFromSystemGallery()) return false;
    CEquipMngDlg dialog(nullptr);
    if (!dialog.CreateHidden()) return false;
    const bool merged = dialog.MergeKeptGallery();
    dialog.DestroyWindow();
    // What the merge brought back is the gallery's as well from now on.
    if (merged) CIProject::NoteGalleryFolderWhole();
    return merged;
}
