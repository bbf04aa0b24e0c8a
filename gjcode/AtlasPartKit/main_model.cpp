#include "main_model.h"

#include "dlg_atlas_part_kit.h"
#include "mfc/app.h"

namespace atlaspartkit {

void CMainModel::SetWizName(const CString& name) {
    wizName_ = name;
    libraries_.SetCurrent(name);
}

void CMainModel::SetDataFolder(const CString& folder) {
    dataFolder_ = folder;
    CComLib* library = libraries_.Current();
    if (library != nullptr && !library->IsLoaded()) library->Load(folder);
}

bool CMainModel::RunWizard(CStringArray* text, int, CString* comName, CWnd* owner) {
    steelRows_.RemoveAll();
    boltRows_.RemoveAll();
    CComLib* library = libraries_.Current();
    if (library == nullptr || text == nullptr || comName == nullptr) return false;
    CDlgAtlasPartKit dialog(*library, owner);
    if (dialog.DoModal() != IDOK) return false;
    if (!IsWellFormedCode(dialog.ChosenCode())) {
        // Found nowhere, and the user would otherwise not learn why nothing was made.
        CString message;
        message.Format("图集代号“%s”有误，应为“主编号-次级编号”！", dialog.ChosenCode().GetString());
        AfxMessageBox(message);
        return false;
    }
    const CLibDefineItem* item = library->FindItem(dialog.ChosenCode());
    if (item == nullptr) return false;
    *comName = dialog.ChosenCode();
    item->CalRows(0, steelRows_);
    item->CalRows(1, boltRows_);
    text->Copy(item->Parameters());
    text->Add("WIZTYPE");
    text->Add("LIBDEFINE");
    return true;
}

void CMainModel::GetRows(int which, CStringArray* rows) {
    if (rows == nullptr) return;
    if (which == 0) rows->Copy(steelRows_);
    if (which == 1) rows->Copy(boltRows_);
}

}  // namespace atlaspartkit
