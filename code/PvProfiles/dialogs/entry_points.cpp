// The dialogs' entry points for other modules. Each one that makes, shows, resets or
// runs a dialog reads its templates from this library while it runs.
#include <memory>

#include "FormulaFuncs/ExtDLLState.h"
#include "PvProfiles/SectionDialogs.h"
#include "ShareFacts/ComData.h"
#include "mfc/app.h"
#include "sec_type_edit_dlg.h"
#include "section_mgr_dlg.h"
#include "section_resources.h"

namespace {

// Any address of this library names it as the owner of the resources to make current.
const char kLibraryAnchor = 0;

// The library's dialog goes with the library. Made with the first dialog, so it is
// undone before the window system that the dialog's window lives in.
struct DialogCloser {
    ~DialogCloser() {
        if (CSectionMgrDlg* dialog = SectionMgrInstance()) dialog->DestroyWindow();
    }
};

CSectionMgrDlg* LibraryDialog() {
    CSectionMgrDlg*& instance = SectionMgrInstance();
    if (!instance) {
        static DialogCloser closer;
        auto dialog = std::make_unique<CSectionMgrDlg>();
        if (!dialog->Create(kSectionMgrDialog, nullptr)) return nullptr;
        instance = dialog.release();
    }
    return instance;
}

struct SelectionTexts {
    const CString& typeName;
    const CString& sizeName;
    const CString& allowedKinds;
};

bool Show(ExportFunction::SectionChosen notify, CWnd* owner, CWnd* front, bool disableOwner,
          const SelectionTexts* selection) {
    CExtDLLState resources(&kLibraryAnchor);
    CSectionMgrDlg* dialog = LibraryDialog();
    if (!dialog) return false;
    if (disableOwner && owner) owner->EnableWindow(FALSE);
    dialog->PrepareShow(notify, owner, front);
    if (selection) {
        dialog->SetSelectionTexts(selection->typeName, selection->sizeName, selection->allowedKinds);
        dialog->ApplyInitialSelection();
    }
    dialog->ShowWindow(SW_SHOW);
    return dialog->IsAccepted();
}

}  // namespace

namespace ExportFunction {

bool ShowSectionMgrDlg(SectionChosen notify, CWnd* owner, CWnd* front) {
    return Show(notify, owner, front, true, nullptr);
}

bool ShowSectionMgrDlg(const CString& typeName, const CString& sizeName, const CString& allowedKinds,
                       SectionChosen notify, CWnd* owner, CWnd* front) {
    const SelectionTexts selection{typeName, sizeName, allowedKinds};
    return Show(notify, owner, front, true, &selection);
}

bool DoModalSectionMgrDlg(SectionChosen notify, CWnd* owner, CWnd* front) {
    return Show(notify, owner, front, false, nullptr);
}

void GetCurrentSectionID(PvSectionID& id) {
    const CSectionMgrDlg* dialog = SectionMgrInstance();
    id = dialog ? dialog->CurrentSection() : PvSectionID();
}

void GetCurrentSectionString(CString& text) {
    const CSectionMgrDlg* dialog = SectionMgrInstance();
    const PvSteelSec* size = nullptr;
    if (dialog && PvSteelSecMgr::GetSection(dialog->CurrentSection(), size)) size->GetSizeName(text);
}

void EditSectionTypeDlg() {
    CExtDLLState resources(&kLibraryAnchor);
    CSecTypeEditDlg dialog;
    dialog.DoModal();
}

void ResetSectionDlg() {
    CExtDLLState resources(&kLibraryAnchor);
    CSectionMgrDlg* dialog = SectionMgrInstance();
    if (dialog) dialog->ClearTree();
    // Whether or not the library is open, the previous project's catalogue goes; the
    // current project's, once loaded, stays and is what the tree shows.
    const CString folder = CComData::GetComParPrjDir();
    if (folder.IsEmpty() || !PvSteelSecMgr::IsLoadedFrom(folder)) PvSteelSecMgr::Clear(nullptr);
    if (dialog) dialog->FillTree();
}

void DeleteStringArray(CStringArray*& array) {
    delete array;
    array = nullptr;
}

}  // namespace ExportFunction
