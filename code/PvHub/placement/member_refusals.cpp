#include "member_refusals.h"

#include "acrx/acut.h"

namespace pvhub {

namespace {

RefusalTally* gLatest = nullptr;

void Print(MemberRefusal why, int count) {
    if (count == 0) return;
    if (why == MemberRefusal::kAlreadyInDrawing) {
        acutPrintf("有%d个构件与图中已有的构件相同，未重复布置\n", count);
    } else {
        acutPrintf("有%d个构件长度为0，未布置\n", count);
    }
}

}  // namespace

RefusalTally::RefusalTally() : outer_(gLatest) { gLatest = this; }

RefusalTally::~RefusalTally() {
    Tell();
    gLatest = outer_;
}

int RefusalTally::Count(MemberRefusal why) const {
    return why == MemberRefusal::kAlreadyInDrawing ? alreadyInDrawing_ : noLength_;
}

void RefusalTally::Tell() {
    Print(MemberRefusal::kAlreadyInDrawing, alreadyInDrawing_);
    Print(MemberRefusal::kNoLength, noLength_);
    alreadyInDrawing_ = 0;
    noLength_ = 0;
}

void RefusalTally::Note(MemberRefusal why) {
    if (gLatest == nullptr) {
        Print(why, 1);
        return;
    }
    ++(why == MemberRefusal::kAlreadyInDrawing ? gLatest->alreadyInDrawing_ : gLatest->noLength_);
}

}  // namespace pvhub
