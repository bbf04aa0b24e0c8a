#pragma once
// Sets and maps keyed by an object's id (its stub's address, asOldId), for what a run looks
// up once or more for every object: one flat array of keys with open addressing, so that a
// look-up reads mostly one line of memory, and the values apart in the order they were
// added (a value stays where it is while others are added).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "acrx/adesk.h"

namespace quantityrun {

// Each id once, numbered in the order it was added.
class ObjectIdNumbers {
public:
    // The id's number, and whether the id was added now (numbered `size()` before the call).
    std::pair<std::size_t, bool> insert(Adesk::IntPtr id) {
        if (id == 0) {
            const bool added = !zeroIn_;
            if (added) zeroIn_ = true, zeroNumber_ = count_++;
            return {zeroNumber_, added};
        }
        if ((filled_ + 1) * 2 > slots_.size()) grow();
        std::size_t at = slot(id);
        for (; slots_[at].id != 0; at = (at + 1) & (slots_.size() - 1))
            if (slots_[at].id == id) return {slots_[at].number, false};
        slots_[at] = {id, count_};
        ++filled_;
        return {count_++, true};
    }
    bool contains(Adesk::IntPtr id) const {
        if (id == 0) return zeroIn_;
        if (slots_.empty()) return false;
        for (std::size_t at = slot(id); slots_[at].id != 0; at = (at + 1) & (slots_.size() - 1))
            if (slots_[at].id == id) return true;
        return false;
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        Adesk::IntPtr id = 0;
        std::size_t number = 0;
    };
    std::size_t slot(Adesk::IntPtr id) const {
        // Stubs lie 16 bytes or more apart: the low bits say nothing.
        const auto bits = static_cast<std::uint64_t>(id) >> 4;
        return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 20) & (slots_.size() - 1);
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& kept : old) {
            if (kept.id == 0) continue;
            std::size_t at = slot(kept.id);
            while (slots_[at].id != 0) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = kept;
        }
    }
    std::vector<Slot> slots_;
    std::size_t filled_ = 0;  // slots holding an id (all ids but 0)
    std::size_t count_ = 0;
    bool zeroIn_ = false;
    std::size_t zeroNumber_ = 0;
};

// Each id once.
class ObjectIdSet {
public:
    // Whether the id was absent (and is now in).
    bool insert(Adesk::IntPtr id) { return numbers_.insert(id).second; }
    bool contains(Adesk::IntPtr id) const { return numbers_.contains(id); }
    std::size_t size() const { return numbers_.size(); }

private:
    ObjectIdNumbers numbers_;
};

// A value for each id.
template <class Value>
class ObjectIdMap {
public:
    // The id's value, and whether it was added now (made by Value's default).
    std::pair<Value*, bool> try_emplace(Adesk::IntPtr id) {
        const auto [number, added] = numbers_.insert(id);
        if (added) values_.emplace_back();
        return {&values_[number], added};
    }
    std::size_t size() const { return values_.size(); }

private:
    ObjectIdNumbers numbers_;
    std::deque<Value> values_;
};

}  // namespace quantityrun
