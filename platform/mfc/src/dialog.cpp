/*
 * Builds dialogs from templates and runs them modally or modelessly. DoModal finds the template
 * and RunModal disables the owner, creates the window and its controls, and lets the current
 * DialogBackend answer the dialog before everything is restored. The handlers and the backend meet
 * in ended_ and m_nModalResult: EndDialog sets both and hides the window but does not destroy it.
 * Both must be reset before creation, since the dialog can already end while it is being
 * initialised.
 */
#include "mfc/dialog.h"

#include <typeinfo>
#include <utility>

#include "mfc/window_system.h"
#include "win32/message_box.h"
#include "win32/module.h"
#include "window_record.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

// The typeid of *this names the most derived class only once construction is complete; called from
// a base constructor it would name the base and could search the wrong module.
const pv::mfc::DialogTemplate* CDialog::FindOwnTemplate(UINT id) const {
    // The library that defines the dialog's class holds its template.
    return pv::mfc::FindDialogTemplate(id, pv::module::ModuleContaining(&typeid(*this)));
}

// Returns FALSE when a window cannot be created, and also when the dialog destroys itself while
// handling WM_INITDIALOG.
BOOL CDialog::CreateFromTemplate(const pv::mfc::DialogTemplate& dialogTemplate, CWnd* parent, DWORD styleOverride) {
    template_ = &dialogTemplate;
    CRect rect(dialogTemplate.x, dialogTemplate.y, dialogTemplate.x + dialogTemplate.cx,
               dialogTemplate.y + dialogTemplate.cy);
    MapDialogRect(&rect);
    // A nonzero override wins over the template's style, and the popup style is used only when
    // both are zero.
    const DWORD style = styleOverride          ? styleOverride
                        : dialogTemplate.style ? dialogTemplate.style
                                               : (WS_POPUP | WS_CAPTION | WS_SYSMENU);
    // WS_VISIBLE is held back so that the window stays hidden until its controls exist and are
    // filled; the original style is tested again further down to decide on showing it.
    if (!CreateEx(0, "#32770", dialogTemplate.caption, style & ~WS_VISIBLE, rect, parent, 0)) return FALSE;
    for (const pv::mfc::DialogItem& item : dialogTemplate.items) {
        std::unique_ptr<CWnd> control = pv::mfc::MakeControlObject(item.kind);
        CRect at(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(&at);
        const char* className = item.kind == pv::mfc::ControlKind::Custom && item.className
                                    ? item.className
                                    : pv::mfc::ControlClassName(item.kind);
        if (!control->CreateEx(0, className, item.text, pv::mfc::ControlStyle(item), at, this, item.id)) {
            // Destroying the dialog also removes the controls created so far; the unique_ptr frees
            // the object of the one that failed.
            DestroyWindow();
            return FALSE;
        }
        // The window's record takes over the control object, which otherwise would die at the end
        // of this loop pass. The record is reached through the created window, so this must follow
        // CreateEx.
        control->Record()->defaultObject = std::move(control);
    }
    // Reaches OnInitDialog through DefWindowProc. A nonzero answer asks for the default focus;
    // zero means the handler has placed it.
    const BOOL focusFirst = static_cast<BOOL>(SendMessage(WM_INITDIALOG, 0, 0));
    // The handler may have destroyed the window or called EndDialog, so both are checked before
    // focusing or showing.
    if (!IsWindow()) return FALSE;
    if (focusFirst && !ended_) NextDlgCtrl();
    if (modal_ || (style & WS_VISIBLE)) {
        if (!ended_) ShowWindow(SW_SHOW);
    }
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    const pv::mfc::DialogTemplate* found = FindOwnTemplate(m_nIDTemplate);
    // -1 tells the caller that the dialog never ran, which sets it apart from a result such as
    // IDCANCEL.
    return found ? RunModal(*found) : -1;
}

INT_PTR CDialog::RunModal(const pv::mfc::DialogTemplate& dialogTemplate) {
    pv::ui::NoteModalRun();
    template_ = &dialogTemplate;
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : CWnd::GetActiveWindow();
    const HWND ownerHandle = owner ? owner->m_hWnd : nullptr;
    const HWND focusBefore = ::GetFocus();
    // Remembered so that an owner already disabled, say by an outer modal dialog, is not enabled
    // when this one ends.
    const bool disabledOwner = owner && owner->IsWindowEnabled();
    if (disabledOwner) owner->EnableWindow(FALSE);

    // The window goes and the owner comes back on every way out, a thrown fault included.
    struct Restore {
        CDialog& dialog;
        // Handles are kept instead of pointers because the owner or the focused window may be
        // destroyed while the dialog runs; they are looked up again on the way out.
        HWND owner;
        HWND focus;
        bool enable;
        ~Restore() {
            dialog.DestroyWindow();
            dialog.modal_ = false;
            if (enable) ::EnableWindow(owner, TRUE);
            if (CWnd* window = CWnd::FromHandle(owner)) window->SetActiveWindow();
            // The focus returns to the window that had it, or to the owner if that window is gone.
            if (::IsWindow(focus)) {
                ::SetFocus(focus);
            } else if (::IsWindow(owner)) {
                ::SetFocus(owner);
            }
        }
    } restore{*this, ownerHandle, focusBefore, disabledOwner};

    modal_ = true;
    // Set ahead of CreateFromTemplate: an EndDialog inside OnInitDialog must not be overwritten.
    ended_ = false;
    m_nModalResult = -1;
    if (CreateFromTemplate(*template_, owner)) {
        if (!ended_) pv::ui::CurrentDialogBackend().RunModal(*this);
        // Handles messages still queued, since one of them may end the dialog, before deciding
        // that it was left open.
        pv::ui::PumpMessages();
        // Whatever the backend left open is cancelled, as a user closing it would.
        if (!ended_ && IsWindow()) SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        // A Cancel handler may decline to close, or the window may already be gone; the run is
        // then ended here so that the result is settled.
        if (!ended_) EndDialog(IDCANCEL);
    }
    // The result is copied before Restore destroys the window.
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    // A null parent keeps the one given to the constructor.
    if (parent) m_pParentWnd = parent;
    template_ = FindOwnTemplate(templateId);
    if (!template_) return FALSE;
    modal_ = false;
    ended_ = false;
    return CreateFromTemplate(*template_, m_pParentWnd);
}

BOOL CDialog::OnInitDialog() {
    // Fills the controls from the variables. An override has to call this base version, or load
    // the data itself, before it relies on what the controls show.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    ended_ = true;
    // A modeless dialog is only hidden; its owner decides when it goes.
    if (IsWindow()) ShowWindow(SW_HIDE);
}

void CDialog::OnOK() {
    // A failed check keeps the dialog open so the user can correct the entry.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) control->SetFocus();
}

namespace {
bool TakesFocus(const CWnd* window) {
    const DWORD style = window ? window->GetStyle() : 0;
    // Tests the control's own WS_VISIBLE bit, because the first focus is set while the dialog
    // itself is still hidden and no child counts as visible on screen. A null window has style 0
    // and is refused.
    return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}
}  // namespace

// Tries the controls after the focused one, then wraps to the first child and stops before the
// focused one: with A, B, C and the focus on B, it tries C and then A. If none qualifies, the
// focus stays where it is.
void CDialog::NextDlgCtrl() {
    CWnd* focus = CWnd::GetFocus();
    CWnd* start = (focus && IsChild(focus)) ? focus->GetWindow(GW_HWNDNEXT) : GetWindow(GW_CHILD);
    for (CWnd* at = start; at; at = at->GetWindow(GW_HWNDNEXT))
        if (TakesFocus(at)) return GotoDlgCtrl(at);
    for (CWnd* at = GetWindow(GW_CHILD); at && at != focus; at = at->GetWindow(GW_HWNDNEXT))
        if (TakesFocus(at)) return GotoDlgCtrl(at);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return OnInitDialog();
        case WM_CLOSE: {
            // Closing a dialog is its Cancel button.
            CWnd* cancel = GetDlgItem(IDCANCEL);
            // Sent as a command instead of calling OnCancel, so that a handler a derived class
            // maps to IDCANCEL runs too.
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
            return 0;
        }
        default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

namespace pv::ui {

namespace {
DialogBackend*& Installed() {
    static DialogBackend* backend = nullptr;
    return backend;
}
}  // namespace

// The scripted backend answers whenever no other is installed.
DialogBackend& CurrentDialogBackend() {
    static ScriptedDialogBackend scripted;
    DialogBackend* installed = Installed();
    return installed ? *installed : scripted;
}

// Returns the previous backend so the caller can put it back; null brings back the scripted one.
// Nothing here deletes the installed backend, so it must outlive its use.
DialogBackend* SetDialogBackend(DialogBackend* backend) { return std::exchange(Installed(), backend); }

}  // namespace pv::ui
