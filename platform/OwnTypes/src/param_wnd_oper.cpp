/*
 * Connects the drawing control to the user-defined data store: outlines pass between them as text,
 * and the control itself remembers which object is shown.
 */
#include "OwnTypes/ParamWndOper.h"

#include "CustomDefs/CustomDefs.h"

CString StartingFrameOutline() { return "0\t0\t0\t-6000\t9000\t-6900\t18000\t-6000\t18000\t0"; }

CParamWndOper::CParamWndOper() : ctrl_(std::make_unique<CParamDrwCtrl>()) {}

CParamWndOper::~CParamWndOper() = default;

BOOL CParamWndOper::Create(DWORD style, const CRect& rect, CWnd* parent, UINT) {
    return ctrl_->Create("ParamSketch", "", style | WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, rect, parent,
                         kControlId);
}

void CParamWndOper::OpenNULL() { ctrl_->ShowNothing(); }

void CParamWndOper::OpenObj(long id) {
    CString points;
    // A failed lookup clears the drawing, while an object found with an empty outline gets the
    // starting one.
    if (!CFaceUserDef::GetUserPicData(id, nullptr, nullptr, &points, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        ctrl_->ShowNothing();
        return;
    }
    ctrl_->ShowObject(id, points.IsEmpty() ? StartingFrameOutline() : points);
}

bool CParamWndOper::SaveObjToMem(long id) {
    // The id is compared first, so one object's outline is not stored under another.
    return id == ctrl_->ShownObject() && CFaceUserDef::SetUserPicData(id, ctrl_->GetPoints());
}
