#include "placement_frame.h"

#include "mfc/control_bar.h"
#include "mfc/window_system.h"

namespace pvhub {

PlacementFrame::PlacementFrame(const char* command, short defaultInsPt)
    : PlacementFrame(command, command, defaultInsPt) {}

PlacementFrame::PlacementFrame(const char* command, const char* insertRecord, short defaultInsPt)
    : guardCommand_(command),
      insertBar_(std::make_unique<CInsertPtDlg>(CString(insertRecord), pv::ui::HostMainWindow())),
      guard_(std::make_unique<CSetEntType>(guardCommand_)) {
    insertBar_->SetDefaultInsPt(defaultInsPt);
    insertBar_->CreateNearFrame();
}

PlacementFrame::~PlacementFrame() {
    guard_.reset();
    insertBar_.reset();
}

void PlacementFrame::Hand(const AcDbObjectId& id) {
    insertBar_->AttachBar(id);
    insertBar_->ShowBar(true);
}

void PlacementFrame::Hand(const AcDbObjectIdArray& ids) {
    insertBar_->AttachBars(ids);
    insertBar_->ShowBar(true);
}

}  // namespace pvhub
