/*
 * Drives the type editor from the tree selection: the handlers look up the selected entry or type,
 * change the catalogue through PvSteelSecMgr or the type itself, and then bring the tree or the
 * list into line. Selecting an item fills the form through ShowSelected. The name, prefix, picture
 * and flags reach the type when OnApply runs, while parameter edits go straight into it. Deleting
 * an entry, renaming a type or touching its parameters first passes a check that no component uses
 * one of its sizes. The controls exist once OnInitDialog runs, so the accessors must not be called
 * earlier.
 */
#include "sec_type_edit_dlg.h"

#include "PvProfiles/SectionKinds.h"
#include "catalogue_tree.h"
#include "mfc/app.h"
#include "mfc/controls.h"
#include "section_resources.h"
#include "size_use.h"
#include "type_picture.h"

IMPLEMENT_DYNAMIC(CSecTypeEditDlg, CDialog)

BEGIN_MESSAGE_MAP(CSecTypeEditDlg, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_TYPE_TREE, OnSelchangedTree)
ON_BN_CLICKED(IDC_ADD_TYPE, OnAddType)
ON_BN_CLICKED(IDC_ADD_NODE, OnAddNode)
ON_BN_CLICKED(IDC_DELETE_ENTRY, OnDeleteEntry)
ON_BN_CLICKED(IDC_APPLY, OnApply)
ON_BN_CLICKED(IDC_ADD_PARAM, OnAddParam)
ON_BN_CLICKED(IDC_MODIFY_PARAM, OnModifyParam)
ON_BN_CLICKED(IDC_DELETE_PARAM, OnDeleteParam)
ON_BN_CLICKED(IDC_SAVE, OnSave)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
END_MESSAGE_MAP()

namespace {

// Controls that mean something for a type but not for a node. The name edit is left out because
// OnApply renames nodes through it too.
constexpr int kTypeControls[] = {IDC_TYPE_PREFIX, IDC_TYPE_PICTURE, IDC_ADD_PARAM,   IDC_DELETE_PARAM,
                                 IDC_PARAM_LIST,  IDC_ALLOW_ADD,    IDC_DISALLOW_ADD};

const char* YesNo(bool yes) { return yes ? "YES" : "NO"; }

// The id must belong to a button of the created dialog, since the result is dereferenced at once.
CButton& Button(const CWnd& dialog, int id) { return *static_cast<CButton*>(dialog.GetDlgItem(id)); }

// Checks one of a pair of radio buttons.
void CheckOneOf(const CWnd& dialog, int first, int second, bool firstOn) {
    // Both buttons are set because SetCheck, unlike a click by the user, does not clear the other
    // button of a radio group.
    Button(dialog, first).SetCheck(firstOn ? BST_CHECKED : BST_UNCHECKED);
    Button(dialog, second).SetCheck(firstOn ? BST_UNCHECKED : BST_CHECKED);
}

bool IsChecked(const CWnd& dialog, int id) { return Button(dialog, id).GetCheck() == BST_CHECKED; }

}  // namespace

CSecTypeEditDlg::CSecTypeEditDlg(CWnd* parent) : CDialog(kSecTypeEditDialog, parent) {}

CTreeCtrl& CSecTypeEditDlg::Tree() const { return *static_cast<CTreeCtrl*>(GetDlgItem(IDC_TYPE_TREE)); }

CListCtrl& CSecTypeEditDlg::Params() const { return *static_cast<CListCtrl*>(GetDlgItem(IDC_PARAM_LIST)); }

BOOL CSecTypeEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillTree();
    CListCtrl& params = Params();
    int column = 0;
    // The order fixes the column numbers used with SetItemText: 0 name, 1 description, 2
    // visibility. Column 0 is also the key by which OnModifyParam and OnDeleteParam find the
    // parameter in the type.
    for (const char* heading : {"参数名", "参数描述", "是否可见"})
        params.InsertColumn(column++, heading, LVCFMT_LEFT, 50);
    params.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Both pairs start on their first button; ShowSelected replaces this with the type's own flags
    // once a type is selected.
    CheckOneOf(*this, IDC_ALLOW_ADD, IDC_DISALLOW_ADD, true);
    CheckOneOf(*this, IDC_SHOW_HIDDEN, IDC_HIDE_HIDDEN, true);
    return TRUE;
}

// Loads the catalogue if nothing has done so yet, since the root node is read right after. The
// root gets a visible item here so that it can be selected as the place for new nodes and types.
void CSecTypeEditDlg::FillTree() {
    if (!PvSteelSecMgr::IsLoaded()) PvSteelSecMgr::Load();
    PvSteelSecMgr::_secTypeNode* root = nullptr;
    PvSteelSecMgr::GetRootNode(root);
    m_items.AttachImages(Tree());
    // One top item for the root itself, with an unset id.
    const HTREEITEM top = AddItem(root->strName, PvSecTypeID(), false, TVI_ROOT);
    m_items.Fill(Tree(), top);
    Tree().Expand(top, TVE_EXPAND);
}

// Type controls and the two add buttons are enabled in opposition: new entries go under a node,
// and a type cannot hold any.
void CSecTypeEditDlg::EnableTypeControls(bool typeSelected) {
    for (int id : kTypeControls) GetDlgItem(id)->EnableWindow(typeSelected);
    GetDlgItem(IDC_ADD_NODE)->EnableWindow(!typeSelected);
    GetDlgItem(IDC_ADD_TYPE)->EnableWindow(!typeSelected);
}

void CSecTypeEditDlg::OnSelchangedTree(NMHDR*, LRESULT* result) {
    ShowSelected();
    if (result) *result = 0;
}

// Rebuilds the list from the type, so rows of the type shown before do not linger. InsertItem
// returns the row it used, and the other two columns are written to that row.
void CSecTypeEditDlg::ShowParams(const PvSteelSecType& type) {
    CListCtrl& params = Params();
    params.DeleteAllItems();
    const int count = type.GetParamTableCount(PvSteelSecType::AllShown);
    for (int i = 0; i < count; ++i) {
        CString name;
        CString shown;
        type.GetParamName(i, name);
        type.GetShowName(i, shown);
        const int row = params.InsertItem(params.GetItemCount(), name);
        params.SetItemText(row, 1, shown);
        params.SetItemText(row, 2, YesNo(type.IsVisibleParam(i)));
    }
}

void CSecTypeEditDlg::ShowSelected() {
    const Entry* entry = SelectedEntry();
    if (!entry) return;
    // A node has just a name to show. The other fields keep their contents, which does no harm
    // because OnApply reads nothing but the name for a node.
    if (!entry->isType) {
        EnableTypeControls(false);
        CString name;
        if (PvSteelSecMgr::GetTypeNodeName(entry->id, name)) SetDlgItemText(IDC_TYPE_NAME, name);
        return;
    }
    EnableTypeControls(true);
    PvSteelSecType* type = SelectedType();
    if (!type) return;
    CString text;
    type->GetSecTypeName(text);
    SetDlgItemText(IDC_TYPE_NAME, text);
    // The prefix may be null, which is shown as an empty text.
    SetDlgItemText(IDC_TYPE_PREFIX, type->GetTypePreName() ? type->GetTypePreName() : "");
    SetDlgItemText(IDC_TYPE_PICTURE, pv::profiles::TypePictureName(*type));
    ShowParams(*type);
    CheckOneOf(*this, IDC_ALLOW_ADD, IDC_DISALLOW_ADD, type->IsAllowAddSecSize());
    CheckOneOf(*this, IDC_SHOW_HIDDEN, IDC_HIDE_HIDDEN, type->IsShowHideData());
}

void CSecTypeEditDlg::OnAddType() {
    const Entry* entry = SelectedEntry();
    if (!entry) {
        AfxMessageBox("请选中一个节点！");
        return;
    }
    // Types go into the root or a first-level node.
    if (entry->isType || entry->id.IsValidTypeId()) {
        AfxMessageBox("不能在此添加");
        return;
    }
    CSetTypeNode prompt(this);
    prompt.m_bKindEnabled = 1;
    if (prompt.DoModal() != IDOK || prompt.m_nKind < 0) return;
    // The name is checked before AddSecType, so a name that is taken leaves no nameless type
    // behind in the catalogue.
    if (PvSteelSecMgr::RefuseTakenTypeName(prompt.m_strName)) return;
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::AddSecType(entry->id, static_cast<secTypeAttdId>(prompt.m_nKind), type) || !type) return;
    type->SetSecTypeName(prompt.m_strName);
    // A new type shows its kind's picture, the one its sizes are measured on.
    type->SetSecTypePicName(GetSecKindPictureName(static_cast<secTypeAttdId>(prompt.m_nKind)));
    // Selecting the new item sends the selection notice, and that fills the form with the new
    // type.
    const HTREEITEM item = AddItem(prompt.m_strName, type->TypeID(), true, Tree().GetSelectedItem());
    Tree().SelectItem(item);
    Tree().EnsureVisible(item);
}

void CSecTypeEditDlg::OnAddNode() {
    const Entry* entry = SelectedEntry();
    if (!entry) {
        AfxMessageBox("请选中一个节点！");
        return;
    }
    if (entry->isType) {
        AfxMessageBox("不能在此添加类型");
        return;
    }
    // An id with one level or more is already a first-level node, so of the nodes just the root
    // item, whose id is unset, gets past this.
    if (entry->id.GetTypeNodeCount() >= 1) {
        AfxMessageBox("该节点不能添加子节点");
        return;
    }
    CSetTypeNode prompt(this);
    prompt.m_bKindEnabled = 0;
    if (prompt.DoModal() != IDOK) return;
    char index = 0;
    if (!PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index)) return;
    // The new id is the root's unset id with the index from AddTypeNode at level 0. If AddTypeNode
    // gives 3, the id holds 3 at level 0 and names the new node.
    PvSecTypeID id = entry->id;
    id.SetSecTypeId(0, index);
    PvSteelSecMgr::SetTypeNodeName(id, prompt.m_strName);
    const HTREEITEM item = AddItem(prompt.m_strName, id, false, Tree().GetSelectedItem());
    Tree().SelectItem(item);
    Tree().EnsureVisible(item);
}

void CSecTypeEditDlg::OnDeleteEntry() {
    const HTREEITEM item = Tree().GetSelectedItem();
    const Entry* entry = SelectedEntry();
    // The root stays, and nodes below the first level have no id of their own.
    if (!entry || (!entry->isType && (entry->id.IsEmpty() || entry->id.IsValidTypeId()))) return;
    // One used size is enough to refuse the deletion; the message names that size and what uses
    // it.
    CString usedBy;
    if (const PvSteelSec* used = pv::profiles::FirstUsedSizeOf(entry->id, usedBy)) {
        pv::profiles::ShowSizeInUse(used->SizeName(), usedBy, true);
        return;
    }
    const PvSecTypeID id = entry->id;
    // The tree item goes after the catalogue has cleared the entry, so a failed Clear leaves the
    // item in place.
    if (!PvSteelSecMgr::Clear(&id)) return;
    Tree().DeleteItem(item);
}

// Applies the form to the selected entry. An empty name is ignored for a node but refused with a
// message for a type, which also needs a picture and at least one parameter. The checks and the
// rename come before the picture and flags are set, so a refusal applies none of the form.
void CSecTypeEditDlg::OnApply() {
    const Entry* entry = SelectedEntry();
    if (!entry) return;
    CString name;
    GetDlgItemText(IDC_TYPE_NAME, name);
    if (!entry->isType) {
        if (!name.IsEmpty()) PvSteelSecMgr::SetTypeNodeName(entry->id, name);
        return;
    }
    CString picture;
    GetDlgItemText(IDC_TYPE_PICTURE, picture);
    if (name.IsEmpty()) {
        AfxMessageBox("截面类型名称 不能为空");
        return;
    }
    if (picture.IsEmpty()) {
        AfxMessageBox("截面图片名 不能为空");
        return;
    }
    if (Params().GetItemCount() == 0) {
        AfxMessageBox("截面参数 不能为空");
        return;
    }
    PvSteelSecType* type = SelectedType();
    if (!type) return;
    CString prefix;
    GetDlgItemText(IDC_TYPE_PREFIX, prefix);
    if (!NamesMayChange(*type, name, prefix)) {
        ShowSelected();  // the type as it stays
        return;
    }
    if (!PvSteelSecMgr::RenameSecType(*type, name, prefix)) {
        ShowSelected();
        return;
    }
    // Reached for a used type as well when its name and prefix are unchanged, so its picture and
    // flags stay editable.
    type->SetSecTypePicName(picture);
    type->SetAllowAddSecSize(IsChecked(*this, IDC_ALLOW_ADD));
    type->SetShowHideData(IsChecked(*this, IDC_SHOW_HIDDEN));
}

// Unchanged names pass without a search for users. With a stored prefix "H", the entry " H" trims
// to the same text and passes; "HW" differs and is refused while a size is in use.
bool CSecTypeEditDlg::NamesMayChange(const PvSteelSecType& type, const CString& name, const CString& prefix) const {
    CString current;
    type.GetSecTypeName(current);
    // Components find their sizes by the type's name and the prefix their size names
    // begin with; a blank in front of the prefix only marks new sizes as the user's.
    if (name == current && pv::profiles::Trimmed(prefix) == pv::profiles::Trimmed(type.GetTypePreName())) return true;
    return ParamsMayChange(type);
}

// Shows the message itself, so callers simply stop on false.
bool CSecTypeEditDlg::ParamsMayChange(const PvSteelSecType& type) const {
    CString usedBy;
    const PvSteelSec* used = pv::profiles::FirstUsedSize(type, usedBy);
    if (used) pv::profiles::ShowSizeInUse(used->SizeName(), usedBy, false);
    return used == nullptr;
}

void CSecTypeEditDlg::OnAddParam() {
    PvSteelSecType* type = SelectedType();
    // Checked before the prompt, so the user does not fill in a parameter that would then be
    // refused.
    if (!type || !ParamsMayChange(*type)) return;
    CSecTypeParamDlg prompt(this);
    if (prompt.DoModal() != IDOK) return;
    if (!type->InsertParam(prompt.m_strParamName, prompt.m_strParamDesc, prompt.m_bParamVisible != 0)) return;
    CListCtrl& params = Params();
    const int row = params.InsertItem(params.GetItemCount(), prompt.m_strParamName);
    params.SetItemText(row, 1, prompt.m_strParamDesc);
    params.SetItemText(row, 2, YesNo(prompt.m_bParamVisible != 0));
}

void CSecTypeEditDlg::OnModifyParam() {
    PvSteelSecType* type = SelectedType();
    CListCtrl& params = Params();
    // The mark is -1 when no row has been picked, which the next check catches.
    const int row = params.GetSelectionMark();
    if (!type || row < 0 || !ParamsMayChange(*type)) return;
    CSecTypeParamDlg prompt(this);
    if (prompt.DoModal() != IDOK) return;
    // The type finds the parameter by its old name, so that is read before the row is overwritten.
    const CString oldName = params.GetItemText(row, 0);
    if (!type->ModifyParam(oldName, prompt.m_strParamName, prompt.m_strParamDesc, prompt.m_bParamVisible != 0)) return;
    params.SetItemText(row, 0, prompt.m_strParamName);
    params.SetItemText(row, 1, prompt.m_strParamDesc);
    params.SetItemText(row, 2, YesNo(prompt.m_bParamVisible != 0));
}

void CSecTypeEditDlg::OnDeleteParam() {
    CListCtrl& params = Params();
    const int row = params.GetSelectionMark();
    PvSteelSecType* type = SelectedType();
    if (!type || row < 0 || !ParamsMayChange(*type)) return;
    // The row goes only if the type removed the parameter, which keeps list and type in step.
    if (type->RemoveParam(params.GetItemText(row, 0))) params.DeleteItem(row);
}

void CSecTypeEditDlg::OnSave() { PvSteelSecMgr::Save(); }

// Closing undoes nothing: changes already made stay in the catalogue in memory, whether saved or
// not.
void CSecTypeEditDlg::OnClose() { EndDialog(IDCANCEL); }
