/*
 * Builds the steel grid, the group box and the bolt grid as child windows and places them again
 * whenever the area is resized. CreateRegion leads to OnCreate, where CreateGrid joins each grid
 * to the director and binds its columns, so both must be set by then.
 */
#include "grids/data_region.h"

#include "director/gj_direct.h"
#include "record_types.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CDataRegion, CWnd)

BEGIN_MESSAGE_MAP(CDataRegion, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kGridInset = 8;

}  // namespace

BOOL CDataRegion::CreateRegion(CWnd* parent, const CRect& rect) {
    return Create("MemberBrowserGridArea", "", WS_CHILD | WS_VISIBLE, rect, parent, 0);
}

bool CDataRegion::CreateGrid(CGjGrid& grid, int kind) {
    grid.SetDirect(director_);
    if (!grid.Create(CRect(0, 0, 100, 100), this, kGridId, WS_CHILD | WS_VISIBLE | WS_TABSTOP)) return false;
    if (director_ != nullptr) director_->SetCtrl(&grid, kind);
    const CDataRecord* record = records_ == nullptr ? nullptr
                                : grid.IsSteel()    ? records_->SteelRecord()
                                                    : records_->BoltRecord();
    grid.Bind(record);
    return true;
}

int CDataRegion::OnCreate(LPCREATESTRUCT create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    if (!CreateGrid(steel_, CGjDirect::kSteelGrid) ||
        !boltBox_.Create("螺栓", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(), this, kBoltBoxId) ||
        !CreateGrid(bolt_, CGjDirect::kBoltGrid))
        return -1;
    CRect client;
    GetClientRect(&client);
    // The children were created with placeholder rectangles; this first layout gives them their
    // real places.
    OnSize(0, client.Width(), client.Height());
    return 0;
}

void CDataRegion::OnSize(UINT, int cx, int cy) {
    // A size message may arrive before both grids exist.
    if (!steel_.IsWindow() || !bolt_.IsWindow()) return;
    // With cy = 600 the steel grid is 384 high and ends at 392; the box then runs from 420 to 596
    // and the bolt grid from 440 to 592.
    const int steelHeight = cy * 2 / 3 - 2 * kGridInset;
    steel_.MoveWindow(kGridInset, kGridInset, cx - 2 * kGridInset, steelHeight);
    const int h = steelHeight;
    boltBox_.MoveWindow(4, h + 36, cx - 8, cy - 4 - (h + 36));
    bolt_.MoveWindow(kGridInset, h + 56, cx - 2 * kGridInset, cy - kGridInset - (h + 56));
}

}  // namespace memberbrowser
