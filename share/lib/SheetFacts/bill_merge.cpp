#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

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

// A record counts on the nearest earlier record still counting (count above 0) that
// is equal to it, looking back no further than the last counting record of another
// attribute name. The records it may count on are therefore the counting records since
// the attribute name last changed (a run), and a run holds one counting record of each
// group of equal records: a table of them finds the one in one look, so a bill of
// many instances of one component is counted in one pass.
template <class Record>
void CountEqualRecords(std::vector<Record*>& bill, MergedHandles handles) {
    struct Counting {
        int run;
        Record* record;
    };
    std::unordered_multimap<std::size_t, Counting> counting;
    counting.reserve(bill.size());
    int run = -1;
    const CString* runName = nullptr;
    for (Record* record : bill) {
        const std::size_t key = CountingHash(*record);
        Record* first = nullptr;
        if (runName && *runName == record->m_strAttName) {
            const auto [from, to] = counting.equal_range(key);
            for (auto at = from; at != to && !first; ++at)
                if (at->second.run == run && SameForCounting(*record, *at->second.record)) first = at->second.record;
        }
        if (first) {
            record->m_nCount = 0;
            ++first->m_nCount;
            if (handles == MergedHandles::Join) first->m_strHandles += "$" + record->m_strHandles;
            continue;
        }
        if (record->m_nCount <= 0) continue;
        if (!runName || *runName != record->m_strAttName) {
            ++run;
            runName = &record->m_strAttName;
        }
        counting.emplace(key, Counting{run, record});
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
