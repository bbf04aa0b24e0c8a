#pragma once
// The drawing window of user-defined types: a parameter drawing control inside a dialog
// that opens an object's drawing from the user-defined data store and keeps it there.

#include <memory>

#include "ParamSketch/ParamDrwCtrl.h"
#include "mfc/cstring.h"
#include "mfc/wnd.h"

class CParamWndOper {
public:
    // The control id the drawing takes in its parent.
    static constexpr UINT kControlId = 1002;

    CParamWndOper();
    ~CParamWndOper();
    CParamWndOper(const CParamWndOper&) = delete;
    CParamWndOper& operator=(const CParamWndOper&) = delete;

    // Makes the drawing a visible, bordered, tab-stop child of the parent in the
    // rectangle (control id kControlId whatever `id` says).
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    // Shows no object.
    void OpenNULL();
    // Shows the object's stored drawing; an object without one starts from the
    // installation's starting outline.
    void OpenObj(long id);
    // Keeps the drawing shown as the object's drawing (in memory); false when the store
    // has no such object or another object is shown.
    bool SaveObjToMem(long id);
    // Commits what SaveObjToMem kept; the store writes its file when its owner asks.
    void SaveCustomDefs() {}
    void SelectTool(int tool) { ctrl_->SelectTool(tool); }
    CParamDrwCtrl* GetParamCtrl() { return ctrl_.get(); }

private:
    std::unique_ptr<CParamDrwCtrl> ctrl_;
};

// The outline a new span starts from: an 18 m single span, 6 m to the eaves, rising 1 in
// 10 to the ridge (TAB-separated, picture y pointing down).
CString StartingFrameOutline();
