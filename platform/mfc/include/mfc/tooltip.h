#pragma once
// Tool-tip text requests: a tool tip asks its owner for the text of a tool (a tool-bar
// button's command id, or a control's window) with TTN_NEEDTEXT, in an ANSI and a wide
// form; the owner fills the notification's buffer.

#include "mfc/winuser.h"

#define TTN_FIRST (0u - 520u)
#define TTN_NEEDTEXTA (TTN_FIRST - 0u)
#define TTN_NEEDTEXTW (TTN_FIRST - 10u)
// The tool is named by its window handle, not by an id.
#define TTF_IDISHWND 0x0001u

struct TOOLTIPTEXTA {
    NMHDR hdr;
    LPSTR lpszText = nullptr;
    char szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};

struct TOOLTIPTEXTW {
    NMHDR hdr;
    wchar_t* lpszText = nullptr;
    wchar_t szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};
