#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SheetFacts/BillOrder.h"
#include "bill_keys.h"
#include "mfc/number_text.h"

namespace sheetfacts {
namespace {

std::size_t HashOf(const CString& text) { return std::hash<std::string>{}(text.str()); }

std::size_t Combined(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// The counting records of one run by their hash, in one block: open addressing, each
// look-up probing the slots after the hash's own until an empty one. The table holds
// one run at a time, so it stays small and in the caches; a bill of tens of thousands
// of records would otherwise make a heap block per record counting.
template <class Record>
class CountingTable {
public:
    CountingTable() : slots_(16) {}

    // The record of the run of that hash that same(record) holds equal, or null.
    template <class Same>
    Record* Find(std::size_t hash, Same&& same) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask; slots_[at].record; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.hash == hash && same(*slot.record)) return slot.record;
        }
        return nullptr;
    }

    void Add(std::size_t hash, Record* record) {
        // At most half full: the probes stay short.
        if (2 * (used_.size() + 1) > slots_.size()) Grow();
        used_.push_back(Place(hash));
        slots_[used_.back()] = {hash, record};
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

bool SameCounted(const CRecord_SWL& a, const CRecord_SWL& b) { return SameQuantity(a, b); }
bool SameCounted(const QuantityTexts& a, const QuantityTexts& b) { return SameQuantity(a, b); }
bool SameCounted(const CRecord_GJCL& a, const CRecord_GJCL& b) { return SameMaterial(a, b); }
bool SameCounted(const MaterialTexts& a, const MaterialTexts& b) { return SameMaterial(a, b); }

// Whether two records' texts are the same text objects in every field counting compares.
bool SameObjects(const QuantityTexts& a, const QuantityTexts& b) { return PlacesOf(a) == PlacesOf(b); }
bool SameObjects(const MaterialTexts& a, const MaterialTexts& b) {
    return a.m_bSinglePiece == b.m_bSinglePiece && SharedPlacesOf(a) == SharedPlacesOf(b);
}

// The counting hashes, each text's hash from hashOf.
template <class Quantity, class TextHash>
std::size_t QuantityHash(const Quantity& texts, TextHash&& hashOf) {
    return Combined(Combined(hashOf(texts.m_strQuantity), hashOf(texts.m_strFormula)), hashOf(texts.m_strItemName));
}

template <class Material, class TextHash>
std::size_t MaterialHash(const Material& texts, TextHash&& hashOf) {
    return Combined(Combined(hashOf(texts.m_strWeight), hashOf(texts.m_strPartName)), hashOf(texts.m_strSize));
}

std::size_t RecordHash(const CRecord_SWL& record) { return QuantityHash(record, HashOf); }
std::size_t RecordHash(const CRecord_GJCL& record) { return MaterialHash(record, HashOf); }

// A record counts on the nearest earlier record still counting (count above 0) that
// is equal to it, looking back no further than the last counting record of another
// attribute name. The records it may count on are therefore the counting records since
// the attribute name last changed (a run), and a run holds one counting record of each
// group of equal records: a table of them finds the one in one look, so a bill of
// many instances of one component is counted in one pass. A record's texts (the record
// itself or the texts it was made from) and counting hash come from textsOf and hashOf.
// A record whose texts sameAsBefore holds to be the very texts of the record before
// (the records of a merged component's instances, sorted next to each other) counts
// where that one counted, or on it: it is equal to the same records, in the same run.
template <class Record, class TextsOf, class HashOf, class SameAsBefore>
void CountEqualRecords(std::vector<Record*>& bill, MergedHandles handles, TextsOf&& textsOf, HashOf&& hashOf,
                       SameAsBefore&& sameAsBefore) {
    CountingTable<Record> counting;
    const CString* runName = nullptr;
    const Record* before = nullptr;
    Record* countedOnBefore = nullptr;  // where the record before counted, or itself
    for (Record* record : bill) {
        const auto& texts = textsOf(*record);
        Record* first = nullptr;
        if (before && countedOnBefore && sameAsBefore(texts, textsOf(*before))) {
            first = countedOnBefore;
        } else if (runName && SameText(*runName, texts.m_strAttName)) {
            first = counting.Find(hashOf(*record), [&](const Record& other) { return SameCounted(texts, textsOf(other)); });
        }
        before = record;
        countedOnBefore = first;
        if (first) {
            record->m_nCount = 0;
            ++first->m_nCount;
            if (handles == MergedHandles::Join) (first->m_strHandles += '$') += record->m_strHandles;
            continue;
        }
        if (record->m_nCount <= 0) continue;
        if (!runName || !SameText(*runName, texts.m_strAttName)) {
            const CString& name = texts.m_strAttName;
            runName = &name;
            counting.StartRun();
        }
        counting.Add(hashOf(*record), record);
        countedOnBefore = record;
    }
}

// The records compared as they are.
template <class Record>
void CountEqualRecords(std::vector<Record*>& bill, MergedHandles handles) {
    // Records with texts of their own: no two hold one text object.
    CountEqualRecords(
        bill, handles, [](const Record& record) -> const Record& { return record; },
        [](const Record& record) { return RecordHash(record); }, [](const Record&, const Record&) { return false; });
}

// The records compared by the texts they were made from.
template <class Record, class Texts>
void CountEqualRecords(std::vector<Record*>& bill, const CountedTexts<Record, Texts>& counted) {
    CountEqualRecords(
        bill, MergedHandles::Join, [&](const Record& record) -> const Texts& { return counted.texts[counted.At(record)]; },
        [&](const Record& record) { return counted.hashes[counted.At(record)]; },
        [](const Texts& texts, const Texts& before) { return SameObjects(texts, before); });
}

}  // namespace

std::size_t CountingHashes::OfText(const CString& text) {
    Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(&text) / alignof(CString)) % kSlots];
    if (slot.text != &text) slot = {&text, HashOf(text)};
    return slot.hash;
}

std::size_t CountingHashes::Of(const QuantityTexts& texts) {
    return QuantityHash(texts, [this](const CString& text) { return OfText(text); });
}

std::size_t CountingHashes::Of(const MaterialTexts& texts) {
    return MaterialHash(texts, [this](const CString& text) { return OfText(text); });
}

void MergeGathered(std::vector<CRecord_SWL*>& bill, const CountedTexts<CRecord_SWL, QuantityTexts>& counted) {
    CountEqualRecords(bill, counted);
}

void MergeGathered(std::vector<CRecord_GJCL*>& bill, const CountedTexts<CRecord_GJCL, MaterialTexts>& counted) {
    CountEqualRecords(bill, counted);
}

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
