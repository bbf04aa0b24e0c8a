#pragma once
// What every placement command runs in. The command's own pieces are locals in this
// order, so that they also go in the right order at every exit: the module's resources,
// the command's level bar, then the frame (the insertion-point bar of the command's
// name and the scope guard that narrows the attribute bar to the command's kinds).

#include <memory>

#include "PvHub/InsertPtDlg.h"
#include "PvHub/SetEntType.h"
#include "acdb/object_id.h"
#include "member_refusals.h"

namespace pvhub {

class PlacementFrame {
public:
    // The insertion-point bar starts hidden with that point number unless the command
    // has chosen one before.
    PlacementFrame(const char* command, short defaultInsPt);
    // A command whose insertion-point values are those of another command's record: the
    // guard still stands for the command itself.
    PlacementFrame(const char* command, const char* insertRecord, short defaultInsPt);
    ~PlacementFrame();
    PlacementFrame(const PlacementFrame&) = delete;
    PlacementFrame& operator=(const PlacementFrame&) = delete;

    CInsertPtDlg& InsertBar() { return *insertBar_; }
    // The command the attribute bar's guard stands for.
    const CString& GuardCommand() const { return guardCommand_; }
    // After a batch: the command line is told which members were refused since the
    // batch before (see member_refusals.h), and the members just made go to the
    // insertion-point bar, which shows. Null ids (members not made) are passed over; when
    // none is left the bar keeps the batch before.
    void Hand(const AcDbObjectId& id);
    void Hand(const AcDbObjectIdArray& ids);
    // Tells the refusals since the batch before, for a batch handed otherwise.
    void TellRefusals() { refusals_.Tell(); }

private:
    CString guardCommand_;
    RefusalTally refusals_;
    std::unique_ptr<CInsertPtDlg> insertBar_;
    std::unique_ptr<CSetEntType> guard_;  // goes before the bar
};

}  // namespace pvhub
