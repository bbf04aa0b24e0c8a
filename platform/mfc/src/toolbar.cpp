/*
 * Keeps a toolbar's buttons as a plain array and turns clicks and tip requests into messages for
 * the owner window. CToolBarCtrl addresses the same array by command id, through CommandToIndex,
 * while CToolBar works by position. CreateEx makes the window and names its parent as owner; until
 * there is an owner, clicks and tips do nothing.
 */
#include "mfc/toolbar.h"

#include "mfc/tooltip.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

int CToolBarCtrl::GetButtonCount() const { return bar_.GetCount(); }

BOOL CToolBarCtrl::EnableButton(UINT id, BOOL enable) {
    const int index = bar_.CommandToIndex(id);
    if (index < 0) return FALSE;
    bar_.buttons_[static_cast<std::size_t>(index)].enabled = enable != FALSE;
    return TRUE;
}

BOOL CToolBarCtrl::IsButtonEnabled(UINT id) const {
    const int index = bar_.CommandToIndex(id);
    return index >= 0 && bar_.buttons_[static_cast<std::size_t>(index)].enabled ? TRUE : FALSE;
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
    if (parent == nullptr || !parent->IsWindow()) return FALSE;
    ctrlStyle_ = ctrlStyle;
    // The bar's own style bits go to SetBarStyle, while the window gets only the upper 16 bits of
    // the style, so that CBRS_ values in the lower half aren't taken for window style bits.
    SetBarStyle(style & (CBRS_ALIGN_ANY | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC));
    dockedSide_ = style & CBRS_ALIGN_ANY;
    if (!CWnd::Create("ToolbarWindow32", "", (style & ~0xFFFFu) | WS_CHILD, CRect(), parent, id)) return FALSE;
    SetOwner(parent);
    return TRUE;
}

// Discards the earlier buttons. Each new one takes its position as its image; without ids the
// buttons keep their default id until SetButtonInfo sets one.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    if (count < 0) return FALSE;
    buttons_.assign(static_cast<std::size_t>(count), Button{});
    for (int i = 0; i < count; ++i) {
        buttons_[static_cast<std::size_t>(i)].image = i;
        if (ids != nullptr) buttons_[static_cast<std::size_t>(i)].id = ids[i];
    }
    return TRUE;
}

// Replaces the whole button, so one that was disabled is enabled again.
void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    if (index < 0 || index >= GetCount()) return;
    buttons_[static_cast<std::size_t>(index)] = Button{id, style, image, true};
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const {
    // A bad index yields id 0, style 0 and image -1, so the outputs are set in either case.
    const Button button =
        index >= 0 && index < GetCount() ? buttons_[static_cast<std::size_t>(index)] : Button{0, 0, -1};
    id = button.id;
    style = button.style;
    image = button.image;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
    if (index >= 0 && index < GetCount()) buttons_[static_cast<std::size_t>(index)].style = style;
}

UINT CToolBar::GetButtonStyle(int index) const {
    return index >= 0 && index < GetCount() ? buttons_[static_cast<std::size_t>(index)].style : 0;
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? buttons_[static_cast<std::size_t>(index)].id : 0;
}

// The first match wins when several buttons share an id.
int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (buttons_[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

CString CToolBar::GetButtonTip(int index) const {
    CWnd* owner = GetOwner();
    if ((GetBarStyle() & CBRS_TOOLTIPS) == 0 || owner == nullptr || index < 0 || index >= GetCount()) return CString();
    // The owner is asked as a tooltip control would ask it, with the command id in idFrom. It must
    // write its answer into szText, the only place read back.
    TOOLTIPTEXTA tip;
    tip.hdr.hwndFrom = GetSafeHwnd();
    tip.hdr.idFrom = GetItemID(index);
    tip.hdr.code = TTN_NEEDTEXTA;
    owner->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
    return CString(tip.szText);
}

BOOL CToolBar::ClickButton(int index) {
    if (index < 0 || index >= GetCount()) return FALSE;
    const Button& button = buttons_[static_cast<std::size_t>(index)];
    // Separators, disabled buttons and a disabled bar refuse the click, just as they would a
    // user's.
    if ((button.style & TBSTYLE_SEP) != 0 || !button.enabled || !IsWindowEnabled()) return FALSE;
    CWnd* owner = GetOwner();
    if (owner == nullptr) return FALSE;
    // SendMessage returns only after the owner has handled the command, so its effects are in
    // place when TRUE is returned.
    owner->SendMessage(WM_COMMAND, MAKEWPARAM(button.id, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
}
