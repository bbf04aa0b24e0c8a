#pragma once
// The texts of a bill's quantities, each worked out once: the instances of a component
// bill the same few values again and again. A value's text is kept in a slot chosen by
// the value's bits, and a value of other bits that falls in the slot takes it over, so
// a text is always the one its value renders to. A text stays where it was made while the
// texts are kept (a record's texts point at it until its bill is built): a value that
// takes over a slot makes a text of its own.

#include <array>
#include <bit>
#include <cstdint>
#include <deque>

#include "mfc/cstring.h"
#include "number_read.h"

namespace sheetfacts {

template <CString (*Render)(double)>
class NumberTexts {
public:
    const CString& Of(double value) { return *SlotOf(value).text; }

    // The text of value and the number it reads back as (ReadNumber): a weight is added
    // up as the bill prints it, and is read once however many rows bill it.
    const CString& Of(double value, double& readBack) {
        Slot& slot = SlotOf(value);
        if (!slot.readBackKnown) {
            slot.readBack = ReadNumber(*slot.text);
            slot.readBackKnown = true;
        }
        readBack = slot.readBack;
        return *slot.text;
    }

private:
    static constexpr int kSlotBits = 10;

    struct Slot {
        std::uint64_t bits = 0;
        const CString* text = nullptr;
        double readBack = 0;
        bool readBackKnown = false;
    };

    Slot& SlotOf(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        Slot& slot = slots_[static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits))];
        if (!slot.text || slot.bits != bits) slot = {bits, &made_.emplace_back(Render(value)), 0, false};
        return slot;
    }

    std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
    std::deque<CString> made_;
};

}  // namespace sheetfacts
