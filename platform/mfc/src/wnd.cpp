/*
 * Implements windows without a native window behind each one: a window's text, style, rectangle,
 * timers and scroll state sit in a WindowRecord held by the shared WindowSystem, and a CWnd keeps
 * just the handle. CreateEx adds a record, links it to its parent or owner and sends WM_CREATE;
 * DestroyWindowRecord takes it apart again. Messages go through WindowProc to OnWndMsg, which
 * searches the message map, and fall back to DefWindowProc. State calls look the record up by
 * handle first and give a neutral result when it is gone, so a window must be created or
 * subclassed before they have any effect.
 */
#include "mfc/wnd.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "mfc/data_exchange.h"
#include "window_record.h"

using pv::mfc::WindowRecord;
using pv::mfc::WindowSystem;

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace pv::mfc {

WindowRecord* RecordOf(HWND hwnd) { return WindowSystem::Get().Find(hwnd); }

// Null has two causes: the handle has no record, or the record has no object at the moment, as
// while ~CWnd is taking its window down.
CWnd* TargetOf(HWND hwnd) {
    WindowRecord* record = RecordOf(hwnd);
    return record ? record->target : nullptr;
}

namespace {

// The top-level windows made over the window: their owner. A pop-up made over a child
// window (a dialog's control, a view) is owned by that child here.
std::vector<HWND> OwnedWindowsOf(HWND owner) {
    // Handles are collected, not record pointers, so the caller can destroy the windows one by
    // one: a handle whose window has gone meanwhile simply finds no record.
    std::vector<HWND> owned;
    const WindowSystem& system = WindowSystem::Get();
    for (HWND hwnd : system.AllWindows())
        if (const WindowRecord* record = system.Find(hwnd); record && !record->parent && record->owner == owner)
            owned.push_back(hwnd);
    return owned;
}

}  // namespace

// Destroys a window, the windows it owns and its descendants: the owned windows first,
// then WM_DESTROY to the window, then the children (each with the windows it owns), then
// the window is forgotten and its object told (PostNcDestroy). So a modeless window never
// outlives the window it reports to.
void DestroyWindowRecord(HWND hwnd) {
    WindowRecord* record = RecordOf(hwnd);
    // The flag stops re-entry. A WM_DESTROY handler, or an object deleted during the teardown, may
    // ask for the same window to be destroyed again, and that call ends here.
    if (!record || record->destroying) return;
    record->destroying = true;
    for (HWND owned : OwnedWindowsOf(hwnd)) DestroyWindowRecord(owned);
    // Destroying the owned windows ran code of other window objects, so the record is looked up
    // again instead of trusting the earlier pointer. The same is done after WM_DESTROY.
    record = RecordOf(hwnd);
    if (!record) return;
    // A record without a target gets no WM_DESTROY. ~CWnd relies on this when it clears the target
    // before calling.
    if (record->target) ::SendMessage(hwnd, WM_DESTROY, 0, 0);
    record = RecordOf(hwnd);
    if (!record) return;
    // The list is copied because each child erases itself from record->children as it goes, which
    // would upset a loop over the original.
    const std::vector<WindowRecord*> children = record->children;
    for (WindowRecord* child : children) DestroyWindowRecord(child->handle);
    if (record->parent) std::erase(record->parent->children, record);
    CWnd* target = record->target;
    // The default object is moved out of the record so that it outlives Remove. It is deleted when
    // this function returns, after the target has been told.
    std::unique_ptr<CWnd> defaultObject = std::move(record->defaultObject);
    // The handles are cleared before the record goes, so the destructor of either object finds no
    // record and does not start a second destruction.
    if (target && target->m_hWnd == hwnd) target->m_hWnd = nullptr;
    if (defaultObject) defaultObject->m_hWnd = nullptr;
    WindowSystem::Get().Remove(hwnd);
    // This comes last and the target is not touched afterwards, since an object may delete itself
    // in PostNcDestroy. A default object is not told; the record owned it and it is deleted here.
    if (target && target != defaultObject.get()) pv::mfc::WindowSystemAccess::PostNcDestroy(*target);
}

}  // namespace pv::mfc

using pv::mfc::DestroyWindowRecord;
using pv::mfc::RecordOf;
using pv::mfc::TargetOf;

CWnd::CWnd() = default;

CWnd::~CWnd() {
    WindowRecord* record = Record();
    // An object that holds the handle but is no longer the target, because another object
    // subclassed the window, leaves the window alone.
    if (!record || record->target != this) return;
    if (record->defaultObject && record->defaultObject.get() != this) {
        // A member that subclassed a template control goes first: the control lives on.
        record->target = record->defaultObject.get();
        return;
    }
    // The object goes with its window; its handlers are gone already.
    record->target = nullptr;
    // When the record owns this very object, ownership is given up first; otherwise destroying the
    // record would delete an object whose destructor is already running.
    if (record->defaultObject.get() == this) record->defaultObject.release();
    DestroyWindowRecord(m_hWnd);
}

// The record is found by handle on each call and not cached in the object, so a window that has
// been destroyed shows up as null and not as a stale pointer.
WindowRecord* CWnd::Record() const { return m_hWnd ? RecordOf(m_hWnd) : nullptr; }

// Gives a reference to the slot inside the record, so a control's state belongs to the window and
// stays when a subclassing object comes or goes. The reference must not be kept past the window's
// destruction. Unlike the other accessors this one throws when there is no window, as it has no
// neutral value to refer to.
std::unique_ptr<pv::mfc::ControlState>& CWnd::ControlSlot() const {
    WindowRecord* record = Record();
    if (!record) throw std::logic_error("a control was used before its window was created");
    return record->control;
}

CWnd* CWnd::FromHandle(HWND hwnd) { return TargetOf(hwnd); }

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id, void*) {
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

// Builds the record completely, registers it, and then sends WM_CREATE. Fails without side effects
// when this object already has a live window, or when a WS_CHILD window is asked for without a
// parent that has one. A handle left over from a vanished window does not block a new creation.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent,
                    UINT id, void* param) {
    if (m_hWnd && Record()) return FALSE;
    WindowRecord* parentRecord = parent ? parent->Record() : nullptr;
    if ((style & WS_CHILD) && !parentRecord) return FALSE;
    auto created = std::make_unique<WindowRecord>();
    created->className = className ? className : "";
    created->text = windowName ? windowName : "";
    created->style = style;
    created->exStyle = exStyle;
    created->id = id;
    created->rect = rect;
    created->target = this;
    // A child is tied to its parent's record, while any other window just notes the parent's
    // handle as its owner. Exactly this difference decides whether DestroyWindowRecord reaches it
    // as a child or as an owned window.
    if (style & WS_CHILD) {
        created->parent = parentRecord;
    } else if (parent) {
        created->owner = parent->m_hWnd;
    }
    WindowRecord& record = WindowSystem::Get().Add(std::move(created));
    // The parent holds a plain pointer to the record. DestroyWindowRecord and SetParent erase it
    // again, and both sides of the link must change together.
    if (record.parent) record.parent->children.push_back(&record);
    // The handle has to be set before WM_CREATE is sent: SendMessage goes by it, and handlers need
    // it to create child windows.
    m_hWnd = record.handle;
    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hwndParent = parent ? parent->m_hWnd : nullptr;
    create.x = rect.left;
    create.y = rect.top;
    create.cx = rect.Width();
    create.cy = rect.Height();
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // A handler that answers -1 refuses the creation. The window is then destroyed in the usual
    // way, so children it had already made go too and the object's handle is cleared.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!Record()) return FALSE;
    DestroyWindowRecord(m_hWnd);
    return TRUE;
}

// Finds the control through the object that now stands for it, then takes over that object's
// handle. Fails when the parent has no such child or the child has no object.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    CWnd* item = parent->GetDlgItem(static_cast<int>(id));
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

// Redirects the window to this object by replacing the target alone; a default object stays in the
// record, ready for ~CWnd to hand the window back to it. An object already attached to a different
// handle is refused, while repeating the call for the same window does no harm.
BOOL CWnd::SubclassWindow(HWND hwnd) {
    WindowRecord* record = RecordOf(hwnd);
    if (!record || (m_hWnd && m_hWnd != hwnd)) return FALSE;
    record->target = this;
    m_hWnd = hwnd;
    return TRUE;
}

int CWnd::GetDlgCtrlID() const {
    const WindowRecord* record = Record();
    return record ? static_cast<int>(record->id) : 0;
}

// A child gives its parent's object; a window without a parent gives its owner's, so a dialog
// still finds the window it was opened over.
CWnd* CWnd::GetParent() const {
    const WindowRecord* record = Record();
    if (!record) return nullptr;
    return record->parent ? record->parent->target : TargetOf(record->owner);
}

// Returns what GetParent gave before the change, which for a top-level window is its owner. A null
// parent, or one without a window, makes this window parentless. Style bits and owner stay as they
// are.
CWnd* CWnd::SetParent(CWnd* newParent) {
    WindowRecord* record = Record();
    WindowRecord* parentRecord = newParent ? newParent->Record() : nullptr;
    if (!record) return nullptr;
    CWnd* previous = GetParent();
    if (record->parent) std::erase(record->parent->children, record);
    record->parent = parentRecord;
    // The window is added at the end, so even setting the same parent again moves it behind its
    // siblings in the order GetWindow and GetDlgItem use.
    if (parentRecord) parentRecord->children.push_back(record);
    return previous;
}

CWnd* CWnd::GetOwner() const {
    const WindowRecord* record = Record();
    if (!record) return nullptr;
    return record->owner ? TargetOf(record->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* owner) {
    if (WindowRecord* record = Record()) record->owner = owner ? owner->m_hWnd : nullptr;
}

// Searches direct children only, in list order, so with duplicate ids the first one is found. The
// cast lets an id of -1 match a child created with the same value as a UINT.
CWnd* CWnd::GetDlgItem(int id) const {
    const WindowRecord* record = Record();
    if (!record) return nullptr;
    for (const WindowRecord* child : record->children)
        if (child->id == static_cast<UINT>(id)) return child->target;
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT relation) const {
    const WindowRecord* record = Record();
    if (!record) return nullptr;
    // Children and owner can be asked for on any window; the sibling relations below need a parent
    // whose list can be searched.
    if (relation == GW_CHILD) return record->children.empty() ? nullptr : record->children.front()->target;
    if (relation == GW_OWNER) return TargetOf(record->owner);
    if (!record->parent) return nullptr;
    const auto& siblings = record->parent->children;
    // The search succeeds because CreateEx and SetParent enter each child in its parent's list,
    // which is what lets the next and previous cases step from the iterator.
    const auto it = std::find(siblings.begin(), siblings.end(), record);
    switch (relation) {
        case GW_HWNDFIRST: return siblings.front()->target;
        case GW_HWNDLAST: return siblings.back()->target;
        case GW_HWNDNEXT: return (it + 1 != siblings.end()) ? (*(it + 1))->target : nullptr;
        case GW_HWNDPREV: return (it != siblings.begin()) ? (*(it - 1))->target : nullptr;
        default: return nullptr;
    }
}

// Follows parents but not owners, so a pop-up is its own top-level window.
CWnd* CWnd::GetTopLevelParent() const {
    const WindowRecord* record = Record();
    if (!record) return nullptr;
    while (record->parent) record = record->parent;
    return record->target;
}

BOOL CWnd::IsChild(const CWnd* window) const {
    const WindowRecord* mine = Record();
    const WindowRecord* other = window ? window->Record() : nullptr;
    // The walk starts at the window's parent, so descendants of any depth count but a window is
    // not its own child. It stops before a null parent, so an object without a record matches
    // nothing.
    for (; other && other->parent; other = other->parent)
        if (other->parent == mine) return TRUE;
    return FALSE;
}

// Sent as a message, not written to the record, so that a class can handle WM_SETTEXT itself;
// DefWindowProc does the storing. Null becomes an empty text.
void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")); }

void CWnd::GetWindowText(CString& text) const {
    const WindowRecord* record = Record();
    text = record ? CString(record->text) : CString();
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    if (!buffer || maxCount <= 0) return 0;
    CString text;
    GetWindowText(text);
    // One place is kept for the terminator: with maxCount 4, "Hello" is copied as "Hel" and 3 is
    // returned.
    const int length = std::min(text.GetLength(), maxCount - 1);
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

int CWnd::GetWindowTextLength() const {
    const WindowRecord* record = Record();
    return record ? static_cast<int>(record->text.size()) : 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so a missing control gives an empty text and length 0, not the caller's old
    // content.
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
    return text.GetLength();
}

BOOL CWnd::EnableWindow(BOOL enable) {
    WindowRecord* record = Record();
    if (!record) return FALSE;
    const BOOL wasDisabled = record->Enabled() ? FALSE : TRUE;
    if (enable) {
        record->style &= ~WS_DISABLED;
    } else {
        record->style |= WS_DISABLED;
    }
    // Sends WM_ENABLE only on a real change. Enabling a disabled window compares TRUE with TRUE
    // and sends; enabling an enabled one compares FALSE with TRUE and does not. The style is
    // already updated when the handler runs.
    if (wasDisabled == (enable ? TRUE : FALSE)) SendMessage(WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    const WindowRecord* record = Record();
    return record && record->Enabled() ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int showCommand) {
    WindowRecord* record = Record();
    if (!record) return FALSE;
    const BOOL wasVisible = record->Visible() ? TRUE : FALSE;
    // Every command but SW_HIDE counts as showing; minimised or maximised states are not told
    // apart. The result is the window's own former flag, whatever its ancestors' state.
    const bool show = showCommand != SW_HIDE;
    if (show) {
        record->style |= WS_VISIBLE;
    } else {
        record->style &= ~WS_VISIBLE;
    }
    if (wasVisible != (show ? TRUE : FALSE)) SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    // Visible only when every ancestor is.
    for (const WindowRecord* record = Record(); record; record = record->parent)
        if (!record->Visible()) return FALSE;
    // The loop also falls through when there was no record at all, so that case is sorted out
    // here.
    return Record() ? TRUE : FALSE;
}

BOOL CWnd::IsWindow() const { return Record() ? TRUE : FALSE; }

DWORD CWnd::GetStyle() const {
    const WindowRecord* record = Record();
    return record ? record->style : 0;
}

DWORD CWnd::GetExStyle() const {
    const WindowRecord* record = Record();
    return record ? record->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    WindowRecord* record = Record();
    if (!record) return FALSE;
    const DWORD before = record->style;
    // Bits are removed before others are added, so a bit named in both ends up set: style 5 with
    // remove 1 and add 3 gives 7.
    record->style = (record->style & ~remove) | add;
    return before != record->style ? TRUE : FALSE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    WindowRecord* record = Record();
    if (!record) return FALSE;
    const DWORD before = record->exStyle;
    record->exStyle = (record->exStyle & ~remove) | add;
    return before != record->exStyle ? TRUE : FALSE;
}

void CWnd::SetFont(CFont* font, BOOL) {
    // Only the pointer is stored, so the font object must live as long as the window may use it.
    if (WindowRecord* record = Record()) record->font = font;
}

CFont* CWnd::GetFont() const {
    const WindowRecord* record = Record();
    return record ? record->font : nullptr;
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(WindowSystem::Get().focus); }

BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(WindowSystem::Get().foreground); }

CWnd* CWnd::SetActiveWindow() {
    if (!Record()) return nullptr;
    CWnd* previous = FromHandle(WindowSystem::Get().active);
    WindowSystem::Get().active = m_hWnd;
    return previous;
}

CWnd* CWnd::GetActiveWindow() { return FromHandle(WindowSystem::Get().active); }

CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(WindowSystem::Get().capture); }

void CWnd::GetWindowRect(CRect* rect) const {
    const WindowRecord* record = Record();
    if (!rect) return;
    if (!record) {
        *rect = CRect();
        return;
    }
    const CPoint origin = record->ScreenOrigin();
    *rect = CRect(origin, record->rect.Size());
}

void CWnd::GetClientRect(CRect* rect) const {
    const WindowRecord* record = Record();
    // The client area is the full rectangle moved to 0,0; nothing is taken off for borders or a
    // caption.
    if (rect) *rect = record ? CRect(0, 0, record->rect.Width(), record->rect.Height()) : CRect();
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    WindowRecord* record = Record();
    if (!record) return;
    const CRect before = record->rect;
    // The new rectangle is in place before any message goes out, so handlers read the final
    // geometry. Each message is sent only if its part changed: going from (0,0) 100 by 50 to
    // (10,0) 100 by 50 sends WM_MOVE and no WM_SIZE.
    record->rect = CRect(x, y, x + width, y + height);
    if (before.TopLeft() != record->rect.TopLeft()) SendMessage(WM_MOVE, 0, MAKELPARAM(x, y));
    if (before.Size() != record->rect.Size()) SendMessage(WM_SIZE, 0, MAKELPARAM(width, height));
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint) {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    WindowRecord* record = Record();
    if (!record) return FALSE;
    const CRect now = record->rect;
    // A part excluded by its flag is filled in from the present rectangle, so MoveWindow sees no
    // change there and sends no message for it. The window to insert after is ignored.
    const CPoint at = (flags & SWP_NOMOVE) ? now.TopLeft() : CPoint(x, y);
    const CSize size = (flags & SWP_NOSIZE) ? now.Size() : CSize(cx, cy);
    MoveWindow(at.x, at.y, size.cx, size.cy);
    // Visibility changes after the move, so a WM_SHOWWINDOW handler sees the new place. With both
    // flags given, hiding comes second and wins.
    if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::ScreenToClient(CPoint* point) const { ::ScreenToClient(m_hWnd, point); }

namespace {
// A rectangle between screen and client coordinates is its two corners moved alike.
void MoveCorners(CRect* rect, HWND hwnd, BOOL (*move)(HWND, CPoint*)) {
    if (!rect) return;
    CPoint topLeft = rect->TopLeft();
    CPoint bottomRight = rect->BottomRight();
    move(hwnd, &topLeft);
    move(hwnd, &bottomRight);
    *rect = CRect(topLeft, bottomRight);
}
}  // namespace

void CWnd::ScreenToClient(CRect* rect) const { MoveCorners(rect, m_hWnd, ::ScreenToClient); }

void CWnd::ClientToScreen(CPoint* point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ClientToScreen(CRect* rect) const { MoveCorners(rect, m_hWnd, ::ClientToScreen); }

void CWnd::MapDialogRect(CRect* rect) const {
    // Dialog units of the 8-point dialog font: 4 across are 6 pixels, 8 down are 13.
    if (!rect) return;
    // Half the divisor is added away from zero before dividing, which rounds to the nearest pixel
    // with the same size for either sign: 7 gives (42 + 2) / 4 = 11, and -7 gives -11.
    auto across = [](int v) { return (v * 6 + (v >= 0 ? 2 : -2)) / 4; };
    auto down = [](int v) { return (v * 13 + (v >= 0 ? 4 : -4)) / 8; };
    *rect = CRect(across(rect->left), down(rect->top), across(rect->right), down(rect->bottom));
}

void CWnd::Invalidate(BOOL) {
    // Nothing is painted here; the request is merely counted in the record. RedrawWindow does the
    // same and ignores its rectangle and flags.
    if (WindowRecord* record = Record()) ++record->invalidateCount;
}

BOOL CWnd::RedrawWindow(const CRect*, void*, UINT) {
    Invalidate();
    return Record() ? TRUE : FALSE;
}

void CWnd::SetRedraw(BOOL redraw) {
    if (WindowRecord* record = Record()) record->redraw = redraw != FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// Fills in the sender's handle and id; the caller supplies the code. The parent gets the caller's
// own structure by address, so whatever a handler writes into it is there on return. Without a
// parent the result is 0.
LRESULT CWnd::SendNotifyToParent(NMHDR& header) {
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

LRESULT CWnd::SendCommandToParent(UINT notificationCode) {
    CWnd* parent = GetParent();
    if (!parent) return 0;
    // The id goes in the low word and the code in the high word, as OnCommand takes them apart: id
    // 5 with code 2 travels as 0x00020005.
    return parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), notificationCode),
                               reinterpret_cast<LPARAM>(m_hWnd));
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return ::MessageBox(m_hWnd, text, caption ? caption : "Error", type);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
    WindowRecord* record = Record();
    if (!record) return 0;
    auto& timers = record->timers;
    // There is one entry per id, so setting a running timer again just changes its interval. The
    // callback argument is not used.
    auto it = std::find_if(timers.begin(), timers.end(), [id](const auto& timer) { return timer.first == id; });
    if (it != timers.end()) {
        it->second = elapse;
    } else {
        timers.emplace_back(id, elapse);
    }
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    WindowRecord* record = Record();
    if (!record) return FALSE;
    return std::erase_if(record->timers, [id](const auto& timer) { return timer.first == id; }) ? TRUE : FALSE;
}

namespace {
// Picks the kept state for a bar, or null when the window is gone or the bar is none of the three
// kinds; callers treat null as failure. The pointer leads into the record and is good only while
// that exists.
pv::mfc::ScrollBarState* ScrollOf(const CWnd& window, int bar) {
    WindowRecord* record = window.Record();
    if (!record || (bar != SB_HORZ && bar != SB_VERT && bar != SB_CTL)) return nullptr;
    // A scroll-bar control keeps its one bar in the vertical slot.
    return &record->scroll[bar == SB_HORZ ? 0 : 1];
}

// Limits a position so that the last page ends at the maximum: range 0 to 99 with page 10 allows
// at most 99 - 9 = 90, so 95 becomes 90. With a page larger than the range, or a reversed range,
// the upper limit is raised to nMin, because std::clamp needs its limits in order.
int ClampPos(const SCROLLINFO& info, int pos) {
    const int page = info.nPage ? static_cast<int>(info.nPage) - 1 : 0;
    const int top = std::max(info.nMin, info.nMax - page);
    return std::clamp(pos, info.nMin, top);
}
}  // namespace

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL) {
    auto* state = ScrollOf(*this, bar);
    if (!state || !info) return FALSE;
    SCROLLINFO& kept = state->info;
    if (info->fMask & SIF_RANGE) {
        kept.nMin = info->nMin;
        kept.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) kept.nPage = info->nPage;
    if (info->fMask & SIF_POS) kept.nPos = info->nPos;
    if (info->fMask & SIF_TRACKPOS) kept.nTrackPos = info->nTrackPos;
    // Clamping follows the stores because it depends on the new range and page, and it runs even
    // if the mask left the position out: a shorter range can pull the old position back. The
    // returned value is that position, not a success flag.
    kept.nPos = ClampPos(kept, kept.nPos);
    return kept.nPos;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
    auto* state = ScrollOf(*this, bar);
    if (!state || !info) return FALSE;
    // A mask set in the structure takes precedence over the argument. Fields not asked for keep
    // what the caller had in them.
    const UINT wanted = info->fMask ? info->fMask : mask;
    const SCROLLINFO& kept = state->info;
    if (wanted & SIF_RANGE) {
        info->nMin = kept.nMin;
        info->nMax = kept.nMax;
    }
    if (wanted & SIF_PAGE) info->nPage = kept.nPage;
    if (wanted & SIF_POS) info->nPos = kept.nPos;
    if (wanted & SIF_TRACKPOS) info->nTrackPos = kept.nTrackPos;
    return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL) {
    auto* state = ScrollOf(*this, bar);
    if (!state) return 0;
    const int previous = state->info.nPos;
    state->info.nPos = ClampPos(state->info, pos);
    return previous;
}

int CWnd::GetScrollPos(int bar) const {
    auto* state = ScrollOf(*this, bar);
    return state ? state->info.nPos : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL) {
    if (auto* state = ScrollOf(*this, bar)) {
        state->info.nMin = minPos;
        state->info.nMax = maxPos;
        state->info.nPos = ClampPos(state->info, state->info.nPos);
    }
}

// Runs the class's DoDataExchange in the direction given. A CUserException thrown there ends the
// exchange and becomes FALSE; other exceptions pass through. Values already transferred are not
// rolled back.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The default handling runs only if no handler took the message; a handler that wants it as
    // well calls Default.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = Record();
    if (!record) return 0;
    switch (message) {
        case WM_SETTEXT: record->text = lParam ? reinterpret_cast<const char*>(lParam) : ""; return TRUE;
        case WM_GETTEXT: {
            // The buffer size in wParam includes the terminator. Zero must be turned away here, as
            // wParam - 1 is unsigned and would wrap round to a huge length.
            if (!lParam || wParam == 0) return 0;
            auto* buffer = reinterpret_cast<char*>(lParam);
            const std::size_t length = std::min<std::size_t>(record->text.size(), wParam - 1);
            std::memcpy(buffer, record->text.data(), length);
            buffer[length] = '\0';
            return static_cast<LRESULT>(length);
        }
        // After this the record is gone and the object may be too, so nothing may follow but the
        // return.
        case WM_CLOSE: DestroyWindow(); return 0;
        case WM_SETCURSOR: return FALSE;
        default: return 0;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // The control that sent it may handle its own notification first.
    if (CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam)); control && control != this) {
        // A control's own entry is looked up by code alone, with 0 for the id. If it exists, the
        // message ends there and this window's map is not asked.
        if (const auto* entry = pv::mfc::FindMessageEntry(control->GetMessageMap(), WM_COMMAND, code, 0,
                                                          pv::mfc::EntryKind::Reflected)) {
            entry->call(control, wParam, lParam);
            return TRUE;
        }
    }
    if (const auto* entry =
            pv::mfc::FindMessageEntry(GetMessageMap(), WM_COMMAND, code, id, pv::mfc::EntryKind::Message)) {
        entry->call(this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    if (CWnd* control = FromHandle(header->hwndFrom); control && control != this) {
        const auto* map = control->GetMessageMap();
        if (const auto* entry =
                pv::mfc::FindMessageEntry(map, WM_NOTIFY, header->code, 0, pv::mfc::EntryKind::Reflected)) {
            *result = entry->call(control, wParam, lParam);
            return TRUE;
        }
        // This kind of entry decides by its result: non-zero ends the notification, zero lets this
        // window's own map see it as well. The value is not passed on through result.
        if (const auto* entry =
                pv::mfc::FindMessageEntry(map, WM_NOTIFY, header->code, 0, pv::mfc::EntryKind::ReflectedEx)) {
            if (entry->call(control, wParam, lParam)) return TRUE;
        }
    }
    // A handler in the control may have destroyed this window, in which case its own handlers must
    // not run any more.
    if (!IsWindow()) return FALSE;
    if (const auto* entry = pv::mfc::FindMessageEntry(GetMessageMap(), WM_NOTIFY, header->code,
                                                      static_cast<UINT>(header->idFrom), pv::mfc::EntryKind::Message)) {
        *result = entry->call(this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

// Commands and notifications are matched by code and id, so they have routines of their own; other
// messages are matched by number alone. FALSE tells WindowProc to apply the default handling.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        *result = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    if (const auto* entry = pv::mfc::FindMessageEntry(GetMessageMap(), message, 0, 0, pv::mfc::EntryKind::Message)) {
        *result = entry->call(this, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

LRESULT CWnd::Default() {
    const auto& handling = WindowSystem::Get().handling;
    if (handling.empty()) return 0;
    // The last entry is the innermost message being handled, so a nested message does not disturb
    // the outer one. Its stored parameters are used, which means changes a handler made to its own
    // arguments do not reach the default handling.
    const MSG& msg = handling.back();
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}
