/*
 * Builds the manager's main window and keeps it for reuse. CreateFrame loads the record types
 * before it creates the window; OnCreate then makes the toolbars, the docked bars and, last, the
 * view, and a failure there cancels the creation. ShowFor fills the window for a project and shows
 * it, while OnClose merely hides it. Commands go to registered handlers first and to the command
 * table after that. CFaceUI finds the frame, view and tree through the shared State().
 */
#include "main_frame.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "GridEntry/GridEntry.h"
#include "MemberModel/FaceUser.h"
#include "TipPopup/ImportDlg.h"
#include "active_control.h"
#include "browser_state.h"
#include "command_table.h"
#include "frame_command_hooks.h"
#include "frame_menus.h"
#include "mfc/app.h"
#include "mfc/tooltip.h"
#include "win32/codepage.h"
#include "win32/paths.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_MOVE()
ON_COMMAND_RANGE(205, 206, OnManagedCommand)
ON_COMMAND_RANGE(7500, 7517, OnManagedCommand)
ON_COMMAND_RANGE(7600, 7643, OnManagedCommand)
// Both ranges answer from the same rules, so menus and toolbars never disagree.
ON_UPDATE_COMMAND_UI_RANGE(7500, 7517, OnUpdateManagedCommand)
ON_UPDATE_COMMAND_UI_RANGE(7600, 7643, OnUpdateManagedCommand)
// A tool named by its window carries a handle, not an id: every value is taken.
ON_NOTIFY_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFFu, OnToolTipTextA)
ON_NOTIFY_RANGE(TTN_NEEDTEXTW, 0, 0xFFFFFFFFu, OnToolTipTextW)
ON_MESSAGE(WM_TIP_CHOSEN, OnTipChosen)
ON_MESSAGE(WM_GRIDENTRY_ACCEPT, OnParamInput)
ON_MESSAGE(WM_GRIDENTRY_CANCEL, OnHideParamInput)
END_MESSAGE_MAP()

namespace {

constexpr const char* kTitle = "砚川钢构2009（预算版）";
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

}  // namespace

CMainFrame::~CMainFrame() {
    // Cleared first, so CFaceUI answers null while the windows are being taken down. The test
    // keeps a different frame's entry in place.
    if (State().frame == this) State().frame = nullptr;
    // The tree and the grids go with the frame.
    SetActiveControl(nullptr);
    // The view's window goes before its object, and the frame's own window last, while this class
    // can still handle its messages.
    if (view_ != nullptr && view_->IsWindow()) view_->DestroyWindow();
    delete view_;
    if (IsWindow()) DestroyWindow();
}

CString CMainFrame::GetModuleDir() { return ModuleFolder(); }

bool CMainFrame::CreateFrame() {
    // Without its columns a grid would show no row, and a column read from a damaged
    // file would take a typed count as a remark: the manager does not open then.
    if (const CString problem = records_->Load(GetModuleDir() + "GjData\\RecordType.xml"); !problem.IsEmpty()) {
        AfxMessageBox(problem + "，构件管理器不能打开！");
        return false;
    }
    return Create("MemberBrowserFrame", kTitle, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                  CRect(0, 0, 1280, 1024), nullptr, 0) != FALSE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT create) {
    if (CFrameWnd::OnCreate(create) == -1) return -1;
    RegisterWindowCommands(*commands_);
    RegisterFrameMenus();
    EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT);
    // The toolbars dock at the top, so the frame takes bars there first.
    toolbars_->SetFrame(this);
    toolbars_->Build();
    if (!treeBar_.Create("目录栏", this, CSize(100, 100), TRUE, kTreeBarId, kBarStyle) ||
        !sectionBar_.Create("截面栏", this, CSize(100, 100), TRUE, kSectionBarId, kBarStyle))
        return -1;
    treeBar_.m_szHorz = CSize(-1, 150);
    treeBar_.m_szVert = CSize(250, -1);
    treeBar_.m_szFloat = CSize(300, 380);
    sectionBar_.m_szHorz = CSize(-1, 195);
    sectionBar_.m_szVert = CSize(120, -1);
    sectionBar_.m_szFloat = CSize(600, 195);
    // Docking is widened in steps: the left side is added for the tree bar before the bottom is
    // added for the section bar.
    EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT | CBRS_ALIGN_LEFT);
    treeBar_.EnableDocking(CBRS_ALIGN_LEFT);
    DockControlBar(&treeBar_, CBRS_ALIGN_LEFT);
    EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT | CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM);
    sectionBar_.EnableDocking(CBRS_ALIGN_BOTTOM);
    DockControlBar(&sectionBar_, CBRS_ALIGN_BOTTOM);
    sectionBar_.SetPictureFolder(GetModuleDir());
    display_->SetFolder(GetModuleDir());
    display_->Apply();
    plugs_->Load(GetModuleDir(), this);
    WireDirector();
    // Returning -1 from the create handler makes the whole window creation fail, and CreateFrame
    // then returns false.
    return CreateClient() ? 0 : -1;
}

bool CMainFrame::CreateClient() {
    // The unique_ptr frees the view on an early return, and view_ stays null. After release the
    // frame owns it and the destructor deletes it.
    auto view = std::make_unique<CmemberbrowserView>();
    if (!view->Create("MemberBrowserView", "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 100), this, kViewId))
        return false;
    view->AttachNewDocument();
    // The record types must be in place before CreateGridArea, because the grids bind their
    // columns while they are being created.
    view->SetRecordTypes(records_.get());
    if (!view->CreateGridArea(director_.get())) return false;
    view_ = view.release();
    return true;
}

// Does not call the base handler, which would destroy the window: frame, view and tree stay for
// the next ShowFor. The close handlers, such as the one that ends the find dialogs, run while the
// view still exists. The reverse lookup also comes through here, by WM_CLOSE.
void CMainFrame::OnClose() {
    director_->HidePopups();
    RunFrameCloseHandlers();
    ShowWindow(SW_HIDE);
    maximised_ = false;
    SendToHost(kShowCadWindow);
}

// With TTF_IDISHWND set, idFrom holds the tool's window handle, and the command is that window's
// control id. A handle with no window gives 0.
UINT CMainFrame::ToolCommand(const NMHDR& header, UINT flags) {
    if ((flags & TTF_IDISHWND) == 0) return static_cast<UINT>(header.idFrom);
    CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(header.idFrom));
    return tool ? static_cast<UINT>(tool->GetDlgCtrlID()) : 0;
}

void CMainFrame::OnToolTipTextA(UINT, NMHDR* header, LRESULT* result) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
    const CString caption = commands_->GetCaption(ToolCommand(*header, tip->uFlags));
    if (caption.IsEmpty()) return;
    // At most 79 bytes and the terminator, never half a character.
    std::string_view fitted = caption.view();
    if (fitted.size() >= sizeof tip->szText) {
        // Steps back while the byte at the cut continues a UTF-8 character. For 27 three-byte
        // characters, 81 bytes, the cut starts at 79, inside the last one, and moves to 78, which
        // keeps 26 whole characters.
        std::size_t cut = sizeof tip->szText - 1;
        while (cut > 0 && (static_cast<unsigned char>(fitted[cut]) & 0xC0u) == 0x80u) --cut;
        fitted = fitted.substr(0, cut);
    }
    std::copy(fitted.begin(), fitted.end(), tip->szText);
    tip->szText[fitted.size()] = '\0';
    *result = 0;
}

void CMainFrame::OnToolTipTextW(UINT, NMHDR* header, LRESULT* result) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(header);
    const CString caption = commands_->GetCaption(ToolCommand(*header, tip->uFlags));
    if (caption.IsEmpty()) return;
    const std::u16string wide = pv::codepage::Utf8ToUtf16(caption.view());
    // Counted in UTF-16 units with one kept for the terminator; std::size gives elements, where
    // sizeof would give bytes.
    const std::size_t length = std::min(wide.size(), std::size(tip->szText) - 1);
    std::copy_n(wide.begin(), length, tip->szText);
    tip->szText[length] = L'\0';
    *result = 0;
}

void CMainFrame::OnManagedCommand(UINT id) {
    // A registered handler takes the command before the table does; the find and reverse lookup
    // commands are registered this way.
    if (!RunFrameCommand(id)) commands_->Execute(id);
}
void CMainFrame::OnUpdateManagedCommand(CCmdUI* cmdUI) { commands_->UpdateUI(cmdUI); }

bool CMainFrame::ShowFor(const CString& projectFile) {
    CString name;
    // Either separator: the path is a native one on this system.
    if (const std::size_t slash = pv::path::LastSeparator(projectFile.view()); slash != std::string::npos) {
        const CString folder = projectFile.Left(static_cast<int>(slash));
        name = projectFile.Mid(static_cast<int>(slash) + 1);
        if (const int dot = name.ReverseFind('.'); dot >= 0) name = name.Left(dot);
        SetWindowText(CString(kTitle) + "-" + name + "-[" + folder + "]");
    }
    // Without a view and its document there is nothing to show, so the shared project path and the
    // tree are left as they were.
    if (view_ == nullptr || view_->GetDocument() == nullptr) return false;
    State().projectFile = projectFile;
    CFaceUser::UpdateFloorAry();
    treeBar_.FillTree(name);
    ShowWindow(SW_SHOWMAXIMIZED);
    maximised_ = true;
    EnableWindow(TRUE);
    UpdateWindow();
    return true;
}

void CMainFrame::ForgetProject() {
    SetWindowText(kTitle);
    // The selection is dropped before the items, so it does not refer to a deleted one.
    treeBar_.Tree().ClearSelection();
    treeBar_.Tree().DeleteAllItems();
}

// Looked up again on each call and null once the frame is gone, so callers must test the result.
// View and Tree pass that null on.
CMainFrame* CFaceUI::Frame() const { return State().frame; }
CmemberbrowserView* CFaceUI::View() const { return Frame() ? Frame()->ActiveView() : nullptr; }
CMyTreeCtrl* CFaceUI::Tree() const { return Frame() ? &Frame()->TreeBar().Tree() : nullptr; }

}  // namespace memberbrowser
