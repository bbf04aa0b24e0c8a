/*
 * Remembers, for each tool id, where its bar was last docked or floated, in a map that lasts as
 * long as the process. A bar is created, given its tool id and then restored, in that order,
 * because the id is the key to the map. Each later move or resize by the user writes the placement
 * again. Closing a bar runs as a command that hides it.
 */
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "adui/AdUiDockControlBar.h"
#include "mfc/window_system.h"

IMPLEMENT_DYNAMIC(CAdUiDockControlBar, CControlBar)
IMPLEMENT_DYNAMIC(CAdUiDialog, CDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

namespace pv::adui {

bool ParseGuid(const char* text, GUID& out) {
    unsigned data1 = 0, data2 = 0, data3 = 0;
    // Each %2x writes a whole unsigned int, so the bytes are read into wide variables and narrowed
    // afterwards.
    unsigned bytes[8] = {};
    char close = 0;
    char tail = 0;
    // Exactly "{8-4-4-4-12}" hexadecimal digits; sscanf alone would take short groups.
    if (!text || std::strlen(text) != 38 ||
        std::sscanf(text, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x%c%c", &data1, &data2, &data3, &bytes[0], &bytes[1],
                    &bytes[2], &bytes[3], &bytes[4], &bytes[5], &bytes[6], &bytes[7], &close, &tail) != 12 ||
        close != '}')
        return false;
    // Reached only after twelve conversions, eleven numbers and the closing brace; until then out
    // is unchanged.
    out.Data1 = data1;
    out.Data2 = static_cast<WORD>(data2);
    out.Data3 = static_cast<WORD>(data3);
    for (int i = 0; i < 8; ++i) out.Data4[i] = static_cast<BYTE>(bytes[i]);
    return true;
}

namespace {
// Where each tool was last: its side (0 floating), its floating point and size.
struct Placement {
    DWORD side = 0;
    CPoint floatPoint;
    CSize floatSize;
};

// Built at first use and returned by reference, so all bars share one map.
std::map<std::string, Placement>& Placements() {
    static std::map<std::string, Placement> placements;
    return placements;
}

// GUID has equality but no ordering, so the map is keyed by text. Fixed widths give 35 characters
// for any id, well within the buffer.
std::string Key(const CLSID& id) {
    char text[64];
    std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X%02X%02X%02X%02X%02X%02X", id.Data1, id.Data2, id.Data3,
                  id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6],
                  id.Data4[7]);
    return text;
}
}  // namespace
}  // namespace pv::adui

BOOL CAdUiDockControlBar::Create(CWnd* parent, LPCTSTR name) {
    CWnd* host = parent ? parent : pv::ui::HostMainWindow();
    return CWnd::Create("AdUiDockControlBar", name, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                        CRect(CPoint(0, 0), m_szFloat), host, 0);
}

void CAdUiDockControlBar::SetToolID(const CLSID* toolId) {
    if (toolId) toolId_ = *toolId;
}

void CAdUiDockControlBar::Remember() {
    auto& placement = pv::adui::Placements()[pv::adui::Key(toolId_)];
    placement.side = IsFloating() ? 0 : GetDockedSide();
    placement.floatPoint = GetFloatPoint();
    placement.floatSize = m_szFloat;
}

// A remembered place wins over the arguments: a bar the user docked left returns there even when
// dockSide names the right. Without a frame window as parent nothing is placed or remembered.
void CAdUiDockControlBar::RestoreControlBar(UINT dockSide, const CRect* rect) {
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    if (!frame) return;
    const auto& placements = pv::adui::Placements();
    const auto it = placements.find(pv::adui::Key(toolId_));
    if (it != placements.end()) {
        m_szFloat = it->second.floatSize;
        if (it->second.side) {
            frame->DockControlBar(this, it->second.side);
        } else {
            frame->FloatControlBar(this, it->second.floatPoint);
        }
    } else if (dockSide) {
        frame->DockControlBar(this, dockSide);
    } else {
        frame->FloatControlBar(this, rect ? rect->TopLeft() : CPoint());
    }
    // Records a first placement too, so the next bar with this id finds it even if the user never
    // moved this one.
    Remember();
}

// Does nothing here; UserResize calls it so that derived bars can lay out their contents.
void CAdUiDockControlBar::SizeChanged(CRect*, BOOL, int) {}

BOOL CAdUiDockControlBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only the low word of wParam holds the command id; the high word carries a notification code.
    if (LOWORD(wParam) != kCloseCommand) return CControlBar::OnCommand(wParam, lParam);
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) {
        frame->ShowControlBar(this, FALSE, FALSE);
    } else {
        ShowWindow(SW_HIDE);
    }
    return TRUE;
}

LRESULT CAdUiDockControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE) return CControlBar::WindowProc(message, wParam, lParam);
    // Sent through the window's own message path, so a derived class's OnCommand sees the close as
    // well. The base is not called, since default handling of WM_CLOSE destroys the window.
    SendMessage(WM_COMMAND, kCloseCommand, 0);
    return 0;
}

void CAdUiDockControlBar::UserDock(DWORD side) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) frame->DockControlBar(this, side);
    Remember();
}

void CAdUiDockControlBar::UserFloat(CPoint point) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent())) frame->FloatControlBar(this, point);
    Remember();
}

void CAdUiDockControlBar::UserResize(CSize size) {
    // A docked bar keeps its floating size, so resizing it at a side does not alter how large it
    // floats later.
    if (IsFloating()) m_szFloat = size;
    MoveWindow(CRect(CPoint(0, 0), size));
    CRect client(CPoint(0, 0), size);
    // Called after the move, so an override finds the window at its new size.
    SizeChanged(&client, IsFloating(), 0);
    Remember();
}
