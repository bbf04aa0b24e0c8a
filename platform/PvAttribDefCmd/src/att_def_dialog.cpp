// The attribute definition dialog: the attributes of one component, each value
// changeable; OK stores them in the attribute store, Cancel leaves the store alone.

#include "PvAttribDefCmd/IFaceBarCtrl.h"
#include "PvAttribDefCmd/BarProject.h"
#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"

namespace {

using pv::mfc::ControlKind;

constexpr UINT kDialog = 101;
constexpr UINT kPath = 1001;
constexpr UINT kAttributes = 1002;
constexpr UINT kValue = 1003;
constexpr UINT kChange = 1004;

const pv::mfc::DialogTemplate kTemplate{
    kDialog,
    "属性定义",
    0,
    0,
    220,
    200,
    {
        {kPath, ControlKind::Static, "", 7, 7, 206, 10},
        {kAttributes, ControlKind::ListView, "", 7, 20, 206, 130, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
        {kValue, ControlKind::Edit, "", 7, 156, 150, 14},
        {kChange, ControlKind::PushButton, "修改", 163, 156, 50, 14},
        {IDOK, ControlKind::DefPushButton, "确定", 57, 178, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 113, 178, 50, 14},
    }};
const pv::mfc::DialogTemplateRegistration attDefDialogRegistration(kTemplate);

// An attribute list holds four texts per attribute: kind, name, value, key.
constexpr INT_PTR kGroup = 4;
constexpr INT_PTR kName = 1;
constexpr INT_PTR kValueText = 2;

// The list control holds the values being edited, while attributes_ keeps the complete groups, so
// kind, name and key go back to the store as they were read.
class CAttDefDlg : public CDialog {
public:
    explicit CAttDefDlg(const CString& path) : CDialog(kDialog, nullptr), path_(path) {}

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(kPath, path_);
        // list_ has no window until it is attached to the control, so columns and rows can only be
        // added after this.
        list_.SubclassDlgItem(kAttributes, this);
        list_.InsertColumn(0, "属性", LVCFMT_LEFT, 120);
        list_.InsertColumn(1, "值", LVCFMT_LEFT, 160);
        pv::attbar::CurrentBarProject().GetAttList(path_, attributes_);
        // Only whole groups become rows: ten texts give rows for the groups at 0 and 4, and the
        // last two texts stay in attributes_ untouched.
        for (INT_PTR at = 0; at + kGroup <= attributes_.GetSize(); at += kGroup) {
            const int row = list_.InsertItem(list_.GetItemCount(), attributes_[at + kName]);
            list_.SetItemText(row, 1, attributes_[at + kValueText]);
        }
        return TRUE;
    }
    void OnOK() override {
        // Rows were appended one per group in order, so the row number gives the group: row 2
        // writes its value to index 2 * 4 + 2 = 10.
        for (int row = 0; row < list_.GetItemCount(); ++row)
            attributes_[row * kGroup + kValueText] = list_.GetItemText(row, 1);
        // An empty list skips the store and OK simply closes. When storing fails, the dialog stays
        // open with the edits still in the list.
        if (attributes_.GetSize() > 0 && !pv::attbar::CurrentBarProjectForWrite().SetAttList(path_, attributes_)) {
            MessageBox("属性不能保存: " + path_);
            return;
        }
        CDialog::OnOK();
    }
    // Changes the selected row only; the store sees the new value when OnOK collects the rows.
    void OnChange() {
        const int row = list_.GetNextItem(-1, LVNI_SELECTED);
        if (row < 0) {
            MessageBox("请先选择属性");
            return;
        }
        CString value;
        GetDlgItemText(kValue, value);
        list_.SetItemText(row, 1, value);
    }

    DECLARE_MESSAGE_MAP()

private:
    CString path_;
    CStringArray attributes_;
    CListCtrl list_;
};

BEGIN_MESSAGE_MAP(CAttDefDlg, CDialog)
ON_BN_CLICKED(kChange, OnChange)
END_MESSAGE_MAP()

}  // namespace

bool ShowAttDefMainDlg(bool onPath, void** window, const CString& path) {
    if (window != nullptr) *window = nullptr;
    // A path "柱\钢柱\GZ-1" gets the speciality in front, "钢结构\柱\钢柱\GZ-1"; the bar's current
    // component already carries it and is empty when none is chosen.
    const CString component =
        onPath ? pv::attbar::CurrentBarProject().Speciality() + "\\" + path : IFaceBarCtrl::BarGetCurAttname();
    CAttDefDlg dialog(component);
    return dialog.DoModal() == IDOK;
}
