/*
 * Counts refused members by reason and prints one line a reason. Open tallies form a stack:
 * gLatest points at the innermost and each outer_ at the one below it, so Note reaches the tally
 * opened last. Tallies must close in the reverse order of opening, as scoped locals do.
 */
#include "member_refusals.h"

#include "acrx/acut.h"

namespace pvhub {

namespace {

RefusalTally* gLatest = nullptr;

void Print(MemberRefusal why, int count) {
    if (count == 0) return;
    switch (why) {
        case MemberRefusal::kAlreadyInDrawing: acutPrintf("有%d个构件与图中已有的构件相同，未重复布置\n", count); break;
        case MemberRefusal::kNoLength: acutPrintf("有%d个构件长度为0，未布置\n", count); break;
        case MemberRefusal::kNoSection: acutPrintf("截面规格号不存在，有%d个构件未布置\n", count); break;
        case MemberRefusal::kNotSwept:
            acutPrintf("有%d个构件的截面不能沿其弧线生成实体（变截面构件，或弧线半径小于截面），未布置\n", count);
            break;
        case MemberRefusal::kBeyondBound: acutPrintf("有%d个构件超出±1000000mm，未布置\n", count); break;
    }
}

}  // namespace

RefusalTally::RefusalTally() : outer_(gLatest) { gLatest = this; }

RefusalTally::~RefusalTally() {
    Tell();
    gLatest = outer_;
}

int RefusalTally::Count(MemberRefusal why) const { return counts_[static_cast<int>(why)]; }

void RefusalTally::Tell() {
    for (int why = 0; why < kReasons; ++why) {
        Print(static_cast<MemberRefusal>(why), counts_[why]);
        counts_[why] = 0;
    }
}

void RefusalTally::Note(MemberRefusal why) {
    if (gLatest == nullptr) {
        Print(why, 1);
        return;
    }
    // The reason's number is the index into counts_, so kReasons has to grow with the enum.
    ++gLatest->counts_[static_cast<int>(why)];
}

}  // namespace pvhub
