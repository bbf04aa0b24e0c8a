/*
 * Supplies the numbers, packing macros and plain records that windows and their handlers exchange.
 * A message carries two integers, wParam and lParam; small values are packed into them with
 * MAKEWPARAM and MAKELPARAM, and larger data travels as a pointer to a record such as NMHDR or
 * CREATESTRUCT. The record fields have defaults, so a sender fills in just what it needs. Some
 * constant groups are single bits to be combined, while others are alternatives that must be
 * compared as whole values.
 */
#pragma once
// Window messages, notification codes, styles and the records that travel with them.
// Values are the ones handlers compare against and that reach settings files.

#include "mfc/geometry_types.h"
#include "win32/types.h"

// Messages
#define WM_NULL 0x0000u
#define WM_CREATE 0x0001u
#define WM_DESTROY 0x0002u
#define WM_MOVE 0x0003u
#define WM_SIZE 0x0005u
#define WM_SETFOCUS 0x0007u
#define WM_KILLFOCUS 0x0008u
#define WM_ENABLE 0x000Au
#define WM_SETTEXT 0x000Cu
#define WM_GETTEXT 0x000Du
#define WM_PAINT 0x000Fu
#define WM_CLOSE 0x0010u
#define WM_SHOWWINDOW 0x0018u
#define WM_SETCURSOR 0x0020u
#define WM_COPYDATA 0x004Au
#define WM_NCHITTEST 0x0084u
#define WM_NOTIFY 0x004Eu
#define WM_KEYDOWN 0x0100u
#ifndef WM_KEYUP
// The guard keeps a definition of this name made earlier in the same translation unit.
#define WM_KEYUP 0x0101u
#endif
#define WM_CHAR 0x0102u
#define WM_INITDIALOG 0x0110u
#define WM_COMMAND 0x0111u
#define WM_SYSCOMMAND 0x0112u
#define WM_TIMER 0x0113u
#define WM_HSCROLL 0x0114u
#define WM_VSCROLL 0x0115u
#define WM_MOUSEMOVE 0x0200u
#define WM_LBUTTONDOWN 0x0201u
#define WM_LBUTTONUP 0x0202u
#define WM_LBUTTONDBLCLK 0x0203u
#define WM_RBUTTONDOWN 0x0204u
#define WM_RBUTTONUP 0x0205u
#define WM_MBUTTONDOWN 0x0207u
#define WM_MBUTTONUP 0x0208u
#define WM_MOUSEWHEEL 0x020Au
#define WM_USER 0x0400u
#define WM_APP 0x8000u

// Button notifications and states
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2

// Edit notifications
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400

// Combo box notifications and answers
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_EDITCHANGE 5
#define CBN_DROPDOWN 7
#define CBN_SELENDOK 9
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
// The error answer is -1 because 0 is a valid index, that of the first entry.
#define CB_ERR (-1)

// List box notifications and answers
#define LBN_SELCHANGE 1
// The same number as CBN_SELCHANGE: notification codes are unique only within one kind of control,
// so a handler must also know which control sent the code.
#define LBN_DBLCLK 2
#define LB_ERR (-1)

// Common-control notifications (negative codes travel as UINT)
#define NM_FIRST 0u
// Unsigned subtraction wraps, so this is 0xFFFFFFFE, the bit pattern of -2. Compare it with a
// UINT; a wider signed variable holding -2 would not match as intended.
#define NM_CLICK (NM_FIRST - 2u)
#define NM_DBLCLK (NM_FIRST - 3u)
#define NM_RETURN (NM_FIRST - 4u)
#define NM_RCLICK (NM_FIRST - 5u)
#define NM_SETFOCUS (NM_FIRST - 7u)
#define NM_KILLFOCUS (NM_FIRST - 8u)
#define LVN_FIRST (0u - 100u)
#define LVN_ITEMCHANGING (LVN_FIRST - 0u)
#define LVN_ITEMCHANGED (LVN_FIRST - 1u)
#define LVN_DELETEITEM (LVN_FIRST - 3u)
#define LVN_COLUMNCLICK (LVN_FIRST - 8u)
#define LVN_ENDLABELEDIT (LVN_FIRST - 6u)
#define TVN_FIRST (0u - 400u)
#define TVN_SELCHANGING (TVN_FIRST - 1u)
#define TVN_SELCHANGED (TVN_FIRST - 2u)
#define TVN_ITEMEXPANDING (TVN_FIRST - 5u)
#define TVN_ITEMEXPANDED (TVN_FIRST - 6u)
#define TVN_DELETEITEM (TVN_FIRST - 9u)
#define TVN_ENDLABELEDIT (TVN_FIRST - 11u)
#define TCN_FIRST (0u - 550u)
#define TCN_SELCHANGE (TCN_FIRST - 1u)
#define TCN_SELCHANGING (TCN_FIRST - 2u)
#define UDN_FIRST (0u - 721u)
#define UDN_DELTAPOS (UDN_FIRST - 1u)

// Window styles
#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_DISABLED 0x08000000u
#define WS_BORDER 0x00800000u
// Two bits, one of which is WS_BORDER. A plain non-zero test also succeeds for a window with just
// a border, so compare (style & WS_CAPTION) with WS_CAPTION.
#define WS_CAPTION 0x00C00000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define WS_VSCROLL 0x00200000u
#define WS_HSCROLL 0x00100000u

// Control styles that change behaviour
#define ES_READONLY 0x0800u
// Control styles use the low 16 bits, below the WS_ styles, and each control class gives those
// bits its own meaning: LBS_EXTENDEDSEL is also 0x0800. Test them only once the control's class is
// known.
#define ES_NUMBER 0x2000u
#define ES_MULTILINE 0x0004u
#define ES_AUTOHSCROLL 0x0080u
#define BS_PUSHBUTTON 0x0u
#define BS_DEFPUSHBUTTON 0x1u
#define BS_CHECKBOX 0x2u
#define BS_AUTOCHECKBOX 0x3u
#define BS_RADIOBUTTON 0x4u
#define BS_3STATE 0x5u
#define BS_AUTO3STATE 0x6u
#define BS_GROUPBOX 0x7u
#define BS_AUTORADIOBUTTON 0x9u
#define BS_OWNERDRAW 0xBu
// The button kinds above are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of both 1
// and 2. Mask first, then compare; a style of 0x1003 gives 3, an auto check box that also has
// BS_PUSHLIKE.
#define BS_TYPEMASK 0xFu
#define BS_PUSHLIKE 0x1000u
#define BS_BITMAP 0x0080u
#define CBS_SIMPLE 0x1u
#define CBS_DROPDOWN 0x2u
// Has the bits of CBS_SIMPLE and CBS_DROPDOWN together, so the low two bits must be compared as
// one value.
#define CBS_DROPDOWNLIST 0x3u
#define CBS_SORT 0x100u
#define LBS_NOTIFY 0x1u
#define LBS_SORT 0x2u
#define LBS_MULTIPLESEL 0x8u
#define LBS_NOINTEGRALHEIGHT 0x100u
#define LBS_EXTENDEDSEL 0x800u
#define LVS_REPORT 0x1u
#define LVS_SINGLESEL 0x4u
#define LVS_SHOWSELALWAYS 0x8u
#define LVS_EDITLABELS 0x200u
#define LVS_NOCOLUMNHEADER 0x4000u
#define TVS_HASBUTTONS 0x1u
#define TVS_HASLINES 0x2u
#define TVS_LINESATROOT 0x4u
#define TVS_EDITLABELS 0x8u
#define TVS_DISABLEDRAGDROP 0x10u
#define TVS_SHOWSELALWAYS 0x20u
#define TVS_CHECKBOXES 0x100u
#define SBS_HORZ 0x0u
#define SBS_VERT 0x1u
#define SS_LEFT 0x0u
#define SS_BITMAP 0xEu
#define SS_BLACKFRAME 0x7u
#define SS_NOTIFY 0x100u
#define STN_CLICKED 0  // a static with SS_NOTIFY was clicked

// Show commands
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWMAXIMIZED 3
#define SW_SHOWNOACTIVATE 4
#define SW_RESTORE 9

// Scroll bars
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
#define SIF_RANGE 0x1u
#define SIF_PAGE 0x2u
#define SIF_POS 0x4u
#define SIF_TRACKPOS 0x10u
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

// fMask names the groups of fields that count, using the SIF_ bits. It starts at 0, which selects
// none, so a caller must set it before passing the record on.
struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;

// Notification records
struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    // Holds the wrapped negative codes defined above. Larger notification records put an NMHDR
    // first, so a handler can read the code through the header pointer and then cast to the record
    // that code implies.
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

// A block of data handed to another window with WM_COPYDATA.
struct COPYDATASTRUCT {
    UINT_PTR dwData = 0;
    // The size in bytes of the block at lpData; the record only points at the block and does not
    // free it.
    DWORD cbData = 0;
    void* lpData = nullptr;
};
using PCOPYDATASTRUCT = COPYDATASTRUCT*;

// The step through DWORD stops sign extension: with a high word of 0x8000 the LONG is negative,
// and widening it directly to 64 bits would set the upper half.
#define MAKEWPARAM(low, high) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high))))
#define MAKELPARAM(low, high) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(low, high))))
// The SHORT cast restores the sign, since coordinates can be negative: a low word of 0xFFFB gives
// -5, not 65531.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<SHORT>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<SHORT>(HIWORD(lp))))

// Colours
using COLORREF = DWORD;
// Red sits in the lowest byte, so RGB(1, 2, 3) is 0x00030201. The BYTE casts drop higher bits
// instead of clamping: 256 becomes 0.
#define RGB(r, g, b)                                                                               \
    (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (static_cast<BYTE>((c)&0xFF))
#define GetGValue(c) (static_cast<BYTE>(((c) >> 8) & 0xFF))
#define GetBValue(c) (static_cast<BYTE>(((c) >> 16) & 0xFF))
// CLR_NONE and CLR_DEFAULT have a non-zero top byte, which RGB leaves at 0, so neither can equal a
// mixed colour.
#define CLR_NONE 0xFFFFFFFFu
#define CLR_DEFAULT 0xFF000000u

// Cursors: the standard ones are small integers disguised as resource names.
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;
// Each incomplete struct makes a distinct pointer type, so the compiler rejects a brush where a
// bitmap is expected. HCURSOR and HICON are one type and mix freely.
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;

// Window class styles
#define CS_VREDRAW 0x0001u
#define CS_HREDRAW 0x0002u
#define CS_DBLCLKS 0x0008u
// Window class values (GetClassLongPtr, SetClassLongPtr)
#define GCLP_HCURSOR (-12)

// Hit-test answers of WM_NCHITTEST
#define HTCLIENT 1
// The number itself becomes the pointer value, cut to 16 bits. It points at no text, so it must be
// recognised as a number before anything reads it as a string.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(static_cast<WORD>(i))))
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_NO MAKEINTRESOURCE(32648)

// What a window is created with, as WM_CREATE hands it over.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    // Height comes before width, and y before x below; keep this in mind when initialising by
    // position.
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    // Signed, so a style with WS_POPUP (the top bit) reads as negative; test bits, not the sign or
    // size.
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// A message as the queue holds it.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    CPoint pt;
};
using LPMSG = MSG*;

// Virtual key codes of WM_KEYDOWN
#define VK_RETURN 0x0Du
#define VK_ESCAPE 0x1Bu
#define VK_UP 0x26u
#define VK_DOWN 0x28u
#define VK_INSERT 0x2Du
#define VK_DELETE 0x2Eu

// SetWindowPos flags
#define SWP_NOSIZE 0x0001u
// The SWP_NO flags switch a part off: a set bit keeps the present value and ignores the matching
// arguments.
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOACTIVATE 0x0010u
#define SWP_SHOWWINDOW 0x0040u
#define SWP_HIDEWINDOW 0x0080u

// GetWindow relations
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// Button messages: BM_CLICK is a user's click, with the button's own toggling.
#define BM_GETCHECK 0x00F0u
#define BM_SETCHECK 0x00F1u
#define BM_CLICK 0x00F5u
