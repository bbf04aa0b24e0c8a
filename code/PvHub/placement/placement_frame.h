#pragma once
// What every placement command runs in. The command's own pieces are locals in this
// order, so that they also go in the right order at every exit: the module's resources,
// the command's level bar, then the frame (the insertion-point bar of the command's
// name and the scope guard that narrows the attribute bar to the command's kinds).

#include <memory>

#include "PvHub/InsertPtDlg.h"
#include "PvHub/SetEntType.h"
#include "acdb/object_id.h"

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
    // The members just made go to the insertion-point bar, which shows.
    void Hand(const AcDbObjectId& id);
    void Hand(const AcDbObjectIdArray& ids);

private:
    CString guardCommand_;
    std::unique_ptr<CInsertPtDlg> insertBar_;
    std::unique_ptr<CSetEntType> guard_;  // goes before the bar
};

}  // namespace pvhub
