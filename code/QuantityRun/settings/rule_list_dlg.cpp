/*
 * Runs the two rule list dialogs on one shared base. The base copies the project's options into a
 * parameter list, stores them back and keeps the layout in step with the window, while the derived
 * dialogs say which options are meant and what follows a change. The bill-item dialog compares the
 * tapered-web option with its value at opening and recalculates steel rows if it differs; the node
 * dialog adjusts node quantities after OK and after a restore. The list window is created over a
 * placeholder frame, whose rectangle it follows from then on.
 */
#include "rule_list_dlg.h"

#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PvProjectStore/Options.h"
#include "PvProjectStore/Project.h"
#include "QuantityRun/NodeRules.h"
#include "QuantityRun/ResultFileWrite.h"
#include "ShareFacts/ComData.h"
#include "acrx/acut.h"
#include "mfc/app.h"
#include "mfc/list_ctrl.h"
#include "rule_layout.h"

#ifndef SIZE_MAXIMIZED
// The WM_SIZE type of a maximized window, for headers that lack it.
#define SIZE_MAXIMIZED 2
#endif

namespace {

using pv::mfc::ControlKind;
namespace ids = quantityrun::rule_ids;

// The same option of list 0 that AddSectionSteelRows reads to choose between the trapezoid and the
// outer rectangle; the two must keep the same key.
constexpr const char* kTaperedWebOption = "CAL_Option3";
constexpr int kBillItemList = 0;

pv::mfc::DialogTemplate RuleListTemplate(UINT id, const char* caption) {
    return {id,
            caption,
            0,
            0,
            340,
            323,
            {
                {ids::kGroupBox, ControlKind::GroupBox, "规则数据", 3, 6, 334, 285},
                {ids::kRestoreButton, ControlKind::PushButton, "恢复默认(&D)", 244, 5, 70, 16, WS_TABSTOP},
                {ids::kListFrame, ControlKind::Picture, "", 6, 24, 327, 263, SS_BLACKFRAME},
                {IDOK, ControlKind::DefPushButton, "确认", 203, 300, 54, 17, WS_TABSTOP},
                {IDCANCEL, ControlKind::PushButton, "取消", 269, 300, 54, 17, WS_TABSTOP},
                {ids::kSizeGrip, ControlKind::ScrollBar, "", 330, 307, 10, 9},
            }};
}

const pv::mfc::DialogTemplate kCalRuleTemplate = RuleListTemplate(CDlgCalRule::IDD, "计算规则设置");
const pv::mfc::DialogTemplate kNodeRuleTemplate = RuleListTemplate(CDlgNodeRule::IDD, "节点工程量设置");
const pv::mfc::DialogTemplateRegistration kCalRuleRegistration(kCalRuleTemplate);
const pv::mfc::DialogTemplateRegistration kNodeRuleRegistration(kNodeRuleTemplate);

CString TaperedWebOption() { return CIOptions::GetVarVal(kTaperedWebOption, kBillItemList); }

}  // namespace

BEGIN_MESSAGE_MAP(CRuleListDlg, CDialog)
ON_WM_SIZE()
ON_BN_CLICKED(quantityrun::rule_ids::kRestoreButton, OnRestoreDefaults)
END_MESSAGE_MAP()

CRuleListDlg::CRuleListDlg(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), list_(std::make_unique<PvParaList>()) {}

CRuleListDlg::~CRuleListDlg() {
    // The list's window is a child of the dialog's: it goes before the object.
    if (list_ && list_->IsWindow()) list_->DestroyWindow();
}

CRect CRuleListDlg::ListFrameRect() const {
    CRect frame;
    if (CWnd* placeholder = GetDlgItem(ids::kListFrame)) {
        placeholder->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    return frame;
}

BOOL CRuleListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    // The starting size from which OnSize measures its first step after the list exists.
    lastWidth_ = client.Width();
    lastHeight_ = client.Height();
    // The list window has to exist before the column widths are sent and the rows are set.
    list_->Create(ListFrameRect(), this, kParaListId);
    if (RegistersUpdate()) list_->RegFuncUpdate([](CString, CString) {});
    list_->SendMessage(LVM_SETCOLUMNWIDTH, 0, 350);
    list_->SendMessage(LVM_SETCOLUMNWIDTH, 1, 100);
    FillList();
    return TRUE;
}

void CRuleListDlg::FillList() {
    CStringArray options;
    std::vector<std::string> rows;
    if (GetOptionList(options))
        for (INT_PTR i = 0; i < options.GetSize(); ++i) rows.push_back(options[i].str());
    // When the options cannot be read, rows is empty and the list is set to no rows.
    list_->SetContent(rows);
}

void CRuleListDlg::StoreList() {
    std::vector<std::string> rows;
    list_->GetContent(rows);
    CStringArray options;
    for (const std::string& row : rows) options.Add(row.c_str());
    // The options must be handed over before the project is saved, or the file would miss the
    // edits.
    SetOptionList(options);
    CIProject::Save();
}

void CRuleListDlg::OnRestoreDefaults() {
    // Refused (a damaged system file was named): the list shown and the results stay.
    if (!RestoreOptionDefaults()) return;
    FillList();
    OnDefaultsRestored();
}

namespace {
struct ResizeStep {
    int dx;
    int dy;
};

// Called for each window below the dialog, nested ones included, so the rectangle is taken
// relative to the window's own parent. Returning TRUE keeps the enumeration going; FALSE would
// leave the remaining controls where they were.
BOOL FollowResize(HWND hwnd, LPARAM lParam) {
    const auto& step = *reinterpret_cast<const ResizeStep*>(lParam);
    CWnd* window = CWnd::FromHandle(hwnd);
    CWnd* parent = window ? window->GetParent() : nullptr;
    if (parent == nullptr) return TRUE;
    CRect rect;
    window->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    const CRect target =
        quantityrun::FollowClientResize(static_cast<UINT>(window->GetDlgCtrlID()), rect, step.dx, step.dy);
    if (target != rect) {
        // Moved without repainting; invalidating the parent afterwards redraws the old and the new
        // place together.
        window->MoveWindow(target, FALSE);
        parent->Invalidate(TRUE);
    }
    return TRUE;
}
}  // namespace

void CRuleListDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A minimized window reports size 0. Skipping it keeps the last real size, so going from 500
    // wide to minimized and back gives dx 0 and no control shifts.
    if (cx <= 1 || cy <= 1) return;
    ResizeStep step{cx - lastWidth_, cy - lastHeight_};
    // EnumChildWindows returns only after the last callback, so passing the address of a local is
    // sound.
    EnumChildWindows(m_hWnd, FollowResize, reinterpret_cast<LPARAM>(&step));
    lastWidth_ = cx;
    lastHeight_ = cy;
    if (CWnd* grip = GetDlgItem(ids::kSizeGrip)) grip->ShowWindow(type == SIZE_MAXIMIZED ? SW_HIDE : SW_SHOW);
    // The list's own id is not among those FollowClientResize handles, so it is placed here, after
    // its frame has moved. A size message can arrive before OnInitDialog has created the list,
    // hence the test.
    if (list_->IsWindow()) list_->Move(ListFrameRect());
}

// The bill-item options.

BOOL CDlgCalRule::OnInitDialog() {
    CRuleListDlg::OnInitDialog();
    openedTaperedWeb_ = TaperedWebOption();
    return TRUE;
}

bool CDlgCalRule::GetOptionList(CStringArray& list) const { return CIOptions::GetQdCalInfoList(list); }
bool CDlgCalRule::SetOptionList(const CStringArray& list) const { return CIOptions::SetQdCalInfoList(list); }
bool CDlgCalRule::RestoreOptionDefaults() const { return CIOptions::QdToDefault(); }

void CDlgCalRule::FollowTaperedWebOption() const {
    // An unchanged option skips loading and rewriting the project's results.
    if (TaperedWebOption() == openedTaperedWeb_) return;
    quantityrun::RecalculateSteelRows();
    // Calculated rows keep the weights they were calculated with: tell the user when
    // they change, rather than let the stored figures look up to date.
    acutPrintf("\n变截面腹板的计算方式已改变，已计算构件的工程量在重新计算后更新\n");
}

void CDlgCalRule::OnOK() {
    // Stored first, because FollowTaperedWebOption reads the option back from the project and not
    // from the list.
    StoreList();
    FollowTaperedWebOption();
    CDialog::OnOK();
}

void CDlgCalRule::OnCancel() {
    // Needed on Cancel as well: restoring the defaults changes the options at once, and that can
    // include the tapered-web one.
    FollowTaperedWebOption();
    CDialog::OnCancel();
}

// The node quantity rules.

bool CDlgNodeRule::GetOptionList(CStringArray& list) const { return CIOptions::GetNodeCalInfoList(list); }
bool CDlgNodeRule::SetOptionList(const CStringArray& list) const { return CIOptions::SetNodeCalInfoList(list); }
bool CDlgNodeRule::RestoreOptionDefaults() const { return CIOptions::NodeToDefault(); }
// Adjusted right after the restore, as this dialog does nothing of its own on Cancel.
void CDlgNodeRule::OnDefaultsRestored() { AdjustNodeQuantities(); }

void CDlgNodeRule::OnOK() {
    StoreList();
    AdjustNodeQuantities();
    CDialog::OnOK();
}

namespace quantityrun {

bool RecalculateSteelRows() {
    // A failed load returns before anything is recomputed or written, so the result file is not
    // replaced from an incomplete tree.
    if (!CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true)) {
        AfxMessageBox(CFaceUser::LoadFailureText("计算无法继续"), MB_OK);
        return false;
    }
    CFaceUser::ReCalUserGBObj();
    return WriteResultFileOrSay(
        "手工钢材行按新的变截面腹板计算方式重算的重量没有保存，该文件和从它得出的清单仍是原来的");
}

}  // namespace quantityrun
