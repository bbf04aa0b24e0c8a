#pragma once
// The host's dockable bar and dialog bases. A bar is created in the host's main window,
// carries a tool id, docks to the sides it allows or floats, and is told when its size
// changes; the host remembers where each tool id was last placed, so a bar created
// again comes back there.

#include "mfc/control_bar.h"
#include "mfc/dialog.h"

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};
    friend bool operator==(const GUID&, const GUID&) = default;
};
using CLSID = GUID;

namespace pv::adui {
// "{EDCF2DBA-1FAF-453B-8027-421A95005580}" -> the GUID; false for any other form.
bool ParseGuid(const char* text, GUID& out);
}  // namespace pv::adui

class CAdUiDockControlBar : public CControlBar {
    DECLARE_DYNAMIC(CAdUiDockControlBar)
public:
    // The style only changes how a host window draws the bar's frame: the console host
    // draws none, so nothing keeps it.
    explicit CAdUiDockControlBar([[maybe_unused]] int style = 0) {}

    // The command of the close button on the bar's caption.
    static constexpr UINT kCloseCommand = 10001;

    // Creates the bar in `parent` (the host's main window when null), titled `name`.
    virtual BOOL Create(CWnd* parent, LPCTSTR name);
    void SetToolID(const CLSID* toolId);

    // Puts the bar where its tool id was last placed, else docks it to the side given
    // (a CBRS_ALIGN_* value; 0 floats it at the rectangle's corner).
    virtual void RestoreControlBar(UINT dockSide = 0, const CRect* rect = nullptr);
    // Called when the bar's client size changes.
    virtual void SizeChanged(CRect* rect, BOOL floating, int flags);
    virtual bool CanFrameworkTakeFocus() { return true; }

    // The user moves the bar: docks it to a side or floats it at a point.
    void UserDock(DWORD side);
    void UserFloat(CPoint point);
    // The user resizes the bar's client area.
    void UserResize(CSize size);

protected:
    // The close command hides the bar (it stays, to be shown again); every other
    // command goes to the window's own handling.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Closing the window (WM_CLOSE) is the close button's command.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Remember();
    CLSID toolId_;
};

// Dialog bases of the host's user-interface library.
class CAdUiDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiDialog)
public:
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE = nullptr) : CDialog(templateId, parent) {}
};

class CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resource = nullptr)
        : CAdUiDialog(templateId, parent, resource) {}
};

// Makes the user-interface library ready; nothing to do here.
inline void InitAcUiDLL() {}
