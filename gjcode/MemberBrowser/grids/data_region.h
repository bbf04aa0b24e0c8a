#pragma once
// The grid area inside the view: the steel grid over the upper two thirds and, in a
// group box "螺栓" below it, the bolt grid. Both grids report to the grid director; a
// focus move in either grid reaches the director as a selection change.

#include "grids/gj_grid.h"
#include "mfc/controls.h"

class CDirect;

namespace memberbrowser {

class CGjDirect;
class CDataRecordMng;

class CDataRegion : public CWnd {
    DECLARE_DYNAMIC(CDataRegion)
public:
    static constexpr UINT kGridId = 100;
    static constexpr UINT kBoltBoxId = 1004;

    // Both are needed before the window is made.
    void SetDirector(CGjDirect* director) { director_ = director; }
    void SetRecordTypes(const CDataRecordMng* records) { records_ = records; }
    BOOL CreateRegion(CWnd* parent, const CRect& rect);

    CGjGrid& SteelGrid() { return steel_; }
    CGjGrid& BoltGrid() { return bolt_; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    bool CreateGrid(CGjGrid& grid, int kind);

    CGjDirect* director_ = nullptr;
    const CDataRecordMng* records_ = nullptr;
    CGjGrid steel_{true};
    CGjGrid bolt_{false};
    CButton boltBox_;
};

}  // namespace memberbrowser
