/*
 * Lets the user edit the project's display and snap options in a dialog built from a template in
 * code. One table ties each check box to its folder and key, and both opening and confirming run
 * through it. Opening reads the stored values into the controls; confirming checks the text
 * height, gathers the values and stores them in a single call. The dialog closes with IDOK only
 * when that call succeeds, which its caller relies on before redrawing.
 */
#include "option_dlg.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "PvProjectStore/Options.h"
#include "mfc/app.h"
#include "mfc/controls.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

constexpr const char* kDisplayFolder = "显示选项";
constexpr const char* kSnapFolder = "构件捕捉设置";
constexpr UINT kTextHeightBox = 280;
constexpr int kLowestTextHeight = 50;
constexpr int kHighestTextHeight = 500;

// The id must match a check box in kOptionTemplate, since the table is the only link between a
// control and its stored option.
struct OptionBox {
    UINT id;
    const char* folder;
    const char* key;
    const char* name;  // of the entry a project written without the key gains
};

// In the order they are read and stored: the display options, then the snap options.
constexpr int kDisplayBoxCount = 6;
// A new display option goes before the snap entries and raises kDisplayBoxCount, because OnOK
// splits the table at that index to place the text height between the two groups.
constexpr OptionBox kBoxes[] = {
    {272, kDisplayFolder, "AM_GJMC", "构件名称"},   {273, kDisplayFolder, "AM_JMGG", "截面规格"},
    {274, kDisplayFolder, "AM_XGXS", "型钢线显示"}, {275, kDisplayFolder, "AM_XSCZ", "显示材质"},
    {276, kDisplayFolder, "AM_DYJX", "单线显示"},   {277, kDisplayFolder, "AM_ZXX", "中心线"},
    {278, kSnapFolder, "AM_XGXB", "型钢线捕捉"},    {279, kSnapFolder, "AM_JDXB", "节点捕捉"},
};
// Kept out of kBoxes because it is a number in an edit box, not a check box.
constexpr OptionBox kTextHeight{kTextHeightBox, kDisplayFolder, "AM_TextHeight", "文字高度"};

// The captions are separate from the names in kBoxes, so changing one does not change the other.
// Controls with id 0xFFFF are never looked up.
const pv::mfc::DialogTemplate kOptionTemplate{kOptionDialog,
                                              "选项",
                                              0,
                                              0,
                                              271,
                                              177,
                                              {
                                                  {0xFFFF, ControlKind::GroupBox, "显示选项", 7, 7, 257, 90},
                                                  {272, ControlKind::CheckBox, "显示构件名称", 16, 20, 80, 10},
                                                  {273, ControlKind::CheckBox, "显示截面规格", 16, 40, 80, 10},
                                                  {274, ControlKind::CheckBox, "显示型钢形式", 16, 60, 80, 10},
                                                  {275, ControlKind::CheckBox, "显示材质", 100, 20, 80, 10},
                                                  {276, ControlKind::CheckBox, "显示定义基线", 100, 40, 80, 10},
                                                  {277, ControlKind::CheckBox, "显示中心线", 100, 60, 80, 10},
                                                  {0xFFFF, ControlKind::Static, "字高：", 186, 21, 26, 8},
                                                  {kTextHeightBox, ControlKind::Edit, "", 212, 19, 44, 14, ES_NUMBER},
                                                  {0xFFFF, ControlKind::GroupBox, "构件捕捉设置", 7, 103, 257, 46},
                                                  {278, ControlKind::CheckBox, "型钢细部点捕捉", 16, 120, 90, 10},
                                                  {279, ControlKind::CheckBox, "节点细部点捕捉", 120, 120, 90, 10},
                                                  {IDOK, ControlKind::DefPushButton, "确定", 150, 156, 50, 14},
                                                  {IDCANCEL, ControlKind::PushButton, "取消", 214, 156, 50, 14},
                                              }};
// Has to stay below the template: objects in one source file are initialised in order of
// definition, and this one uses the template in its constructor.
const pv::mfc::DialogTemplateRegistration kOptionRegistration(kOptionTemplate);

// Text that does not start with a number reads as 0, which means an unchecked box or a height of
// 0.
int OptionNumber(const char* folder, const char* key) {
    CString value;
    CIOptions::GetOptionValue(folder, key, value);
    return std::atoi(value.GetString());
}

}  // namespace

}  // namespace pvhub

BOOL COptionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const pvhub::OptionBox& box : pvhub::kBoxes)
        CheckDlgButton(static_cast<int>(box.id),
                       pvhub::OptionNumber(box.folder, box.key) != 0 ? BST_CHECKED : BST_UNCHECKED);
    CString height;
    // The stored height is shown without a range check; one outside 50 to 500 is refused only when
    // the user confirms.
    height.Format("%d", pvhub::OptionNumber(pvhub::kTextHeight.folder, pvhub::kTextHeight.key));
    SetDlgItemText(static_cast<int>(pvhub::kTextHeightBox), height);
    return TRUE;
}

void COptionDlg::OnOK() {
    CString height;
    GetDlgItemText(static_cast<int>(pvhub::kTextHeightBox), height);
    const int value = std::atoi(height.GetString());
    // Both bounds are allowed: 50 and 500 pass, 49 and 501 do not. An emptied box reads as 0 and
    // is refused too.
    if (value < pvhub::kLowestTextHeight || value > pvhub::kHighestTextHeight) {
        AfxMessageBox("字高应在50到500之间");
        // Returning without CDialog::OnOK keeps the dialog open with the user's entries.
        return;
    }
    // Filled in the order of six display boxes, the height and two snap boxes, nine values in all.
    std::vector<OptionValueInfo> values;
    auto add = [&values](const pvhub::OptionBox& box, const CString& value) {
        values.push_back({box.folder, box.key, box.name, value});
    };
    auto addBox = [this, &add](const pvhub::OptionBox& box) {
        // OnInitDialog reads any non-zero number as checked, so these two texts restore the same
        // state next time.
        add(box, IsDlgButtonChecked(static_cast<int>(box.id)) == BST_CHECKED ? "1" : "0");
    };
    for (int i = 0; i < pvhub::kDisplayBoxCount; ++i) addBox(pvhub::kBoxes[i]);
    // The height is kept as typed: the entities read it as a number.
    add(pvhub::kTextHeight, height);
    for (std::size_t i = pvhub::kDisplayBoxCount; i < std::size(pvhub::kBoxes); ++i) addBox(pvhub::kBoxes[i]);
    // All of them or none: a refusal leaves the project's options as they were, so the
    // user may cancel without a half of the values kept.
    CString problem;
    if (!CIOptions::SetOptionValues(values, problem)) {
        AfxMessageBox("选项未能保存：" + problem);
        return;
    }
    // Ends the dialog with IDOK; it is reached only once the values are stored.
    CDialog::OnOK();
}
