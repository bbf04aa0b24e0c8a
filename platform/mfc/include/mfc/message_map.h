/*
 * Builds a static table per class in which each row pairs what to match with a small function that
 * unpacks wParam and lParam and calls a member function. BEGIN_MESSAGE_MAP opens the table, the
 * ON_ macros add rows, and END_MESSAGE_MAP closes it and links it to the base class's map. A
 * search starts from the virtual GetMessageMap, and FindMessageEntry yields the row whose call is
 * to be run on the target. The rows use names that the opening macro declares, so they compile
 * only between the two.
 */
#pragma once
// Message maps: each class lists the messages it handles; a message that finds no
// entry in the class goes on to its base class's map, then to the window's default
// handling. Handlers have the signatures the class library gives them.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(IDC_ADD, OnAdd)
//       ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnDblclkTree)
//       ON_MESSAGE(WM_USER + 7, OnCellChanged)
//   END_MESSAGE_MAP()

#include "mfc/winuser.h"
#include "win32/types.h"

// Declarations are enough here because the macros expand elsewhere. A source that uses the focus,
// cursor, scroll or copy-data macros needs the full CWnd, since their rows call CWnd::FromHandle.
class CCmdTarget;
class CWnd;
class CScrollBar;

namespace pv::mfc {

// The kind is fixed by the macro that writes the row and is one of the keys FindMessageEntry
// searches by, so a class can hold a reflected row and an ordinary one for the same code.
enum class EntryKind {
    Message,  // any message by number; WM_COMMAND and WM_NOTIFY also match code and id
    Reflected,  // a control's own notification, handled by the control; stops there
    ReflectedEx  // handled by the control when the handler answers TRUE, else passed on
};

// PV_MSG_ENTRY and the closing row of END_MESSAGE_MAP fill this by position, so a field added or
// moved here must be changed in both.
struct MessageMapEntry {
    UINT message;
    UINT code;  // notification code of WM_COMMAND / WM_NOTIFY
    // Both ends belong to the range: a macro for a single id stores that id twice. Rows that do
    // not select by id store 0 and 0.
    UINT firstId;  // control id range of WM_COMMAND / WM_NOTIFY
    UINT lastId;
    EntryKind kind;
    // A plain function pointer, so the row's lambda can capture nothing. It casts target to the
    // class of the map without a check, so it must be called with an object of that class or of
    // one derived from it.
    LRESULT (*call)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    // A function and not a pointer to the map, because the base's map is a local static that is
    // built when first asked for. The chain therefore does not depend on the order in which
    // sources or libraries initialise.
    const MessageMap* (*base)();
    const MessageMapEntry* entries;  // ends with an entry whose call is null
};

// The first entry along the class chain that takes the message.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id, EntryKind kind);

// A registered message gets a number of its own per name, the same for every caller.
UINT RegisterWindowMessageNumber(const char* name);

}  // namespace pv::mfc

#define afx_msg

// The static function lets a derived class name this map without an object, while the virtual one
// gives the map of the object's actual class. Protected is the least access that lets a derived
// map take the address of the static one. Members written after the macro are protected too, until
// another access label.
#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const pv::mfc::MessageMap* GetThisMessageMap(); \
    const pv::mfc::MessageMap* GetMessageMap() const override;

// Leaves a function body and an array initialiser open for the rows. ThisClass is the type their
// lambdas cast to. The baseClass given becomes the next link of the chain, so naming a more
// distant ancestor leaves out the handlers of the classes between.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                 \
    const pv::mfc::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const pv::mfc::MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass [[maybe_unused]] = theClass;                                           \
        using TheBaseClass = baseClass;                                                        \
        static const pv::mfc::MessageMapEntry entries[] = {
// The search ends at the null call, not at message 0. This row also keeps the array from being
// empty when a class lists no handlers. Both entries and map are static, so the returned pointer
// stays valid after the function returns.
#define END_MESSAGE_MAP()                                                               \
    { 0, 0, 0, 0, pv::mfc::EntryKind::Message, nullptr }                                \
    }                                                                                   \
    ;                                                                                   \
    static const pv::mfc::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                                        \
    }

// The body may use self, wParam and lParam and must return the message's result. A comma in it
// must stand inside parentheses, or the preprocessor takes it for another argument. The casts
// admit signed ids and codes, which the braces could reject as narrowing: an id of -1 is stored as
// 4294967295.
#define PV_MSG_ENTRY(message, code, first, last, kind, body)                                                \
    {static_cast<UINT>(message),                                                                            \
     static_cast<UINT>(code),                                                                               \
     static_cast<UINT>(first),                                                                              \
     static_cast<UINT>(last),                                                                               \
     pv::mfc::EntryKind::kind,                                                                              \
     [](CCmdTarget* pv_target, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam) -> LRESULT { \
         [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(pv_target);                             \
         body                                                                                               \
     }},

// Commands and control notifications
#define ON_COMMAND(id, fn) PV_MSG_ENTRY(WM_COMMAND, 0, id, id, Message, self->fn(); return 0;)
// One handler serves the whole range, so it is told the id, which is the low word of wParam. With
// a range of 100 to 104 and a command 102, fn gets 102.
#define ON_COMMAND_RANGE(first, last, fn) \
    PV_MSG_ENTRY(WM_COMMAND, 0, first, last, Message, self->fn(static_cast<UINT>(LOWORD(wParam))); return 0;)
#define ON_CONTROL(code, id, fn) PV_MSG_ENTRY(WM_COMMAND, code, id, id, Message, self->fn(); return 0;)
#define ON_CONTROL_REFLECT(code, fn) PV_MSG_ENTRY(WM_COMMAND, code, 0, 0, Reflected, self->fn(); return 0;)
// BN_CLICKED is 0 in Win32, so this writes the same row as ON_COMMAND for that id. If a map has
// both, the one listed first is found.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
// The result starts at 0, so a handler that does not set it answers 0.
#define ON_NOTIFY(code, id, fn)                                        \
    PV_MSG_ENTRY(WM_NOTIFY, code, id, id, Message, LRESULT result = 0; \
                 self->fn(reinterpret_cast<NMHDR*>(lParam), &result); return result;)
#define ON_NOTIFY_RANGE(code, first, last, fn)                              \
    PV_MSG_ENTRY(WM_NOTIFY, code, first, last, Message, LRESULT result = 0; \
                 self->fn(static_cast<UINT>(wParam), reinterpret_cast<NMHDR*>(lParam), &result); return result;)
#define ON_NOTIFY_REFLECT(code, fn)                                    \
    PV_MSG_ENTRY(WM_NOTIFY, code, 0, 0, Reflected, LRESULT result = 0; \
                 self->fn(reinterpret_cast<NMHDR*>(lParam), &result); return result;)
// What the row returns is the handler's own answer as 1 or 0, which tells whether the notification
// was taken.
#define ON_NOTIFY_REFLECT_EX(code, fn)                                   \
    PV_MSG_ENTRY(WM_NOTIFY, code, 0, 0, ReflectedEx, LRESULT result = 0; \
                 return self->fn(reinterpret_cast<NMHDR*>(lParam), &result) ? 1 : 0;)

// Any message by number
#define ON_MESSAGE(message, fn) PV_MSG_ENTRY(message, 0, 0, 0, Message, return self->fn(wParam, lParam);)
// The variable is read once, when the map is first built, so it must already hold its number by
// then. A later change does not reach the row.
#define ON_REGISTERED_MESSAGE(messageVariable, fn) ON_MESSAGE(messageVariable, fn)

// Window messages with their cracked handlers
#define ON_WM_CREATE() \
    PV_MSG_ENTRY(WM_CREATE, 0, 0, 0, Message, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)
#define ON_WM_DESTROY() PV_MSG_ENTRY(WM_DESTROY, 0, 0, 0, Message, self->OnDestroy(); return 0;)
#define ON_WM_CLOSE() PV_MSG_ENTRY(WM_CLOSE, 0, 0, 0, Message, self->OnClose(); return 0;)
#define ON_WM_PAINT() PV_MSG_ENTRY(WM_PAINT, 0, 0, 0, Message, self->OnPaint(); return 0;)
#define ON_WM_TIMER() PV_MSG_ENTRY(WM_TIMER, 0, 0, 0, Message, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_SIZE()                                                                                  \
    PV_MSG_ENTRY(WM_SIZE, 0, 0, 0, Message,                                                           \
                 self->OnSize(static_cast<UINT>(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); \
                 return 0;)
// The halves of lParam are read as signed 16-bit numbers, so a window left of the origin keeps its
// negative position: a low word of 0xFFF6 gives -10.
#define ON_WM_MOVE() \
    PV_MSG_ENTRY(WM_MOVE, 0, 0, 0, Message, self->OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;)
#define ON_WM_SHOWWINDOW()                                                                 \
    PV_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, Message,                                          \
                 self->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); \
                 return 0;)
// wParam is the window that loses the focus.
#define ON_WM_SETFOCUS()                                                                                            \
    PV_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, Message, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                 return 0;)
// Here wParam is the window that receives the focus.
#define ON_WM_KILLFOCUS()                                                                                             \
    PV_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, Message, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                 return 0;)
// Shared by the button and move messages, whose wParam holds the key and button flags. The
// coordinates are signed, as a captured mouse can be left of or above the client area.
#define PV_MOUSE_ENTRY(message, fn)                                                                       \
    PV_MSG_ENTRY(message, 0, 0, 0, Message,                                                               \
                 self->fn(static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); \
                 return 0;)
#define ON_WM_LBUTTONDOWN() PV_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() PV_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() PV_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() PV_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() PV_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MBUTTONDOWN() PV_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() PV_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
// The point of WM_NCHITTEST is on the screen.
#define ON_WM_NCHITTEST()                        \
    PV_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, Message, \
                 return self->OnNcHitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));)
#define ON_WM_MOUSEMOVE() PV_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// The cast to short keeps the sign of the wheel's turn: without it, a step of -120 would arrive as
// 65416.
#define ON_WM_MOUSEWHEEL()                                                                                        \
    PV_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, Message,                                                                 \
                 return self->OnMouseWheel(static_cast<UINT>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam)), \
                                           CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));)
#define ON_WM_SETCURSOR()                                                                   \
    PV_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0, Message,                                            \
                 return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), \
                                          static_cast<UINT>(LOWORD(lParam)), static_cast<UINT>(HIWORD(lParam)));)
// The position is only the 16 bits of the high word. The reinterpret_cast compiles with CScrollBar
// merely declared, but adjusts no address, so it relies on the CWnd part lying at the start of a
// CScrollBar.
#define PV_SCROLL_ENTRY(message, fn)                                                                        \
    PV_MSG_ENTRY(message, 0, 0, 0, Message,                                                                 \
                 self->fn(static_cast<UINT>(LOWORD(wParam)), static_cast<UINT>(HIWORD(wParam)),             \
                          reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))); \
                 return 0;)
#define ON_WM_VSCROLL() PV_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL() PV_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_CHAR()                                                                                                   \
    PV_MSG_ENTRY(                                                                                                      \
        WM_CHAR, 0, 0, 0, Message,                                                                                     \
        self->OnChar(static_cast<UINT>(wParam), static_cast<UINT>(LOWORD(lParam)), static_cast<UINT>(HIWORD(lParam))); \
        return 0;)
// wParam is a virtual key code here, whereas WM_CHAR carries a character. The low word of lParam
// is the repeat count and the high word the key flags.
#define ON_WM_KEYDOWN()                                                                        \
    PV_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, Message,                                                 \
                 self->OnKeyDown(static_cast<UINT>(wParam), static_cast<UINT>(LOWORD(lParam)), \
                                 static_cast<UINT>(HIWORD(lParam)));                           \
                 return 0;)
// The structure is passed by address and belongs to the sender, so a handler copies whatever it
// wants to keep after returning.
#define ON_WM_COPYDATA()                                                                   \
    PV_MSG_ENTRY(WM_COPYDATA, 0, 0, 0, Message,                                            \
                 return self->OnCopyData(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), \
                                         reinterpret_cast<COPYDATASTRUCT*>(lParam));)
