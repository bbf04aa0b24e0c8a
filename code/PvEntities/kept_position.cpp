#include "kept_position.h"

#include <cstring>

#include "acrx/acut.h"
#include "PvEntities/ObjAxisPos.h"
#include "axis_grid.h"

namespace pventities {

PositionInputs& PositionInputs::Add(double value) {
    if (count_ == kMost) {
        acrx_abort("PositionInputs holds at most %zu numbers", kMost);
    }
    values_[count_++] = value;
    return *this;
}

bool PositionInputs::operator==(const PositionInputs& other) const {
    return count_ == other.count_ && std::memcmp(values_.data(), other.values_.data(), count_ * sizeof(double)) == 0;
}

void PositionText::ApplyTo(CString& text) const {
    if (gridSet) text = grid;
    text += heights;
}

namespace {

// The scopes open on this thread, and the revision read first in the outermost one.
struct HeldAxes {
    int scopes = 0;
    bool known = false;
    unsigned long long revision = 0;
};

HeldAxes& Held() {
    thread_local HeldAxes held;
    return held;
}

}  // namespace

unsigned long long AxesRevision() {
    HeldAxes& held = Held();
    if (held.scopes > 0 && held.known) return held.revision;
    unsigned long long revision = 0;
    axes::CollectAxes(revision);
    if (held.scopes > 0) held = {held.scopes, true, revision};
    return revision;
}

void KeptPosition::Keep(const PositionInputs& inputs, unsigned long long axes) {
    known_ = AxesRevision() == axes;
    axes_ = axes;
    inputs_ = inputs;
}

}  // namespace pventities

AxesUnchangedScope::AxesUnchangedScope() { ++pventities::Held().scopes; }

AxesUnchangedScope::~AxesUnchangedScope() {
    pventities::HeldAxes& held = pventities::Held();
    if (--held.scopes == 0) held.known = false;
}
