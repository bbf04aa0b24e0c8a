#pragma once
// What a custom page, its controls and the page actions ask of one another.

#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/wnd.h"

class ICustomParts;

// The page a control sits on, as its controls and the actions see it.
class IPartsCtrlCenter {
public:
    virtual ~IPartsCtrlCenter() = default;
    // The first control with that id takes the value; no such control, nothing.
    virtual void SetCtrlValue(int id, const CString& value) = 0;
    // The page's rule file (relative to the data folder), read at once.
    virtual void SetCalRule(const CString& name) = 0;
    virtual void EnableCtrl(int id, bool enable) = 0;
    virtual void RefreshCtrl(int id) = 0;
    virtual void SetIsCal(bool calculate) = 0;
    // The kind marker of a parameter of the page's rule.
    virtual CString GetParaAttr(const CString& name) = 0;
};

// The wizard's page actions: the control's click hands over the action's name and
// arguments (the control's value first).
class IActTool {
public:
    virtual ~IActTool() = default;
    virtual void RunAct(const CString& name, CStringArray& args, IPartsCtrlCenter* page, ICustomParts* control) = 0;
};

// One control of a custom page: a named parameter value it shows, saves into the
// page's values and loads back, whether it is enabled, and the action it may start.
class ICustomParts {
public:
    virtual ~ICustomParts() = default;
    virtual void CreateCtrl(CWnd* page) = 0;
    virtual void MoveCtrl(const CRect& rect) = 0;
    virtual void SaveValue(CStringArray& values) = 0;
    virtual void LoadValue(const CStringArray& values) = 0;
    virtual void SetActTool(IActTool* tool) = 0;
    virtual void EnableCtrl(bool enable) = 0;
    virtual int GetCtrlID() = 0;
    // The value changes; the window shows it when it is created or refreshed.
    virtual void SetValue(const CString& value) = 0;
    virtual void Refresh() = 0;
    // The window a button sits on; null for the other kinds.
    virtual CWnd* GetParentWnd() = 0;
};
