/*
 * Holds a command's insertion-point bar, scope guard and refusal tally for as long as the command
 * runs. Each Hand first prints the refusals counted so far, then attaches the made members to the
 * bar.
 */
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
    // The guard goes while the bar still exists; refusals_ goes after this body, so refusals not
    // yet told are printed last.
    guard_.reset();
    insertBar_.reset();
}

void PlacementFrame::Hand(const AcDbObjectId& id) {
    AcDbObjectIdArray ids;
    ids.append(id);
    Hand(ids);
}

void PlacementFrame::Hand(const AcDbObjectIdArray& ids) {
    refusals_.Tell();
    AcDbObjectIdArray made;
    for (int i = 0; i < ids.length(); ++i)
        if (!ids[i].isNull()) made.append(ids[i]);
    if (made.isEmpty()) return;
    insertBar_->AttachBars(made);
    insertBar_->ShowBar(true);
}

}  // namespace pvhub
