#include "kept_position.h"

#include <cstring>

#include "acrx/acut.h"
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

unsigned long long AxesRevision() {
    unsigned long long revision = 0;
    axes::CollectAxes(revision);
    return revision;
}

void KeptPosition::Keep(const PositionInputs& inputs, unsigned long long axes) {
    known_ = AxesRevision() == axes;
    axes_ = axes;
    inputs_ = inputs;
}

}  // namespace pventities
