#pragma once
// CWnd: a window without a screen. A window is a record held by the window layer
// (id, class, text, style, rectangle, parent and children, enabled and visible flags,
// timers, scroll bars and the data of its control kind); a CWnd object is attached to
// it and receives its messages. Messages are sent (handled at once) or posted (queued
// until the test or the host pumps the queue). Painting and pixel layout are not
// modelled: rectangles are kept as given, Invalidate only counts.
//
// A window created from a dialog template gets a default object of its control class,
// so GetDlgItem answers a CComboBox for a combo box; a member object that subclasses
// the control (DDX_Control, SubclassDlgItem) takes its messages from then on.

#include <memory>
#include <string>

#include "mfc/cstring.h"
#include "mfc/document.h"
#include "mfc/geometry_types.h"
#include "mfc/message_map.h"
#include "mfc/winuser.h"
#include "win32/message_box.h"

class CDataExchange;
class CScrollBar;
class CFont;

namespace pv::mfc {
// The data of one control kind, kept with the window so that it survives a change
// of the object attached to it.
class ControlState {
public:
    virtual ~ControlState() = default;
};
struct WindowRecord;
class WindowSystemAccess;
}  // namespace pv::mfc

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to a live window, or null.
    static CWnd* FromHandle(HWND hwnd);

    // Creation. The class name picks the control kind ("Edit", "Button", "ComboBox",
    // "ListBox", "SysListView32", "SysTreeView32", "SysTabControl32", "Static",
    // "msctls_updown32", "msctls_progress32", "ScrollBar"; anything else is a plain window).
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id,
                void* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent,
                  UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();
    // Attaches this object to an existing child window: its messages come here from now on.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWindow(HWND hwnd);
    // The window's class name as given at creation.

    // Identity and family
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetDlgItem(int id) const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* window) const;

    // Text
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;

    // Buttons of the window by id
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // State
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int showCommand);
    BOOL IsWindowVisible() const;
    BOOL IsWindow() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Focus, activation, capture
    CWnd* SetFocus();
    static CWnd* GetFocus();
    BOOL SetForegroundWindow();
    static CWnd* GetForegroundWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Geometry: a child's rectangle is kept in its parent's client coordinates, a
    // top-level window's on the screen. There are no borders: the client area is the
    // whole window.
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void ScreenToClient(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    void ClientToScreen(CPoint* point) const;
    void ClientToScreen(CRect* rect) const;
    void MapDialogRect(CRect* rect) const;

    // Painting is only counted.
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow() {}
    BOOL RedrawWindow(const CRect* = nullptr, void* = nullptr, UINT = 0);
    void SetRedraw(BOOL redraw = TRUE);

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendNotifyToParent(NMHDR& header);  // WM_NOTIFY with this control's id
    LRESULT SendCommandToParent(UINT notificationCode);  // WM_COMMAND with this control's id
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);

    // Timers: kept until killed; the test or host fires them (pv::ui::FireTimers).
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* callback = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // Scroll bars of the window itself
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);

    // Dialog data exchange: UpdateData(TRUE) reads the controls into the members,
    // UpdateData(FALSE) writes the members to the controls. False when a value fails
    // its check (the failing control has the focus and a message box was shown).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Message processing
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The default handling of the message being handled.
    LRESULT Default();
    // The data exchange of a window with members bound to controls.
    virtual void DoDataExchange(CDataExchange* dx);

    // Handlers every window has; a map entry routes the message to the override.
    afx_msg int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnClose() { Default(); }
    afx_msg void OnPaint() { Default(); }
    afx_msg void OnTimer(UINT_PTR) { Default(); }
    afx_msg void OnSize(UINT, int, int) { Default(); }
    afx_msg void OnMove(int, int) { Default(); }
    afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
    afx_msg void OnSetFocus(CWnd*) { Default(); }
    afx_msg void OnKillFocus(CWnd*) { Default(); }
    afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonDown(UINT, CPoint) { Default(); }
    afx_msg void OnMButtonUp(UINT, CPoint) { Default(); }
    afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
    afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    afx_msg void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
    afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
    afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
    afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
    afx_msg BOOL OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }

    // The record behind the window; null when there is none. For the window layer.
    pv::mfc::WindowRecord* Record() const;

protected:
    // Called after the window is gone; self-deleting windows delete themselves here.
    virtual void PostNcDestroy() {}
    // The control data of this window's kind, made on first use.
    template <class State>
    State& ControlData() const {
        auto& slot = ControlSlot();
        if (auto* state = dynamic_cast<State*>(slot.get())) return *state;
        slot = std::make_unique<State>();
        return static_cast<State&>(*slot);
    }
    std::unique_ptr<pv::mfc::ControlState>& ControlSlot() const;

    DECLARE_MESSAGE_MAP()

private:
    friend struct pv::mfc::WindowRecord;
    friend class pv::mfc::WindowSystemAccess;
};

namespace pv::mfc {
// Access for the window layer's own functions.
class WindowSystemAccess {
public:
    static void PostNcDestroy(CWnd& window) { window.PostNcDestroy(); }
};
}  // namespace pv::mfc

// The window functions on handles, for callers that hold an HWND.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL IsWindow(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int showCommand);
BOOL IsWindowVisible(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ScreenToClient(HWND hwnd, CPoint* point);
BOOL ClientToScreen(HWND hwnd, CPoint* point);
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
BOOL SetWindowText(HWND hwnd, LPCSTR text);
BOOL DestroyWindow(HWND hwnd);
// The top-level visible window with exactly this title (class name ignored when null).
HWND FindWindow(LPCSTR className, LPCSTR windowName);
// Calls the function for every descendant window, depth first, until it answers FALSE.
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);
BOOL EnumChildWindows(HWND parent, WNDENUMPROC function, LPARAM lParam);
UINT RegisterWindowMessage(LPCSTR name);
// A window class name for these class styles and cursor, the same name for the same
// arguments; it lives as long as the process. Windows created with it are plain windows.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

// The screen position of the last mouse event, packed as GetMessagePos gives it.
DWORD GetMessagePos();
BOOL GetCursorPos(CPoint* point);
BOOL SetCursorPos(int x, int y);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
HWND SetCapture(HWND hwnd);
// The window class's values; only GCLP_HCURSOR, the cursor of the window's class (the one
// registered with the class name, changed for every window of the class), is kept.
UINT_PTR GetClassLongPtr(HWND hwnd, int index);
UINT_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value);
BOOL ReleaseCapture();
HWND GetCapture();
