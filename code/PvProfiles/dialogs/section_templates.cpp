// The templates of the catalogue's dialogs, registered while the library is loaded.
#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"
#include "section_resources.h"

namespace {

using pv::mfc::ControlKind;
using pv::mfc::DialogTemplate;
using pv::mfc::DialogTemplateRegistration;

// Both catalogue trees share this style. TVS_SHOWSELALWAYS keeps the selected row marked while a
// button has the focus, so the user still sees which item the button will act on. TVS_LINESATROOT
// is needed for the expand buttons to appear beside top-level items too.
constexpr DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

// Each control gives left, top, width and height, and the numbers depend on each other. The grid
// starts at 163, just past the tree's right edge at 7 + 151 = 158, and it ends at 6 + 312 = 318,
// level with the picture's bottom at 192 + 126. Resizing one pane therefore means moving its
// neighbours. The style passed last has no WS_SYSMENU, so it asks for no close box and the user
// leaves by the two closing buttons.
const DialogTemplate kSectionMgr{kSectionMgrDialog,
                                 "截面库",
                                 0,
                                 0,
                                 479,
                                 346,
                                 {
                                     {IDC_SECTION_TREE, ControlKind::TreeView, "", 7, 6, 151, 184, kTreeStyle},
                                     {IDC_PICTURE_FRAME, ControlKind::Picture, "", 7, 192, 151, 126},
                                     {IDC_GRID_AREA, ControlKind::ListView, "", 163, 6, 309, 312, 0, nullptr, false},
                                     {IDC_ADD_SIZE, ControlKind::PushButton, "增加", 117, 325, 50, 14},
                                     {IDC_DELETE_SIZE, ControlKind::PushButton, "删除", 209, 325, 50, 14},
                                     {IDOK, ControlKind::DefPushButton, "确定", 300, 325, 50, 14},
                                     {IDCANCEL, ControlKind::PushButton, "取消", 395, 325, 50, 14},
                                 },
                                 WS_POPUP | WS_CAPTION};

// The order of the radio buttons matters: WS_GROUP on the first of each pair starts a new group,
// and without the second one all four would act as one choice, so picking 隐藏 could clear 允许. The
// ".GJD" label after the picture box shows that the bare name is typed, as TypePictureFile adds
// the extension itself. LVS_SINGLESEL limits the parameter list to one selected row for the modify
// and delete buttons. Labels and the group box have id 0, so code cannot look them up
// individually.
const DialogTemplate kSecTypeEdit{kSecTypeEditDialog,
                                  "截面类型编辑",
                                  0,
                                  0,
                                  335,
                                  298,
                                  {
                                      {IDC_TYPE_TREE, ControlKind::TreeView, "", 7, 7, 135, 161, kTreeStyle},
                                      {IDC_ADD_NODE, ControlKind::PushButton, "增加类型子节点", 7, 277, 64, 14},
                                      {IDC_DELETE_ENTRY, ControlKind::PushButton, "删除节点及类型", 78, 277, 64, 14},
                                      {0, ControlKind::GroupBox, "属性编辑", 146, 7, 182, 266},
                                      {0, ControlKind::Static, "截面名称", 154, 19, 60, 8},
                                      {IDC_TYPE_NAME, ControlKind::Edit, "", 218, 17, 103, 14},
                                      {0, ControlKind::Static, "名称前缀", 154, 38, 60, 8},
                                      {IDC_TYPE_PREFIX, ControlKind::Edit, "", 218, 36, 103, 14},
                                      {0, ControlKind::Static, "截面图片", 154, 57, 60, 8},
                                      {IDC_TYPE_PICTURE, ControlKind::Edit, "", 218, 55, 84, 14},
                                      {0, ControlKind::Static, ".GJD", 304, 57, 20, 8},
                                      {0, ControlKind::Static, "允许添加截面", 154, 98, 60, 8},
                                      {IDC_ALLOW_ADD, ControlKind::RadioButton, "允许", 218, 97, 40, 10, WS_GROUP},
                                      {IDC_DISALLOW_ADD, ControlKind::RadioButton, "不允许", 265, 97, 40, 10},
                                      {0, ControlKind::Static, "显示隐藏字段", 154, 113, 60, 8},
                                      {IDC_SHOW_HIDDEN, ControlKind::RadioButton, "显示", 218, 112, 40, 10, WS_GROUP},
                                      {IDC_HIDE_HIDDEN, ControlKind::RadioButton, "隐藏", 265, 112, 40, 10},
                                      {0, ControlKind::Static, "参数列表", 154, 126, 60, 8},
                                      {IDC_PARAM_LIST, ControlKind::ListView, "", 154, 135, 166, 60, LVS_SINGLESEL},
                                      {IDC_ADD_PARAM, ControlKind::PushButton, "添加参数", 157, 199, 53, 14},
                                      {IDC_MODIFY_PARAM, ControlKind::PushButton, "修改参数", 212, 199, 50, 14},
                                      {IDC_DELETE_PARAM, ControlKind::PushButton, "删除参数", 263, 199, 53, 14},
                                      {IDC_ADD_TYPE, ControlKind::PushButton, "增加类型", 154, 252, 53, 14},
                                      {IDC_APPLY, ControlKind::PushButton, "应用", 265, 251, 53, 14},
                                      {IDC_SAVE, ControlKind::PushButton, "保存", 188, 277, 50, 14},
                                      {IDC_CLOSE, ControlKind::PushButton, "关闭", 278, 277, 50, 14},
                                  }};

// CBS_SORT makes a row's position depend on its text, so the position says nothing about the kind;
// CSetTypeNode stores the kind code as each row's item data instead. The combo box's height of 120
// covers the dropped list, not just the closed box, and cutting it to 14 would leave no room for
// rows.
const DialogTemplate kSetTypeNode{
    kSetTypeNodeDialog,
    "设置类型节点名",
    0,
    0,
    197,
    74,
    {
        {0, ControlKind::Static, "请输入节点名 ：", 10, 12, 60, 8},
        {IDC_NODE_NAME, ControlKind::Edit, "", 75, 10, 110, 14},
        {0, ControlKind::Static, "选择截面类型 ：", 10, 32, 60, 8},
        {IDC_NODE_KIND, ControlKind::ComboBox, "", 75, 30, 110, 120, CBS_DROPDOWNLIST | CBS_SORT},
        {IDOK, ControlKind::DefPushButton, "确定", 40, 53, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 110, 53, 50, 14},
    }};

// This list has no CBS_SORT because the position carries the meaning: CSecTypeParamDlg puts YES in
// row 0 and NO in row 1, and takes row 0 as visible. The single button is centred, 68 + 50 / 2 =
// 93, half of the width of 186.
const DialogTemplate kSecTypeParam{
    kSecTypeParamDialog,
    "类型参数设置",
    0,
    0,
    186,
    98,
    {
        {0, ControlKind::Static, "参数名：", 10, 12, 50, 8},
        {IDC_PARAM_NAME, ControlKind::Edit, "", 65, 10, 110, 14},
        {0, ControlKind::Static, "参数描述：", 10, 32, 50, 8},
        {IDC_PARAM_DESC, ControlKind::Edit, "", 65, 30, 110, 14},
        {0, ControlKind::Static, "是否可见：", 10, 52, 50, 8},
        {IDC_PARAM_VISIBLE, ControlKind::ComboBox, "", 65, 50, 110, 60, CBS_DROPDOWNLIST},
        {IDOK, ControlKind::DefPushButton, "确定", 68, 77, 50, 14},
    }};

// The caption is empty here because OnInitDialog builds it from the clashing name. IDC_NAME_RESULT
// is a label, yet it needs its own id: the dialog writes the composed name into it and OnOK reads
// the answer back from it. The last label tells the user the rule OnSuffixChange applies, that a
// suffix starts with a digit.
const DialogTemplate kSizeName{kSizeNameDialog,
                               "",
                               0,
                               0,
                               186,
                               95,
                               {
                                   {IDOK, ControlKind::DefPushButton, "确定", 30, 74, 50, 14},
                                   {IDCANCEL, ControlKind::PushButton, "取消", 99, 74, 50, 14},
                                   {0, ControlKind::Static, "请输入截面名的后缀 ：", 20, 22, 83, 8},
                                   {IDC_NAME_SUFFIX, ControlKind::Edit, "", 106, 19, 44, 14},
                                   {0, ControlKind::Static, "截面名称：", 21, 45, 41, 8},
                                   {IDC_NAME_RESULT, ControlKind::Static, "", 71, 44, 80, 8},
                                   {0, ControlKind::Static, "截面名的后缀只能以数字开始", 22, 57, 139, 11},
                               }};

// The constructors do the work here, so a new template also needs an entry in this array. Objects
// in one source file are constructed in the order they are defined, so the array must stay below
// the templates; placed above them, it would register templates that are not built yet.
const DialogTemplateRegistration registrations[] = {
    DialogTemplateRegistration(kSectionMgr), DialogTemplateRegistration(kSecTypeEdit),
    DialogTemplateRegistration(kSetTypeNode), DialogTemplateRegistration(kSecTypeParam),
    DialogTemplateRegistration(kSizeName)};

}  // namespace
