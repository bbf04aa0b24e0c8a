/*
 * Drives the modal wizard that edits portal frames and their spans in the user-definition tree. A
 * selected name is turned into an id, kept in CurrentFrameId() or currentSpan_, and the span's
 * outline and mezzanine are then loaded for editing. The shown outline has to be saved before
 * currentSpan_ moves on, so the selection handlers call SaveShownSpan first. Handlers that add or
 * delete change the tree, bring the lists in line with it, run the selection handler themselves
 * and then write the data file.
 */
#include "frame_wizard_dlg.h"

#include <cstdlib>
#include <cstring>

#include "CustomDefs/CustomDefs.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvProjectStore/Project.h"
#include "acrx/acut.h"
#include "frame_lines.h"
#include "mfc/app.h"
#include "mfc/file.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

// The template places the controls under these ids, and the message map and GetDlgItem calls find
// them by the same ids, so a control and its handler must change together.
enum : UINT {
    kFrameList = 212,
    kSpanList = 213,
    kAddPoint = 215,
    kDeletePoint = 216,
    kMezzanineButton = 217,
    kDeleteFrame = 218,
    kAddFrame = 219,
    kDeleteSpan = 220,
    kAddSpan = 221,
    kDrawingPlace = 222,
    kTab = 223,
};
constexpr int kFrameCategory = CFaceUserDef::kFrameFolder;  // names of frames and spans

// Labels and the group box share the id 0xFFFF because no code looks them up. Neither list box has
// LBS_SORT, so entries stay in the order they are added, which the index arithmetic in
// OnInitDialog and OnDeleteSpan relies on.
const pv::mfc::DialogTemplate kFrameWizardTemplate{
    kFrameWizardDialog,
    "门式刚架快速建模向导",
    0,
    0,
    420,
    260,
    {
        {0xFFFF, ControlKind::Static, "刚架编号", 7, 7, 60, 8},
        {kFrameList, ControlKind::ListBox, "", 7, 18, 80, 90, LBS_NOTIFY},
        {kAddFrame, ControlKind::PushButton, "增加刚架", 7, 112, 38, 14},
        {kDeleteFrame, ControlKind::PushButton, "删除刚架", 49, 112, 38, 14},
        {0xFFFF, ControlKind::Static, "单跨编号", 7, 132, 60, 8},
        {kSpanList, ControlKind::ListBox, "", 7, 143, 80, 90, LBS_NOTIFY},
        {kAddSpan, ControlKind::PushButton, "增加", 7, 237, 38, 14},
        {kDeleteSpan, ControlKind::PushButton, "删除", 49, 237, 38, 14},
        {0xFFFF, ControlKind::GroupBox, "当前跨信息", 94, 7, 319, 226},
        {kTab, ControlKind::Tab, "", 100, 18, 307, 14},
        {kDrawingPlace, ControlKind::Picture, "", 100, 34, 307, 174, WS_BORDER},
        {kAddPoint, ControlKind::PushButton, "在边上增加点", 100, 213, 60, 14},
        {kDeletePoint, ControlKind::PushButton, "在边上删除点", 166, 213, 60, 14},
        {kMezzanineButton, ControlKind::PushButton, "夹层信息", 232, 213, 50, 14},
        {IDOK, ControlKind::DefPushButton, "布置刚架", 300, 239, 52, 14},
        {IDCANCEL, ControlKind::PushButton, "结束命令", 361, 239, 52, 14},
    }};
// Has to stay below the template: objects in one source file are constructed in order of
// definition.
const pv::mfc::DialogTemplateRegistration kFrameWizardRegistration(kFrameWizardTemplate);

// GetCurSel gives a negative index when nothing is selected; the text then stays empty, which
// callers read as "no selection".
CString SelectedText(CListBox& list) {
    CString text;
    const int at = list.GetCurSel();
    if (at >= 0) list.GetText(at, text);
    return text;
}

// The children of a node, as (id, name), in the store's order.
std::vector<std::pair<long, CString>> ChildrenOf(long id, int kind) {
    // The data comes in groups of four strings: kind first, id third, name fourth. The loop starts
    // at 4 to pass over the first group, and an incomplete last group is ignored. With 12 strings
    // it reads the groups at 4 and 8. A kind of 0 takes children of every kind.
    CStringArray data;
    CFaceUserDef::getTreeData(id, data);
    std::vector<std::pair<long, CString>> children;
    for (INT_PTR i = 4; i + 3 < data.GetSize(); i += 4)
        if (kind == 0 || std::atoi(data[i].GetString()) == kind)
            children.emplace_back(std::atol(data[i + 2].GetString()), data[i + 3]);
    return children;
}

// Keeps the selection in place after a deletion. With three entries, deleting index 0 selects the
// new index 0, while deleting index 2 leaves two entries and selects index 1. An empty list is
// left without a selection.
void SelectAtOrLast(CListBox& list, int at) {
    if (list.GetCount() == 0) return;
    list.SetCurSel(at < list.GetCount() ? at : list.GetCount() - 1);
}

}  // namespace

// OnFrameChange assigns through this reference on each selection, and OnInitDialog compares
// against it to select the same frame again.
long& CurrentFrameId() {
    static long id = -1;
    return id;
}

bool WriteUserDefinitions() {
    const CString folder = CIProject::GetPrjDir();
    // Having no project folder counts as success, so callers need not check for an open project.
    if (folder.IsEmpty()) return true;
    const CString path = folder + "\\userdef.dat";
    // Serialising into memory first means that an exception on the way leaves the existing file
    // untouched.
    CMemFile memory;
    try {
        CArchive archive(&memory, CArchive::store, 4096);
        CFaceUserDef::Serialize(archive);
        // Closing flushes the archive's 4096-byte buffer; without it the end of the data could be
        // missing from the bytes read below.
        archive.Close();
    } catch (const CException& e) {
        acutPrintf("\n用户定义文件%s未能写入：%s\n", path.GetString(), e.what());
        return false;
    }
    const std::vector<BYTE>& bytes = memory.Bytes();
    const int error =
        pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), std::string(bytes.begin(), bytes.end()));
    if (error != 0) {
        acutPrintf("\n用户定义文件%s未能写入：%s\n", path.GetString(), std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace pvhub

using pvhub::CurrentFrameId;
using pvhub::WriteUserDefinitions;

BEGIN_MESSAGE_MAP(CFrameMngDlg, CDialog)
ON_LBN_SELCHANGE(pvhub::kFrameList, OnFrameChange)
ON_LBN_SELCHANGE(pvhub::kSpanList, OnSpanChange)
ON_BN_CLICKED(pvhub::kAddFrame, OnAddFrame)
ON_BN_CLICKED(pvhub::kDeleteFrame, OnDeleteFrame)
ON_BN_CLICKED(pvhub::kAddSpan, OnAddSpan)
ON_BN_CLICKED(pvhub::kDeleteSpan, OnDeleteSpan)
ON_NOTIFY(TCN_SELCHANGE, pvhub::kTab, OnTabChange)
ON_BN_CLICKED(pvhub::kAddPoint, OnAddPointTool)
ON_BN_CLICKED(pvhub::kDeletePoint, OnDeletePointTool)
ON_BN_CLICKED(pvhub::kMezzanineButton, OnMezzanine)
END_MESSAGE_MAP()

CListBox& CFrameMngDlg::Frames() { return *static_cast<CListBox*>(GetDlgItem(pvhub::kFrameList)); }
CListBox& CFrameMngDlg::Spans() { return *static_cast<CListBox*>(GetDlgItem(pvhub::kSpanList)); }
CTabCtrl& CFrameMngDlg::Tabs() { return *static_cast<CTabCtrl*>(GetDlgItem(pvhub::kTab)); }
// Tab 0 edits the outline and tab 1 dimensions it, in the order OnInitDialog inserts them.
bool CFrameMngDlg::Editing() { return Tabs().GetCurSel() == 0; }

BOOL CFrameMngDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Tabs().InsertItem(0, "编辑");
    Tabs().InsertItem(1, "标注");
    // The wizard opens on the dimension tab, so the point buttons start disabled.
    Tabs().SetCurSel(1);
    CRect place;
    GetDlgItem(pvhub::kDrawingPlace)->GetWindowRect(&place);
    // GetWindowRect gives screen coordinates, but a child window is placed in its parent's client
    // coordinates.
    ScreenToClient(&place);
    drawing_.Create(0, place, this, CParamWndOper::kControlId);
    drawing_.OpenNULL();
    SelectSpanTool();
    drawing_.GetParamCtrl()->SetClickClientCB([](double, double) { return false; });

    const long folder = CFaceUserDef::getFoldProp(pvhub::kFrameCategory);
    int selected = 0;
    for (const auto& [id, name] : pvhub::ChildrenOf(folder, CFaceUserDef::kFrame)) {
        // The count before AddString is the index this name is about to get. If the remembered
        // frame no longer exists, selected stays 0 and the first frame is taken.
        if (id == CurrentFrameId()) selected = Frames().GetCount();
        Frames().AddString(name);
    }
    if (Frames().GetCount() > 0) Frames().SetCurSel(selected);
    UpdateButtons();
    // SetCurSel sends no selection message, so the handler is called directly to fill the spans
    // and load the first one.
    OnFrameChange();
    return TRUE;
}

// The mezzanine button needs only a current span; the point buttons also need the edit tab. To be
// called after any change of currentSpan_ or of the tab.
void CFrameMngDlg::UpdateButtons() {
    const bool span = currentSpan_ >= 0;
    GetDlgItem(pvhub::kMezzanineButton)->EnableWindow(span);
    GetDlgItem(pvhub::kAddPoint)->EnableWindow(span && Editing());
    GetDlgItem(pvhub::kDeletePoint)->EnableWindow(span && Editing());
}

// Puts both the drawing window and its control on the current tab's basic tool, which also ends an
// add-point or delete-point tool started from the buttons.
void CFrameMngDlg::SelectSpanTool() {
    const int tool = Editing() ? CParamDrwCtrl::kEditTool : CParamDrwCtrl::kDimensionTool;
    drawing_.SelectTool(tool);
    drawing_.GetParamCtrl()->SelectTool(tool);
}

// Stores the drawing under currentSpan_, which must still be the id of the outline on screen. The
// delete handlers set it to -1 beforehand, so a removed span is not written back.
void CFrameMngDlg::SaveShownSpan() {
    if (currentSpan_ < 0) return;
    drawing_.SaveObjToMem(currentSpan_);
    drawing_.SaveCustomDefs();
}

void CFrameMngDlg::FillSpans() {
    Spans().ResetContent();
    for (const auto& [id, name] : pvhub::ChildrenOf(CurrentFrameId(), CFaceUserDef::kSpan)) Spans().AddString(name);
}

void CFrameMngDlg::OnFrameChange() {
    SaveShownSpan();
    Spans().ResetContent();
    const CString frame = pvhub::SelectedText(Frames());
    // The list holds names only, so the id is looked up by name. An empty list gives -1, which
    // OnAddSpan takes as having no frame to add to.
    CurrentFrameId() = frame.IsEmpty() ? -1 : CFaceUserDef::getIdByName_ForFrame(pvhub::kFrameCategory, frame);
    FillSpans();
    if (Spans().GetCount() > 0) Spans().SetCurSel(0);
    OnSpanChange();
}

void CFrameMngDlg::OnSpanChange() {
    // The list already shows the new selection here, but currentSpan_ still names the old span, so
    // the old outline goes to the right place.
    SaveShownSpan();
    const CString span = pvhub::SelectedText(Spans());
    if (span.IsEmpty()) {
        drawing_.OpenNULL();
        currentSpan_ = -1;
    } else {
        currentSpan_ = CFaceUserDef::getIdByName_ForFrame(pvhub::kFrameCategory, span);
        drawing_.OpenObj(currentSpan_);
        // Cleared first so that no value of the previous span can remain if the call below leaves
        // a field unset.
        mezzanine_ = {};
        CFaceUserDef::GetKuaData(currentSpan_, mezzanine_.type, mezzanine_.h, mezzanine_.h1, mezzanine_.list1,
                                 mezzanine_.list2);
    }
    UpdateButtons();
}

void CFrameMngDlg::OnAddFrame() {
    long folder = CFaceUserDef::getFoldProp(pvhub::kFrameCategory);
    // The folder is created when the first frame is added.
    if (folder < 0) folder = CFaceUserDef::FoldNew(0, pvhub::kFrameCategory, "刚架");
    const long frame = CFaceUserDef::TreeNew(folder, CFaceUserDef::kFrame, "GJ1");
    // The name is read back from the store instead of assuming "GJ1", because the list entry must
    // match the name later lookups use. The first span's name is built from it, such as "GJ1-1".
    const CString name = CFaceUserDef::getNameById_ForFrame(pvhub::kFrameCategory, frame);
    CFaceUserDef::TreeNew(frame, CFaceUserDef::kSpan, name + "-1");
    Frames().AddString(name);
    Frames().SetCurSel(Frames().GetCount() - 1);
    OnFrameChange();
    WriteUserDefinitions();
}

void CFrameMngDlg::OnDeleteFrame() {
    const int at = Frames().GetCurSel();
    if (at < 0) return;
    // The id is still that of the selected frame; OnFrameChange below replaces it with the
    // neighbour's, or with -1 when the list is empty.
    CFaceUserDef::TreeDel(CurrentFrameId());
    currentSpan_ = -1;  // went with its frame
    Frames().DeleteString(at);
    pvhub::SelectAtOrLast(Frames(), at);
    OnFrameChange();
    WriteUserDefinitions();
}

void CFrameMngDlg::OnAddSpan() {
    if (CurrentFrameId() < 0) return;
    const CString frame = CFaceUserDef::getNameById_ForFrame(pvhub::kFrameCategory, CurrentFrameId());
    // Each new span asks for the suffix "-1"; the name actually stored is read back for the list.
    const long span = CFaceUserDef::TreeNew(CurrentFrameId(), CFaceUserDef::kSpan, frame + "-1");
    Spans().AddString(CFaceUserDef::getNameById_ForFrame(pvhub::kFrameCategory, span));
    Spans().SetCurSel(Spans().GetCount() - 1);
    OnSpanChange();
    WriteUserDefinitions();
}

void CFrameMngDlg::OnDeleteSpan() {
    const int at = Spans().GetCurSel();
    if (at < 0) return;
    // Changing the tab from code sends no TCN_SELCHANGE, so the matching tool has to be selected
    // explicitly.
    Tabs().SetCurSel(1);
    SelectSpanTool();
    CFaceUserDef::TreeDel(currentSpan_);
    currentSpan_ = -1;
    // The spans after it move up one number.
    for (const auto& [id, name] : pvhub::ChildrenOf(CurrentFrameId(), CFaceUserDef::kSpan)) {
        // The number follows the first dash, and list index `at` stands for number at + 1.
        // Deleting index 1 of GJ1-1, GJ1-2 and GJ1-3 removes number 2: GJ1-1 is passed over since
        // 1 <= 2, and GJ1-3 becomes GJ1-2. Names without a dash are left alone.
        const int dash = name.Find('-');
        const int number = dash >= 0 ? std::atoi(name.Mid(dash + 1).GetString()) : 0;
        if (dash < 0 || number <= at + 1) continue;
        CString renamed;
        renamed.Format("%s-%d", name.Left(dash), number - 1);
        CFaceUserDef::ReName(id, renamed);
    }
    // The list is rebuilt because the entries after the deleted one may have new names.
    FillSpans();
    pvhub::SelectAtOrLast(Spans(), at);
    OnSpanChange();
    WriteUserDefinitions();
}

void CFrameMngDlg::OnTabChange(NMHDR*, LRESULT* result) {
    SelectSpanTool();
    UpdateButtons();
    if (result) *result = 0;
}

void CFrameMngDlg::OnAddPointTool() { drawing_.GetParamCtrl()->SelectTool(CParamDrwCtrl::kAddPointTool); }

void CFrameMngDlg::OnDeletePointTool() { drawing_.GetParamCtrl()->SelectTool(CParamDrwCtrl::kDeletePointTool); }

// Needs a current span: OnOK tests for one, and the mezzanine button is disabled without one. If
// SetKuaData refuses the values, the file is not written.
bool CFrameMngDlg::StoreSpan() {
    SaveShownSpan();
    if (!CFaceUserDef::SetKuaData(currentSpan_, mezzanine_.type, mezzanine_.h, mezzanine_.h1, mezzanine_.list1,
                                  mezzanine_.list2)) {
        AfxMessageBox("设置夹层信息出错");
        return false;
    }
    WriteUserDefinitions();
    return true;
}

void CFrameMngDlg::OnMezzanine() {
    CModuleResourceScope resources(&pvhub::kFrameWizardTemplate);
    CParamDrwCtrl::CPicDerData data;
    if (!drawing_.GetParamCtrl()->GetObjData(currentSpan_, data)) return;
    CString points;
    // Only the outline's points are wanted; the null arguments skip the other outputs.
    data.GetData(nullptr, &points, nullptr, nullptr, nullptr, nullptr, nullptr);
    const std::vector<AcGePoint2d> outline = pvhub::OutlinePoints(points);
    CJiaCengDlg dialog;
    dialog.m_mezzanine = mezzanine_;
    // The dialog checks the bay lengths against this length, taken from the span's outline.
    dialog.m_dSpanLength = pvhub::SpanLength(outline);
    // After a cancel mezzanine_ keeps its old values, yet StoreSpan still runs and so saves the
    // outline on screen.
    if (dialog.DoModal() == IDOK) mezzanine_ = dialog.m_mezzanine;
    StoreSpan();
}

void CFrameMngDlg::OnOK() {
    SelectSpanTool();
    // Without a span there is nothing to store: the frame is placed as it is.
    if (currentSpan_ >= 0) StoreSpan();
    CDialog::OnOK();
}

// Mezzanine values need no storing here, since OnMezzanine stores them as soon as its dialog
// closes.
void CFrameMngDlg::OnCancel() {
    // The outline shown is kept, as every other change is.
    SaveShownSpan();
    WriteUserDefinitions();
    CDialog::OnCancel();
}
