#pragma once
// The batch of a purlin or girt command: the members of one selection, run by run (a
// roof bay between two rafters, or the girts of one column pair), handed to the
// insertion-point bar, which lays the batch's sag rods again after every change.

#include <vector>

#include "acdb/object_id.h"
#include "mfc/cstring.h"

class CInsertPtDlg;

namespace pvhub {

// Which way the rods of a run pair its members and where the diagonals go.
enum class SagRodFace { kRoof, kWall };

// The members of one run in laying order, each with the angle it was laid at and its
// direction (the purlins of an arched bay run one way on either side of the crown).
struct MemberRun {
    AcDbObjectIdArray members;
    std::vector<double> rotations;  // degrees, one per member
    std::vector<bool> reversed;  // one per member: laid from the second support to the first

    void Add(const AcDbObjectId& member, double rotation, bool laidReversed);
};

struct SagRodBatch {
    explicit SagRodBatch(SagRodFace face) : face(face) {}

    SagRodFace face;
    std::vector<MemberRun> runs;
    bool handedReversed = false;  // the bar's reversed byte when the batch was handed
    bool missingSectionTold = false;  // a rod item without section is told once a batch

    // Hands the batch's members to the bar: each keeps the angle of its own run (the last
    // one laid shows in the bar), the bar's reversed byte is that of any run.
    void HandTo(CInsertPtDlg& bar, short insertionPoint);
    void Clear();
};

// While it lives, the bar of the command lays the batch's sag rods: rods pair members of
// one run only, and follow the bar's reverse button.
class SagRodLayoutScope {
public:
    SagRodLayoutScope(const char* command, SagRodBatch& batch);
    ~SagRodLayoutScope();
    SagRodLayoutScope(const SagRodLayoutScope&) = delete;
    SagRodLayoutScope& operator=(const SagRodLayoutScope&) = delete;

private:
    CString command_;
};

}  // namespace pvhub
