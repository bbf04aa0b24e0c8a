#pragma once
// The parameter drawing control: a child window that shows one object's outline (an
// open polyline given as a point list) and the tool the user works with on it. Headless,
// the user gives the outline as its text: numbers separated by blanks, commas or TABs,
// "x1 y1 x2 y2 ..." (picture units, y pointing down).

#include <functional>

#include "mfc/cstring.h"
#include "mfc/wnd.h"

class CParamDrwCtrl : public CWnd {
    DECLARE_DYNAMIC(CParamDrwCtrl)
public:
    // Tools: 0 edits the outline, 2 dimensions it, 3 adds a point on an edge, 4 removes
    // a point on an edge.
    enum : int { kEditTool = 0, kDimensionTool = 2, kAddPointTool = 3, kDeletePointTool = 4 };

    // What the control holds of an object's drawing.
    class CPicDerData {
    public:
        // The point list is the second text; the other texts are empty and the numbers 0.
        // Any out-argument may be null.
        void GetData(CString* t1, CString* points, CString* t3, CString* t4, CString* t5, double* d1, double* d2) const;

    private:
        friend class CParamDrwCtrl;
        CString points_;
    };

    // A click on the drawing at (x, y); true when the client took it.
    using ClickClientCB = std::function<bool(double x, double y)>;

    void SelectTool(int tool) { tool_ = tool; }
    int GetTool() const { return tool_; }
    void SetClickClientCB(ClickClientCB callback) { click_ = std::move(callback); }
    // A click the user makes: the client's answer, false without one.
    bool Click(double x, double y) const { return click_ && click_(x, y); }

    // Shows the object's outline; ShowNothing shows none (object -1).
    void ShowObject(long id, const CString& points);
    void ShowNothing() { ShowObject(-1, CString()); }
    long ShownObject() const { return shown_; }
    // The outline shown, as numbers separated by TABs.
    CString GetPoints() const;
    // The user's outline: any run of blanks, commas and TABs separates two numbers. An
    // outline holding anything but finite numbers is refused (false) and the old one kept.
    bool SetPoints(const CString& text);

    // The drawing of that object, when it is the one shown.
    bool GetObjData(long id, CPicDerData& data) const;

private:
    long shown_ = -1;
    int tool_ = kEditTool;
    ClickClientCB click_;
};
