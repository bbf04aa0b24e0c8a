/*
 * Merges equal records of a bill in two ways. InsertMerging keeps a bill sorted and free of equals
 * as it grows, adding a newcomer's quantity to the record already there. MergeGathered instead
 * takes a whole bill in report order and lets EqualCounter count equals in one pass, finding them
 * by hash. CountingHashes gives the same kind of hash for records made from shared texts,
 * remembering each text's hash by its address.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SheetFacts/BillOrder.h"
#include "bill_count.h"
#include "bill_keys.h"
#include "mfc/number_text.h"

namespace sheetfacts {
namespace {

std::size_t HashOf(const CString& text) { return std::hash<std::string>{}(text.str()); }

// Only the seed is shifted, so the same two hashes swapped usually give another result.
std::size_t Combined(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// The counting hashes, each text's hash from hashOf.
template <class Quantity, class TextHash>
std::size_t QuantityHash(const Quantity& texts, TextHash&& hashOf) {
    // Only fields that the equality compares may go in here: any other could give equal records
    // different hashes, and the look-up would miss them. Fields left out merely cause collisions,
    // which SameCounted settles.
    return Combined(Combined(hashOf(texts.m_strQuantity), hashOf(texts.m_strFormula)), hashOf(texts.m_strItemName));
}

template <class Material, class TextHash>
std::size_t MaterialHash(const Material& texts, TextHash&& hashOf) {
    return Combined(Combined(hashOf(texts.m_strWeight), hashOf(texts.m_strPartName)), hashOf(texts.m_strSize));
}

std::size_t RecordHash(const CRecord_SWL& record) { return QuantityHash(record, HashOf); }
std::size_t RecordHash(const CRecord_GJCL& record) { return MaterialHash(record, HashOf); }

// The records compared as they are: records with texts of their own, no two of which
// hold one text object.
template <class Record>
void CountEqualRecords(std::vector<Record*>& bill, MergedHandles handles) {
    // Each record stands as its own texts, so SameObjects answers false and equals are found
    // through the table.
    EqualCounter<Record, Record> counter(handles);
    for (Record* record : bill) counter.Count(*record, *record, [&] { return RecordHash(*record); });
}

}  // namespace

std::size_t CountingHashes::OfText(const CString& text) {
    // Dividing by the alignment drops address bits that are always zero. Texts whose quotients
    // differ by a multiple of 256 share a slot and displace each other, which costs a new hash but
    // never a wrong one.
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

// Takes over record, which must come from new: on a merge it is deleted, so the caller must go on
// with the returned pointer. The bill must already be sorted by Compare.
CRecord_GCHZ* InsertMerging(std::vector<CRecord_GCHZ*>& bill, CRecord_GCHZ* record) {
    // The bill holds no two equal records: the one before the place found by halving is
    // the only one that can be equal.
    const auto at = std::upper_bound(bill.begin(), bill.end(), record,
                                     [](const CRecord_GCHZ* a, const CRecord_GCHZ* b) { return Compare(*a, *b) < 0; });
    // The test for the beginning comes first because there is then no record before the place to
    // read.
    if (at == bill.begin() || Compare(**(at - 1), *record) != 0) {
        bill.insert(at, record);
        return record;
    }
    CRecord_GCHZ& existing = **(at - 1);
    existing.m_dQuantity += record->m_dQuantity;
    // Remade from the sum so that the shown text and the number stay in step.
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
