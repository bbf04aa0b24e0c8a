#pragma once
// Records grouped by where their texts lie (PlacesOf in record_texts.h): the records of
// one group were made from the same text objects, so a sort or a count finds them equal
// without reading them. The rows of a merged component's instances hand over the same
// texts, so a bill of tens of thousands of records holds far fewer groups. Also the
// growing of the open-addressing tables of the bills' sorts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace sheetfacts {

// An open-addressing table of entry numbers made twice as large, every entry placed
// again by its hash (hashes[entry]): each slot holds an entry's number or empty.
template <class Entry>
void GrowSlots(std::vector<Entry>& slots, const std::vector<std::size_t>& hashes, Entry empty) {
    slots.assign(2 * slots.size(), empty);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t entry = 0; entry < hashes.size(); ++entry) {
        std::size_t at = hashes[entry] & mask;
        while (slots[at] != empty) at = (at + 1) & mask;
        slots[at] = static_cast<Entry>(entry);
    }
}

// Whether two tuples of text places are the same, compared place by place in line from
// the last: the library's compare of the arrays is a call for a few dozen bytes, and the
// records of one place differ in their last places (the item, the part's figures, the
// position), where the first ones (floor and classes) are mostly the same.
template <std::size_t N>
bool SamePlaces(const std::array<const void*, N>& a, const std::array<const void*, N>& b) {
    for (std::size_t i = N; i-- > 0;)
        if (a[i] != b[i]) return false;
    return true;
}

// The distinct tuples of text places, numbered in order of first appearance, found
// through an open-addressing table of their numbers (at most half full).
template <std::size_t N>
class TextGroups {
public:
    using Places = std::array<const void*, N>;

    TextGroups() : slots_(64, kEmpty) {}

    // The number of the group of places, a new one (the count so far) when none holds them.
    std::uint32_t Of(const Places& places) {
        // The records of an instance take turns among a few groups (one per item or
        // part), and the next instance of the component mostly repeats them: eight
        // recent groups hold the parts of nearly every member of the benchmark building,
        // where four missed a record in four of the material detail.
        for (const std::uint32_t group : recent_)
            if (group != kEmpty && SamePlaces(groups_[group], places)) return group;
        const std::uint32_t group = Find(places, HashOf(places));
        recent_[nextRecent_++ % recent_.size()] = group;
        return group;
    }

    std::size_t Count() const { return groups_.size(); }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::uint32_t Find(const Places& places, std::size_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        for (; slots_[at] != kEmpty; at = (at + 1) & mask) {
            const std::uint32_t group = slots_[at];
            if (hashes_[group] == hash && SamePlaces(groups_[group], places)) return group;
        }
        const auto group = static_cast<std::uint32_t>(groups_.size());
        groups_.push_back(places);
        hashes_.push_back(hash);
        slots_[at] = group;
        if (2 * groups_.size() > slots_.size()) GrowSlots(slots_, hashes_, kEmpty);
        return group;
    }

    static std::size_t HashOf(const Places& places) {
        std::size_t hash = 0;
        for (const void* place : places) hash = (hash ^ std::hash<const void*>{}(place)) * 0x9e3779b97f4a7c15ULL;
        return hash ^ (hash >> 29);
    }

    std::vector<Places> groups_;
    std::vector<std::size_t> hashes_;
    std::vector<std::uint32_t> slots_;
    std::array<std::uint32_t, 8> recent_{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    std::size_t nextRecent_ = 0;
};

}  // namespace sheetfacts
