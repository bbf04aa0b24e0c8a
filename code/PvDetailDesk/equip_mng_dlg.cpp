/*
 * Runs the gallery manager dialog: a tree and a list to choose from, a 2D and a 3D slide view, a
 * toolbar and a status bar. OnInitDialog builds the parts in a fixed order and loads the gallery;
 * after that the message map leads commands and notifications to their handlers. Context gathers
 * the state on which CommandEnabled decides, both for the toolbar, refreshed after messages by
 * WindowProc, and for pop-ups as they open. ShowSlidesAt joins the list to the views by using one
 * index for both. A read-only dialog hides the toolbar and opens no pop-ups, and closing writes
 * the gallery only if it was loaded.
 */
#include "PvDetailDesk/EquipMngDlg.h"

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "gallery_bars.h"
#include "gallery_boxes.h"
#include "gallery_menus.h"
#include "dialog_toolbar.h"
#include "gallery_rules.h"
#include "mfc/data_exchange.h"
#include "preview_dialog.h"

using namespace gallery;

namespace {

using pv::mfc::ControlKind;

// The tree edits a label only while a rename runs; the list edits its items' labels.
constexpr DWORD kEquipMngDlgTreeStyle =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
constexpr DWORD kEquipMngDlgListStyle = LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS;

const pv::mfc::DialogTemplate kManager{
    CEquipMngDlg::kTemplateId,
    "图库管理",
    0,
    0,
    382,
    337,
    {
        {ctl::kTree, ControlKind::TreeView, "Tree1", 6, 1, 119, 160, kEquipMngDlgTreeStyle},
        {ctl::kList, ControlKind::ListView, "List1", 6, 165, 119, 134, kEquipMngDlgListStyle},
        {ctl::kPlace2d, ControlKind::Static, "", 131, 1, 248, 204},
        {ctl::kPlace3d, ControlKind::Static, "", 130, 211, 250, 88},
        {ctl::kSizeGrip, ControlKind::ScrollBar, "", 365, 308, 12, 10},
        {ctl::kStatus, ControlKind::Static, "", 6, 307, 373, 9, 0, nullptr, false},
        {ctl::kHidden, ControlKind::GroupBox, "静态", 17, 317, 20, 18, 0, nullptr, false},
    }};
// Registers the template during static initialisation. It has to stay below kManager, because
// objects of one source file are constructed in the order they are defined.
const pv::mfc::DialogTemplateRegistration kManagerRegistration(kManager);

// The toolbar's buttons, left to right.
const std::vector<UINT> kToolbarCommands = {cmd::kBarNewType, cmd::kBarAddEquipment, cmd::kBarDelete,
                                            cmd::kBarEdit2d,  cmd::kBarEdit3d,       cmd::kBarLayout,
                                            cmd::kBarMerge,   cmd::kBarExport,       cmd::kBarImport};

// The size kind of a maximised window (WM_SIZE's wParam).
constexpr UINT kSizeMaximized = 2;

}  // namespace

// One action can have several command ids, one for each place it is offered: EditGraphic2d is
// reached from the list menu, the toolbar and the 2D view's menu. A new place needs its own entry
// here as well as a rule for its id.
BEGIN_MESSAGE_MAP(CEquipMngDlg, CDialog)
ON_NOTIFY(TVN_SELCHANGED, gallery::ctl::kTree, OnTreeSelChanged)
ON_NOTIFY(TVN_ENDLABELEDIT, gallery::ctl::kTree, OnTreeEndLabelEdit)
ON_COMMAND(gallery::cmd::kTreeNewType, NewType)
ON_COMMAND(gallery::cmd::kTreeRename, StartTreeRename)
ON_COMMAND(gallery::cmd::kTreeAddEquipment, AddEquipment)
ON_COMMAND(gallery::cmd::kTreeDelete, DeleteTreeNode)
ON_NOTIFY(NM_RCLICK, gallery::ctl::kList, OnListRightClick)
ON_WM_CLOSE()
ON_COMMAND(gallery::cmd::kListDelete, DeleteEquipment)
ON_COMMAND(gallery::cmd::kListEdit2d, EditGraphic2d)
ON_COMMAND(gallery::cmd::kListRename, StartListRename)
ON_NOTIFY(LVN_ENDLABELEDIT, gallery::ctl::kList, OnListEndLabelEdit)
ON_NOTIFY(NM_CLICK, gallery::ctl::kList, OnListClick)
ON_WM_SIZE()
ON_COMMAND(gallery::cmd::kListEdit3d, EditGraphic3d)
ON_COMMAND(gallery::cmd::kBarAddEquipment, AddEquipment)
ON_COMMAND(gallery::cmd::kBarNewType, NewType)
ON_COMMAND(gallery::cmd::kBarEdit2d, EditGraphic2d)
ON_COMMAND(gallery::cmd::kBarEdit3d, EditGraphic3d)
ON_COMMAND(gallery::cmd::kBarLayout, OnLayoutMenu)
ON_COMMAND_RANGE(gallery::cmd::kLayout2, gallery::cmd::kLayout4, OnLayout)
ON_COMMAND(gallery::cmd::kView2dEdit, EditGraphic2d)
ON_COMMAND(gallery::cmd::kView3dEdit, EditGraphic3d)
ON_COMMAND(gallery::cmd::kBarDelete, OnToolbarDelete)
ON_NOTIFY(NM_DBLCLK, gallery::ctl::kList, OnListDblClick)
ON_COMMAND(gallery::cmd::kBarMerge, OnMergeSystemGallery)
ON_COMMAND(gallery::cmd::kBarExport, ExportGallery)
ON_COMMAND(gallery::cmd::kBarImport, OnImportGallery)
ON_MESSAGE(CSldStatic::kChooseMessage, OnSlideChoose)
ON_MESSAGE(CSldStatic::kSelectMessage, OnSlideSelect)
ON_MESSAGE(CEquipMngDlg::kContextMessage, OnSlideContext)
ON_COMMAND(gallery::cmd::kExportNodeDesc, ExportNodeDesc)
ON_COMMAND(gallery::cmd::kImportNodeDesc, ImportNodeDesc)
ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CEquipListCtrl, CListCtrl)
ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

void CEquipListCtrl::OnRButtonUp(UINT, CPoint) {
    // The list itself reports the right click to its owner, or to its parent when it has no owner,
    // once the button is released. SendMessage returns only after the handler is done, so the
    // header may live on the stack.
    CWnd* owner = GetOwner() != nullptr ? GetOwner() : GetParent();
    if (owner != nullptr) {
        NMHDR header;
        header.hwndFrom = m_hWnd;
        header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        header.code = NM_RCLICK;
        owner->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    // The handler may have destroyed the list, so default handling runs only while the window
    // still exists.
    if (IsWindow()) Default();
}

BOOL CGalleryTreeDirector::CtrlChange(CCtrlBase* control) {
    // Changes from another control, or before Bind has set the tree, are accepted without action.
    if (control == nullptr || control != m_pTreeBase || m_pTree == nullptr) return TRUE;
    const CString newText = control->GetParam(0);
    // The second parameter carries the tree item's handle as decimal text: "4096" becomes the
    // handle 0x1000. The answer returned below is that of RenameTreeNode, so a refused name is
    // refused in the tree too.
    const auto item = reinterpret_cast<HTREEITEM>(std::strtoull(control->GetParam(1).GetString(), nullptr, 10));
    auto* dialog = dynamic_cast<CEquipMngDlg*>(m_pTree->GetParent());
    if (dialog == nullptr) return TRUE;
    return dialog->RenameTreeNode(item, newText) ? TRUE : FALSE;
}

// Both bars exist as objects from here on, though without windows, so that messages arriving
// before OnInitDialog find no null pointers.
CEquipMngDlg::CEquipMngDlg(CWnd* parent)
    : CDialog(kTemplateId, parent),
      m_pStatus(std::make_unique<CGalleryStatusBar>()),
      m_pToolBar(std::make_unique<CGalleryToolBar>()) {}

// The unique_ptr members need the complete bar types at this point, which gallery_bars.h provides.
CEquipMngDlg::~CEquipMngDlg() = default;

GalleryPlaces CEquipMngDlg::Places() const {
    // Works on a copy, so m_Places keeps only what was set explicitly. Each empty folder is filled
    // in on its own at every call: with only the project folder set, the system and equipment
    // folders still come from the stores and follow their current values.
    GalleryPlaces places = m_Places;
    if (places.systemFolder.IsEmpty()) places.systemFolder = CISysdata::GetPVSysDir();
    if (places.projectFolder.IsEmpty()) places.projectFolder = CIProject::GetPrjDir();
    if (places.equipmentFolder.IsEmpty()) places.equipmentFolder = CIProject::GetCurEquioDir();
    return places;
}

CString CEquipMngDlg::EquipDirSlash() const { return Places().equipmentFolder + "/"; }
CString CEquipMngDlg::LibraryFilePath() const { return EquipDirSlash() + "PvSteelEquipment.equ"; }
CString CEquipMngDlg::NameToFileKey(const CString& namePath) const { return gallery::NameToFileKey(namePath); }

// The dialog runs on this module's own template: another module may know a dialog of
// the same id. The template is not visible, so a modeless creation stays hidden.
BOOL CEquipMngDlg::CreateHidden() { return CreateFromTemplate(kManager, nullptr); }

INT_PTR CEquipMngDlg::DoModal() { return RunModal(kManager); }

void CEquipMngDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, ctl::kList, m_List);
    DDX_Control(dx, ctl::kTree, m_Tree);
}

BOOL CEquipMngDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The toolbar comes first because it moves every control down; the slide views and status bar
    // then take their places from the moved positions.
    PlaceToolBar();
    m_List.DeleteAllItems();
    m_List.DeleteColumn(0);
    CRect listRect;
    m_List.GetWindowRect(&listRect);
    // The single column is 5 pixels narrower than the list window: a list 200 wide gets a column
    // of 195.
    m_List.InsertColumn(0, "", LVCFMT_CENTER, listRect.Width() - 5);
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CRect client;
    GetClientRect(&client);
    // The size from which OnSize counts its first difference.
    m_nLastWidth = client.Width();
    m_nLastHeight = client.Height();
    PlaceSlideView(*this, ctl::kPlace2d, m_Sld2d, ctl::kView2d);
    m_Sld2d.SetRowCol(3, 3);
    PlaceSlideView(*this, ctl::kPlace3d, m_Sld3d, ctl::kView3d);
    m_Sld3d.SetRowCol(1, 1);
    m_Sld3d.SetHighLight(false);
    RegisterGalleryMenus();
    if (!m_bReadOnly) m_Tree.SetMenuID(215);
    m_TreeBase.SetDirect(&m_Director);
    m_Director.Bind(&m_Tree, &m_TreeBase);
    SetUpStatusBar();
    LoadGallery();
    // In a read-only dialog the buttons are disabled and then hidden. A hidden toolbar ignores
    // UpdateButtons, so the UpdateCommands below and those after later messages cannot enable them
    // again.
    m_pToolBar->EnableAll(!m_bReadOnly);
    m_pToolBar->ShowAll(!m_bReadOnly);
    UpdateCommands();
    return TRUE;
}

void CEquipMngDlg::PlaceToolBar() {
    // The toolbar takes the top of the client area; every control moves down below it.
    MakeRoomAtTop(*this, kToolBarRoom);
    if (!m_pToolBar->Create(*this, kToolbarCommands)) EndDialog(IDCANCEL);
}

void CEquipMngDlg::SetUpStatusBar() {
    CRect place;
    // The static from the template only marks the place: its rectangle is taken over and it is
    // destroyed before the status bar is created with the same id.
    if (CWnd* holder = GetDlgItem(ctl::kStatus)) {
        holder->GetWindowRect(&place);
        ScreenToClient(&place);
        holder->DestroyWindow();
    }
    m_pStatus->Create("", WS_CHILD | WS_VISIBLE, place, this, ctl::kStatus);
    // Right edges in the dialog's client coordinates, the first pane taking three quarters: from
    // left 10 and width 400 they are 310 and 410. OnSize repeats this sum.
    m_pStatus->SetParts({place.left + (place.Width() * 3) / 4, place.right});
}

CString CEquipMngDlg::StatusText(int part) const { return m_pStatus->GetPaneText(part); }

BOOL CEquipMngDlg::DestroyWindow() {
    // The buttons are children of the dialog, so they are destroyed and forgotten before its
    // window goes.
    m_pToolBar->Destroy();
    return CDialog::DestroyWindow();
}

void CEquipMngDlg::OnOK() { EndDialog(IDOK); }

void CEquipMngDlg::OnClose() {
    // The close box keeps the gallery: it is written before the dialog goes. A gallery
    // that did not open is not written over with an empty one.
    if (m_bGalleryLoaded) CIEquipmentData::Save();
    EndDialog(IDCANCEL);
}

void CEquipMngDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // With a negative last size there is nothing to take a difference from; OnInitDialog supplies
    // the first one.
    if (m_nLastWidth < 0 || m_nLastHeight < 0) return;
    // Growing from 800 by 600 to 900 by 650 gives 100 and 50. ResizedRect decides by control id
    // what each child makes of them.
    const int dx = cx - m_nLastWidth, dy = cy - m_nLastHeight;
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // Children move without repainting; the Invalidate at the end redraws everything once.
        child->MoveWindow(ResizedRect(static_cast<UINT>(child->GetDlgCtrlID()), rect, dx, dy), FALSE);
    }
    m_nLastWidth = cx;
    m_nLastHeight = cy;
    CRect status;
    // The status bar was moved in the loop above, so its pane edges are worked out from the new
    // place.
    m_pStatus->GetWindowRect(&status);
    ScreenToClient(&status);
    m_pStatus->SetParts({status.left + (status.Width() * 3) / 4, status.right});
    if (CWnd* grip = GetDlgItem(ctl::kSizeGrip)) grip->ShowWindow(type == kSizeMaximized ? SW_HIDE : SW_SHOW);
    Invalidate();
}

CommandContext CEquipMngDlg::Context() const {
    CommandContext context;
    context.level = SelectedLevel();
    // Before the list has a window it counts as empty, and an empty list has no selection.
    context.listItems = m_List.GetSafeHwnd() != nullptr ? m_List.GetItemCount() : 0;
    context.listHasSelection = context.listItems > 0 && SelectedListItem() >= 0;
    // Only the list's and the tree's own windows count as List and Tree. While a label is being
    // edited, the focus is in the edit box, which counts as Other.
    const CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr)
        context.focus = FocusOn::Nothing;
    else if (focus->m_hWnd == m_List.m_hWnd)
        context.focus = FocusOn::List;
    else if (focus->m_hWnd == m_Tree.m_hWnd)
        context.focus = FocusOn::Tree;
    else
        context.focus = FocusOn::Other;
    context.mode = m_nMode;
    context.galleryLoaded = m_bGalleryLoaded;
    context.noGraphicsEdit = m_bNoGraphicsEdit;
    return context;
}

// An empty result means that there is no rule for the command; UpdateButtons then leaves that
// button as it is.
std::optional<bool> CEquipMngDlg::CommandState(UINT command) const { return CommandEnabled(command, Context()); }

void CEquipMngDlg::UpdateCommands() {
    // Enabling a button can send messages that come back through WindowProc to this method; the
    // flag ends that loop.
    if (m_bUpdating || GetSafeHwnd() == nullptr) return;
    m_bUpdating = true;
    // One snapshot serves all buttons, so that they are judged on the same state.
    const CommandContext context = Context();
    m_pToolBar->UpdateButtons([&](UINT command) { return CommandEnabled(command, context); });
    m_bUpdating = false;
}

LRESULT CEquipMngDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    // Stands in for the idle update of the modal loop: after every message the
    // toolbar follows the rules.
    if (message != WM_DESTROY) UpdateCommands();
    return result;
}

void CEquipMngDlg::OpenPopup(UINT menuId) {
    if (m_bReadOnly) return;
    m_OpenedPopups.push_back(menuId);
    OpenGalleryPopup(menuId, *this);
}

LRESULT CEquipMngDlg::OnInitMenuPopup(WPARAM menu, LPARAM) {
    // Every pop-up, the tree's included, follows the rules as the toolbar does.
    if (CMenu* popup = PopupMenuOf(menu)) {
        const CommandContext context = Context();
        UpdatePopupItems(*popup, [&](UINT command) { return CommandEnabled(command, context); });
    }
    return 0;
}

void CEquipMngDlg::OnListRightClick(NMHDR*, LRESULT* result) {
    *result = 0;
    if (m_List.GetItemCount() == 0 || m_bReadOnly) return;
    const int selected = SelectedListItem();
    // A selected row without text gets no menu.
    if (selected >= 0 && !m_List.GetItemText(selected, 0).IsEmpty()) OpenPopup(228);
}

LRESULT CEquipMngDlg::OnSlideContext(WPARAM index, LPARAM viewId) {
    if (m_bReadOnly) return 1;
    const int item = static_cast<int>(index);
    const UINT view = static_cast<UINT>(viewId);
    if (view != ctl::kView2d && view != ctl::kView3d) return 1;
    // The menu opens only for a slide that has a list item. The views are refreshed in either
    // case, and an index past the end leaves no slide chosen.
    if (item < m_List.GetItemCount()) OpenPopup(view == ctl::kView2d ? 232 : 233);
    ShowSlidesAt(item);
    return 1;
}

void CEquipMngDlg::OnLayoutMenu() {
    if (!m_bReadOnly) OpenPopup(231);
}

void CEquipMngDlg::OnLayout(UINT command) {
    // The size comes from the distance to kLayout2, so the layout ids must be consecutive:
    // kLayout2 gives 2 by 2, the next id 3 by 3. Only the 2D view changes.
    const int size = static_cast<int>(command - cmd::kLayout2) + 2;
    m_Sld2d.SetRowCol(size, size);
    ShowSlidesAt(SelectedListItem());
    Invalidate();
}

void CEquipMngDlg::ShowSlidesAt(int index) {
    // Without a type there are no slides to show; both views are emptied and the focus stays where
    // it is.
    if (m_TypeFiles.TypeKey().IsEmpty()) {
        m_Sld2d.ClearSlides();
        m_Sld3d.ClearSlides();
        return;
    }
    const std::vector<CSldFileData*>& slides2d = m_TypeFiles.Slides2d().GetSlbData();
    // The 2D and 3D lists are checked separately, as their lengths may differ. With five 2D
    // slides, index 7 becomes -1: all five are shown and none is chosen.
    const bool inside = index >= 0 && index < static_cast<int>(slides2d.size());
    m_Sld2d.SetSldAry(slides2d, inside ? index : -1);
    const std::vector<CSldFileData*>& slides3d = m_TypeFiles.Slides3d().GetSlbData();
    // The 3D view gets just the slide at this index, which is why it is always number 0 there.
    if (index >= 0 && index < static_cast<int>(slides3d.size()))
        m_Sld3d.SetSldAry({slides3d[index]}, 0);
    else
        m_Sld3d.ClearSlides();
    // Context reads the focus, so after this the commands are judged as for the list.
    m_List.SetFocus();
}

void CEquipMngDlg::ListAddItem(const CString& text) { m_List.InsertItem(m_List.GetItemCount(), text); }

bool CEquipMngDlg::CheckNameChars(const CString& name) {
    if (!ForbiddenNameChar(name)) return true;
    // The warning is shown here, so a caller that gets false need not show one itself.
    ShowGalleryBox(ForbiddenNameWarning(), GalleryBox::Warning, this, false);
    return false;
}

// Only flags the project's equipment as changed; writing the gallery is a separate step, as in
// OnClose.
void CEquipMngDlg::MarkChanged() { CIProject::SetFlagEquChange(true); }
