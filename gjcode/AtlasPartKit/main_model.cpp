/*
 * Runs the atlas wizard for its host and keeps the resulting rows until they are fetched. The name
 * selects a library, the folder fills it, RunWizard shows the dialog and computes the rows, and
 * GetRows hands them out afterwards. Set the name before the folder, since the folder is loaded
 * into the current library.
 */
#include "main_model.h"

#include "dlg_atlas_part_kit.h"
#include "mfc/app.h"

namespace atlaspartkit {

void CMainModel::SetWizName(const CString& name) {
    wizName_ = name;
    libraries_.SetCurrent(name);
}

// A library already loaded keeps its contents even if the folder differs. With no current library
// the folder is only remembered, and RunWizard loads from it.
void CMainModel::SetDataFolder(const CString& folder) {
    dataFolder_ = folder;
    CComLib* library = libraries_.Current();
    if (library != nullptr && !library->IsLoaded()) library->Load(folder);
}

// Old rows are dropped first, so a cancelled run does not leave those of the run before. The
// caller's text and name are written only once the rows have been made.
bool CMainModel::RunWizard(CStringArray* text, int, CString* comName, CWnd* owner) {
    steelRows_.RemoveAll();
    boltRows_.RemoveAll();
    CComLib* library = libraries_.Current();
    if (library == nullptr || text == nullptr || comName == nullptr) return false;
    // Tries again after a failed load, so a repaired query list is picked up at the next run.
    if (!library->IsLoaded()) library->Load(dataFolder_);
    if (!library->Problem().IsEmpty()) {
        AfxMessageBox(library->Problem() + "，图集构件不能生成！");
        return false;
    }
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
    // No message here, because FindItem has already shown one.
    if (item == nullptr) return false;
    // A sub type whose rule cannot make its rows makes no component: one of the wrong
    // weight would pass for the atlas's.
    if (const std::optional<pv::rules::RowFault> fault = item->MakeRows(steelRows_, boltRows_)) {
        CString message;
        message.Format("图集构件%s的材料无法生成：%s！", dialog.ChosenCode().GetString(), fault->why.GetString());
        AfxMessageBox(message);
        return false;
    }
    *comName = dialog.ChosenCode();
    // Replaces whatever the caller passed in; the pair added below continues the name, value
    // order.
    text->Copy(item->Parameters());
    text->Add("WIZTYPE");
    text->Add("LIBDEFINE");
    return true;
}

// 0 gives the steel rows and 1 the bolt rows; with another number the caller's array stays as it
// was.
void CMainModel::GetRows(int which, CStringArray* rows) {
    if (rows == nullptr) return;
    if (which == 0) rows->Copy(steelRows_);
    if (which == 1) rows->Copy(boltRows_);
}

}  // namespace atlaspartkit
