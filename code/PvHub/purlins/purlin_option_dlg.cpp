/*
 * Shows four parameter lists on four pictures and saves them together. One index ties a list to
 * its placeholder, picture window and drawing file. Opening creates the windows, loads the
 * parameters and hands each window its list; OK gathers the edits into a separate set and closes
 * the dialog once SaveSagRodParams accepts them.
 */
#include "purlin_option_dlg.h"

#include "PvSysStore/SysData.h"
#include "mfc/app.h"
#include "mfc/controls.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

constexpr DWORD kPlaceStyle = WS_BORDER;

// The order must match that of the sag-rod lists and kSagRodPicturePlaces, or a list would appear
// on another list's drawing.
const char* const kPictureFiles[kSagRodListCount] = {
    "\\sect\\purlin\\一道直拉条屋檩.GJD",
    "\\sect\\purlin\\二道直拉条屋檩.GJD",
    "\\sect\\purlin\\直拉条.GJD",
    "\\sect\\purlin\\斜拉条.GJD",
};

const pv::mfc::DialogTemplate kPurlinOptionTemplate{
    kPurlinOptionDialog,
    "檩条参数选项",
    0,
    0,
    400,
    271,
    {
        {0xFFFF, ControlKind::GroupBox, "一道直拉条参数", 7, 7, 190, 113},
        {kSagRodPicturePlaces[0], ControlKind::Picture, "", 14, 18, 176, 96, kPlaceStyle},
        {0xFFFF, ControlKind::GroupBox, "两道直拉条参数", 203, 7, 190, 113},
        {kSagRodPicturePlaces[1], ControlKind::Picture, "", 210, 18, 176, 96, kPlaceStyle},
        {0xFFFF, ControlKind::GroupBox, "直拉条参数", 7, 126, 190, 113},
        {kSagRodPicturePlaces[2], ControlKind::Picture, "", 14, 137, 176, 96, kPlaceStyle},
        {0xFFFF, ControlKind::GroupBox, "斜拉条参数", 203, 126, 190, 113},
        {kSagRodPicturePlaces[3], ControlKind::Picture, "", 210, 137, 176, 96, kPlaceStyle},
        {IDOK, ControlKind::DefPushButton, "确定", 280, 248, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 343, 248, 50, 14},
    }};
// Must stand below the template, which is initialised first because it is declared first.
const pv::mfc::DialogTemplateRegistration kPurlinOptionRegistration(kPurlinOptionTemplate);

}  // namespace

}  // namespace pvhub

BOOL CPurlinOptionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < pvhub::kSagRodListCount; ++i) {
        CRect place;
        GetDlgItem(pvhub::kSagRodPicturePlaces[i])->GetWindowRect(&place);
        ScreenToClient(&place);
        place.DeflateRect(2, 2);
        pictures_[i].Create(place, this, pvhub::kFirstSagRodPicture + i, true);
    }
    // Has to run before the lists are fetched, so that the pictures show the values just loaded.
    pvhub::LoadSagRodParams();
    const pvhub::SagRodLists& lists = pvhub::CurrentSagRodLists();
    for (int i = 0; i < pvhub::kSagRodListCount; ++i) {
        pictures_[i].SetSectType(0);
        pictures_[i].SetSectFileName(CISysdata::GetPVSysDir() + pvhub::kPictureFiles[i]);
        pictures_[i].SetWndData(lists[i]);
        pictures_[i].Open();
    }
    return TRUE;
}

void CPurlinOptionDlg::OnOK() {
    // The edits are collected apart from the current lists, so reading the pictures changes
    // nothing by itself.
    pvhub::SagRodLists edited;
    for (int i = 0; i < pvhub::kSagRodListCount; ++i) pictures_[i].GetWndData(edited[i]);
    CString missing;
    // On failure the message names the item reported in missing, and the dialog stays open with
    // the edits still on the pictures.
    if (!pvhub::SaveSagRodParams(edited, missing)) {
        CString message;
        message.Format("属性库中没有\"%s\"，拉条参数不能保存", missing);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}
