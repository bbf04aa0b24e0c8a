/*
 * Runs a modal dialog around one drawing control. The template reserves a bordered picture area,
 * and on start the control is created over it and shows the object or nothing. On OK the drawing
 * is handed back to the store before the dialog ends; Cancel skips that step.
 */
#include "OwnTypes/OwnTypesDlg.h"

#include "OwnTypes/ParamWndOper.h"
#include "mfc/dialog.h"

namespace {

using pv::mfc::ControlKind;

enum : UINT {
    kOwnTypesDialog = 24001,
    kDrawingPlace = 24002,
};

const pv::mfc::DialogTemplate kOwnTypesTemplate{
    kOwnTypesDialog,
    "用户断面",
    0,
    0,
    320,
    230,
    {
        {kDrawingPlace, ControlKind::Picture, "", 7, 7, 306, 190, WS_BORDER},
        {IDOK, ControlKind::DefPushButton, "确定", 205, 206, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 263, 206, 50, 14},
    }};
const pv::mfc::DialogTemplateRegistration kOwnTypesRegistration(kOwnTypesTemplate);

class COwnTypesDlg : public CDialog {
public:
    COwnTypesDlg(long id, CWnd* parent) : CDialog(kOwnTypesDialog, parent), id_(id) {}

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CRect place;
        // The rectangle arrives in screen coordinates, while a child window is placed in its
        // parent's client coordinates, hence the conversion before Create.
        GetDlgItem(kDrawingPlace)->GetWindowRect(&place);
        ScreenToClient(&place);
        drawing_.Create(0, place, this, CParamWndOper::kControlId);
        if (id_ != 0)
            drawing_.OpenObj(id_);
        else
            drawing_.OpenNULL();
        return TRUE;
    }
    void OnOK() override {
        // Only a chosen object has somewhere to keep its drawing.
        if (id_ != 0 && drawing_.SaveObjToMem(id_)) drawing_.SaveCustomDefs();
        // The dialog closes even when the drawing could not be kept.
        CDialog::OnOK();
    }

private:
    long id_;
    CParamWndOper drawing_;
};

}  // namespace

void showOwnTypesDlg(const long& id, void** parent) {
    CWnd* owner = parent != nullptr ? static_cast<CWnd*>(*parent) : nullptr;
    COwnTypesDlg dialog(id, owner);
    dialog.DoModal();
}
