#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SheetFacts/BillOrder.h"
#include "mfc/number_text.h"

namespace sheetfacts {
namespace {

std::size_t HashOf(const CString& text) { return std::hash<std::string>{}(text.str()); }

std::size_t Combined(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// A few of the texts SameForCounting compares: equal records hash alike.
std::size_t CountingHash(const CRecord_SWL& record) {
    return Combined(Combined(HashOf(record.m_strQuantity), HashOf(record.m_strFormula)), HashOf(record.m_strItemName));
}

std::size_t CountingHash(const CRecord_GJCL& record) {
    return Combined(Combined(HashOf(record.m_strWeight), HashOf(record.m_strPartName)), HashOf(record.m_strSize));
}

// The counting records of a bill by their hash, in one block: open addressing, each
// look-up probing the slots after the hash's own until an empty one. A bill of tens of
// thousands of records would otherwise make a heap block per record counting.
template <class Record>
class CountingTable {
public:
    explicit CountingTable(std::size_t records) {
        std::size_t capacity = 16;
        while (capacity < 2 * records) capacity *= 2;
        slots_.resize(capacity);
        mask_ = capacity - 1;
    }

    // The record of the run equal to record, or null.
    Record* Find(std::size_t hash, int run, const Record& record) const {
        for (std::size_t at = hash & mask_; slots_[at].record; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && slot.run == run && SameForCounting(record, *slot.record)) return slot.record;
        }
        return nullptr;
    }

    // At most one record a bill's record: the table never fills.
    void Add(std::size_t hash, int run, Record* record) {
        std::size_t at = hash & mask_;
        while (slots_[at].record) at = (at + 1) & mask_;
        slots_[at] = {hash, run, record};
    }

private:
    struct Slot {
        std::size_t hash = 0;
        int run = 0;
        Record* record = nullptr;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

// A record counts on the nearest earlier record still counting (count above 0) that
// is equal to it, looking back no further than the last counting record of another
// attribute name. The records it may count on are therefore the counting records since
// the attribute name last changed (a run), and a run holds one counting record of each
// group of equal records: a table of them finds the one in one look, so a bill of
// many instances of one component is counted in one pass.
template <class Record>
void CountEqualRecords(std::vector<Record*>& bill, MergedHandles handles) {
    CountingTable<Record> counting(bill.size());
    int run = -1;
    const CString* runName = nullptr;
    for (Record* record : bill) {
        const std::size_t key = CountingHash(*record);
        Record* first = nullptr;
        if (runName && *runName == record->m_strAttName) first = counting.Find(key, run, *record);
        if (first) {
            record->m_nCount = 0;
            ++first->m_nCount;
            if (handles == MergedHandles::Join) (first->m_strHandles += '$') += record->m_strHandles;
            continue;
        }
        if (record->m_nCount <= 0) continue;
        if (!runName || *runName != record->m_strAttName) {
            ++run;
            runName = &record->m_strAttName;
        }
        counting.Add(key, run, record);
    }
}

}  // namespace

CRecord_GCHZ* InsertMerging(std::vector<CRecord_GCHZ*>& bill, CRecord_GCHZ* record) {
    // The bill holds no two equal records: the one before the place found by halving is
    // the only one that can be equal.
    const auto at = std::upper_bound(bill.begin(), bill.end(), record,
                                     [](const CRecord_GCHZ* a, const CRecord_GCHZ* b) { return Compare(*a, *b) < 0; });
    if (at == bill.begin() || Compare(**(at - 1), *record) != 0) {
        bill.insert(at, record);
        return record;
    }
    CRecord_GCHZ& existing = **(at - 1);
    existing.m_dQuantity += record->m_dQuantity;
    existing.m_strQuantity = pv::mfc::FixedText(existing.m_dQuantity, 3);
    delete record;
    return &existing;
}

CRecord_GCHZ* InsertMerging(std::vector<CRecord_GCHZ*>& bill, const CString& name, const CString& size,
                            const CString& material, double weight) {
    auto* record = new CRecord_GCHZ;
    record->m_strName = name;
    record->m_strSize = size;
    record->m_strMaterial = material;
    record->m_strUnit = "kg";
    record->m_dQuantity = weight;
    record->m_strQuantity = pv::mfc::FixedText(weight, 3);
    return InsertMerging(bill, record);
}

void MergeGathered(std::vector<CRecord_SWL*>& bill, MergedHandles handles) { CountEqualRecords(bill, handles); }
void MergeGathered(std::vector<CRecord_GJCL*>& bill, MergedHandles handles) { CountEqualRecords(bill, handles); }

}  // namespace sheetfacts
