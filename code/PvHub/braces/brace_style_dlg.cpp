/*
 * Runs both brace style dialogs from one class, told apart by a BraceDialogKind. Opening reads the
 * last index from the store and shows that style; each style's list is read on first use and kept
 * in edited_. Edits travel from the picture control into that list when the selection changes or
 * OK is pressed, and OK then writes the lists back. The index and dimension members follow the
 * style being shown, so after a cancel they hold the last one shown, not the stored choice.
 */
#include "brace_style_dlg.h"

#include <cstdlib>

#include "PvAttribStore/InterItem.h"
#include "PvSysStore/SysData.h"
#include "mfc/app.h"
#include "mfc/controls.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

constexpr UINT kPictureControl = 1001;
constexpr DWORD kStyleListStyle = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPlaceStyle = WS_BORDER;

// The list box sorts its entries, and its selection is used directly as the style index. That
// works because these names sort in index order; a renamed style must keep its place.
const char* const kStyleNames[kBraceStyleCount] = {"支撑1", "支撑2", "支撑3", "支撑4", "支撑5", "支撑6"};

// The twins share one layout; the diagonal one is a unit lower.
pv::mfc::DialogTemplate BraceTemplate(const BraceDialogKind& kind, const char* caption, int height) {
    return {kind.templateId,
            caption,
            0,
            0,
            300,
            height,
            {
                {IDOK, ControlKind::DefPushButton, "确定", 180, height - 21, 50, 14},
                {IDCANCEL, ControlKind::PushButton, "取消", 237, height - 21, 50, 14},
                {kind.picturePlace, ControlKind::Picture, "", 90, 7, 203, 171, kPlaceStyle},
                {kind.styleList, ControlKind::ListBox, "", 7, 7, 74, 171, kStyleListStyle, "IDC_STYLES"},
            }};
}

const pv::mfc::DialogTemplate kAxisBraceTemplate = BraceTemplate(kAxisBraceDialog, "轴段支撑", 207);
const pv::mfc::DialogTemplate kDiagonalBraceTemplate = BraceTemplate(kDiagonalBraceDialog, "对角支撑", 206);
// A registration takes its template by name, so the templates are defined first: statics of one
// source file are initialised in order of definition.
const pv::mfc::DialogTemplateRegistration kAxisBraceRegistration(kAxisBraceTemplate);
const pv::mfc::DialogTemplateRegistration kDiagonalBraceRegistration(kDiagonalBraceTemplate);
}  // namespace

// The pair {"LastIndex", "3"} gives 3 and "7" gives 0. Text that is no number also gives 0 through
// atoi, and the last of several pairs wins.
int StyleIndexFromList(const CStringArray& pairs, int current) {
    int index = current;
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
        if (pairs[i] == "LastIndex") index = std::atoi(pairs[i + 1].str().c_str());
    // A value from an older or a damaged store names no style.
    return index >= 0 && index < kBraceStyleCount ? index : 0;
}

}  // namespace pvhub

// Both list ids are mapped here because the two dialogs share this class.
BEGIN_MESSAGE_MAP(CBraceStyleDlg, CDialog)
ON_LBN_SELCHANGE(pvhub::kAxisBraceDialog.styleList, OnStyleChange)
ON_LBN_SELCHANGE(pvhub::kDiagonalBraceDialog.styleList, OnStyleChange)
END_MESSAGE_MAP()

CBraceStyleDlg::CBraceStyleDlg(const pvhub::BraceDialogKind& kind, CWnd* parent)
    : CDialog(kind.templateId, parent), kind_(kind) {}

CString CBraceStyleDlg::ItemPath(const char* item) const { return CString(kind_.storeFolder) + item; }

// Items count from 1: style 0 is stored as "ZC1".
CString CBraceStyleDlg::StyleItemPath(int index) const {
    CString item;
    item.Format("ZC%d", index + 1);
    return ItemPath(item.str().c_str());
}

// Reads the store on the first request and afterwards returns the same list, so edits survive a
// change of style. A filled entry also marks the style for writing in Store, even if it was only
// looked at.
CStringArray& CBraceStyleDlg::StyleList(int index) {
    std::optional<CStringArray>& list = edited_[index];
    if (!list) {
        list.emplace();
        CInterItem::GetDataList(StyleItemPath(index), *list);
    }
    return *list;
}

// A dimension the list doesn't name, or names with an empty value, keeps its present number.
void CBraceStyleDlg::TakeDimensions(const CStringArray& pairs) {
    const std::pair<const char*, double*> dimensions[] = {
        {"a1", &m_a1}, {"a2", &m_a2}, {"d1", &m_d1}, {"d2", &m_d2}, {"d3", &m_d3}};
    // A name stored without its value (the store keeps a last odd name so) changes nothing.
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2)
        for (const auto& [name, value] : dimensions)
            if (pairs[i] == name && !pairs[i + 1].IsEmpty()) *value = std::atof(pairs[i + 1].str().c_str());
}

void CBraceStyleDlg::ShowStyle() {
    TakeDimensions(StyleList(m_nIndex));
    CString picture;
    picture.Format(kind_.pictureFormat, m_nIndex + 1);
    picture_.SetSectType(0);
    picture_.SetSectFileName(CISysdata::GetPVSysDir() + picture);
    picture_.SetWndData(StyleList(m_nIndex));
    picture_.Open();
}

BOOL CBraceStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each showing starts again from the store.
    for (auto& list : edited_) list.reset();
    auto* styles = static_cast<CListBox*>(GetDlgItem(kind_.styleList));
    styles->ResetContent();
    for (const char* name : pvhub::kStyleNames) styles->AddString(name);
    CStringArray last;
    // Without a stored index the dialog opens on the present m_nIndex.
    CInterItem::GetDataList(ItemPath("LastIndex"), last);
    m_nIndex = pvhub::StyleIndexFromList(last, m_nIndex);
    styles->SetCurSel(m_nIndex);

    CRect place;
    GetDlgItem(kind_.picturePlace)->GetWindowRect(&place);
    // GetWindowRect answers in screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    ScreenToClient(&place);
    place.DeflateRect(2, 2);
    picture_.Create(place, this, pvhub::kPictureControl, true);
    ShowStyle();
    return TRUE;
}

void CBraceStyleDlg::OnStyleChange() {
    // The edits of the style left are kept for OK; nothing is stored yet.
    const int chosen = static_cast<CListBox*>(GetDlgItem(kind_.styleList))->GetCurSel();
    // GetCurSel gives -1 when nothing is selected.
    if (chosen < 0 || chosen >= pvhub::kBraceStyleCount) return;
    // Must come before m_nIndex changes, or the old style's edits would land in the new style's
    // list.
    picture_.GetWndData(StyleList(m_nIndex));
    m_nIndex = chosen;
    ShowStyle();
}

bool CBraceStyleDlg::Store() {
    CStringArray last;
    last.Add("LastIndex");
    CString index;
    index.Format("%d", m_nIndex);
    last.Add(index);
    // The pointers refer to last and to entries of edited_, so neither may be changed until the
    // writing is done.
    std::vector<std::pair<CString, const CStringArray*>> writes{{ItemPath("LastIndex"), &last}};
    for (int style = 0; style < pvhub::kBraceStyleCount; ++style)
        if (edited_[style]) writes.emplace_back(StyleItemPath(style), &*edited_[style]);
    // Every item is looked for before anything is written, so a store that lacks one
    // keeps all it had.
    for (const auto& [path, list] : writes) {
        // Read only to learn whether the item exists; the content is dropped.
        CStringArray stored;
        if (CInterItem::GetDataList(path, stored)) continue;
        CString message;
        message.Format("属性库中没有\"%s\"，支撑设置不能保存", path);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    for (const auto& [path, list] : writes) CInterItem::SetDataList(path, *list);
    return true;
}

void CBraceStyleDlg::OnOK() {
    // Fetches the edits still in the picture, so that Store writes them too.
    picture_.GetWndData(StyleList(m_nIndex));
    // A failed store leaves the dialog open with the edits intact.
    if (!Store()) return;
    TakeDimensions(StyleList(m_nIndex));
    CDialog::OnOK();
}
