#pragma once
// A small map of values by address, for the walks of a shape and of a save's shapes.
// Only this library's sources include it.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace acsolid_detail {

// Values by address (open addressing: the walk's tables are small and looked up for every
// sub-shape).
class AddressMap {
public:
    // Room for about `expected` objects before the map grows.
    explicit AddressMap(std::size_t expected) {
        std::size_t size = 16;
        while (size < expected * 2) size *= 2;
        slots_.assign(size, Slot{});
    }
    // The object's value; 0 when it has none.
    int find(const void* key) const {
        for (std::size_t at = slot(key);; at = (at + 1) & (slots_.size() - 1)) {
            if (slots_[at].key == key) return slots_[at].value;
            if (slots_[at].key == nullptr) return 0;
        }
    }
    // Gives a new object (absent from the map) its value, not 0.
    void put(const void* key, int value) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place({key, value});
        ++count_;
    }

private:
    struct Slot {
        const void* key = nullptr;
        int value = 0;
    };
    std::size_t slot(const void* key) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(key);
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
    }
    void place(const Slot& filled) {
        std::size_t at = slot(filled.key);
        while (slots_[at].key != nullptr) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = filled;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        for (const Slot& filled : old)
            if (filled.key != nullptr) place(filled);
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace acsolid_detail
