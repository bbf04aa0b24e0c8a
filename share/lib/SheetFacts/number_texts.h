#pragma once
// The texts of a bill's quantities, each worked out once: the instances of a component
// bill the same few values again and again. A value's text is kept in a slot chosen by
// the value's bits, and a value of other bits that falls in the slot takes it over, so
// a text is always the one its value renders to.

#include <array>
#include <bit>
#include <cstdint>

#include "mfc/cstring.h"

namespace sheetfacts {

template <CString (*Render)(double)>
class NumberTexts {
public:
    const CString& Of(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Slot& slot = slots_[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits))];
        if (!slot.held || slot.bits != bits) {
            slot.text = Render(value);
            slot.bits = bits;
            slot.held = true;
        }
        return slot.text;
    }

private:
    static constexpr int kSlotBits = 10;

    struct Slot {
        std::uint64_t bits = 0;
        bool held = false;
        CString text;
    };

    std::array<Slot, std::size_t{1} << kSlotBits> slots_;
};

}  // namespace sheetfacts
