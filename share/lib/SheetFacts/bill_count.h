#pragma once
// Counting equal records of a sorted bill, one record at a time in report order: a
// record that equals an earlier one still counting is counted on it (its count goes
// to 0, the earlier one's up by one, and its handles are joined to the earlier one's).
// The report program counts its records as it makes them, comparing the texts they
// were made from (record_texts.h); the component manager counts its rows as they are.

#include <cstddef>
#include <vector>

#include "SheetFacts/BillOrder.h"
#include "record_order.h"
#include "record_texts.h"
#include "text_groups.h"

namespace sheetfacts {

// The counting records of one run by their hash, in one block: open addressing, each
// look-up probing the slots after the hash's own until an empty one. The table holds
// one run at a time, so it stays small and in the caches; a bill of tens of thousands
// of records would otherwise make a heap block per record counting.
template <class Record, class Texts>
class CountingTable {
public:
    CountingTable() : slots_(16) {}

    // The record of the run of that hash whose texts same(texts) holds equal, or null.
    template <class Same>
    Record* Find(std::size_t hash, Same&& same) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask; slots_[at].record; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && same(*slot.texts)) return slot.record;
        }
        return nullptr;
    }

    void Add(std::size_t hash, Record* record, const Texts* texts) {
        // At most half full: the probes stay short.
        if (2 * (used_.size() + 1) > slots_.size()) Grow();
        used_.push_back(Place(hash));
        slots_[used_.back()] = {hash, record, texts};
    }

    // A new run starts: the records of the last one are never asked for again.
    void StartRun() {
        for (const std::size_t at : used_) slots_[at] = {};
        used_.clear();
    }

private:
    struct Slot {
        std::size_t hash = 0;
        Record* record = nullptr;
        const Texts* texts = nullptr;
    };

    std::size_t Place(std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        while (slots_[at].record) at = (at + 1) & mask;
        return at;
    }

    void Grow() {
        std::vector<Slot> held;
        for (const std::size_t at : used_) held.push_back(slots_[at]);
        slots_.assign(2 * slots_.size(), Slot{});
        used_.clear();
        for (const Slot& slot : held) {
            used_.push_back(Place(slot.hash));
            slots_[used_.back()] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> used_;
};

inline bool SameCounted(const CRecord_SWL& a, const CRecord_SWL& b) { return SameQuantity(a, b); }
inline bool SameCounted(const QuantityTexts& a, const QuantityTexts& b) { return SameQuantity(a, b); }
inline bool SameCounted(const CRecord_GJCL& a, const CRecord_GJCL& b) { return SameMaterial(a, b); }
inline bool SameCounted(const MaterialTexts& a, const MaterialTexts& b) { return SameMaterial(a, b); }

// Whether two records' texts are the same text objects in every field counting
// compares; records with texts of their own never are.
inline bool SameObjects(const QuantityTexts& a, const QuantityTexts& b) { return SamePlaces(PlacesOf(a), PlacesOf(b)); }
inline bool SameObjects(const MaterialTexts& a, const MaterialTexts& b) {
    return a.m_bSinglePiece == b.m_bSinglePiece && SamePlaces(SharedPlacesOf(a), SharedPlacesOf(b));
}
inline bool SameObjects(const CRecord_SWL&, const CRecord_SWL&) { return false; }
inline bool SameObjects(const CRecord_GJCL&, const CRecord_GJCL&) { return false; }

// A record counts on the nearest earlier record still counting (count above 0) that
// is equal to it, looking back no further than the last counting record of another
// attribute name. The records it may count on are therefore the counting records since
// the attribute name last changed (a run), and a run holds one counting record of each
// group of equal records: a table of them finds the one in one look, so a bill of
// many instances of one component is counted in one pass. A record made from the very
// texts of the record before (the records of a merged component's instances, sorted
// next to each other) is equal to exactly the records that one was equal to, in the
// same run: it counts where that one counted, or on it, without a look-up.
template <class Record, class Texts>
class EqualCounter {
public:
    explicit EqualCounter(MergedHandles handles) : handles_(handles) {}

    // Counts record, the next of the bill in report order: texts are the record itself
    // or the texts it was made from, which stay where they are while the bill is
    // counted, and hashOf() gives its counting hash.
    template <class HashOf>
    void Count(Record& record, const Texts& texts, HashOf&& hashOf) {
        // Hashing the texts of a record of its own is work: once at most.
        std::size_t hash = 0;
        bool hashed = false;
        const auto hashOnce = [&] {
            if (!hashed) hash = hashOf();
            hashed = true;
            return hash;
        };
        Record* first = nullptr;
        if (countedOnBefore_ && SameObjects(texts, *before_))
            first = countedOnBefore_;
        else if (runName_ && SameText(*runName_, texts.m_strAttName))
            first = counting_.Find(hashOnce(), [&](const Texts& other) { return SameCounted(texts, other); });
        before_ = &texts;
        countedOnBefore_ = first;
        if (first) {
            record.m_nCount = 0;
            ++first->m_nCount;
            if (handles_ == MergedHandles::Join) (first->m_strHandles += '$') += record.m_strHandles;
            return;
        }
        if (record.m_nCount <= 0) return;
        if (!runName_ || !SameText(*runName_, texts.m_strAttName)) {
            const CString& name = texts.m_strAttName;
            runName_ = &name;
            counting_.StartRun();
        }
        counting_.Add(hashOnce(), &record, &texts);
        countedOnBefore_ = &record;
    }

private:
    MergedHandles handles_;
    CountingTable<Record, Texts> counting_;
    const CString* runName_ = nullptr;
    const Texts* before_ = nullptr;
    Record* countedOnBefore_ = nullptr;  // where the record before counted, or itself
};

}  // namespace sheetfacts
