#pragma once
// The sort keys of a bill's records, noted one record at a time: a record's keys as a
// comparison visits them, texts by where they lie and classes and kinds as numbers.
// A bill that notes each record as it makes it reads the record while it is still in
// the caches; sorting a bill of tens of thousands of records reads each of them again
// otherwise.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "record_order.h"

namespace sheetfacts {

// One key of one record as it is noted: a text still to be ranked, or its number.
struct NotedKey {
    const CString* text;
    int number;
};

// Notes the keys of a record compared with itself (so that no key ends the comparison),
// in the order a comparison visits them.
class KeyCollector {
public:
    explicit KeyCollector(std::vector<NotedKey>& keys) : keys_(keys) {}

    void StartRecord() { column_ = 0; }
    // Forgets the records noted: they may be gone.
    void Reset() {
        lastClass_.clear();
        column_ = 0;
    }

    int text(const CString& a, const CString&) { return Note({&a, 0}); }
    // Records of one class follow each other: the type table is asked only where a
    // record's class differs from the one before.
    int type(const CString& a, const CString&) {
        if (lastClass_.size() <= column_) lastClass_.resize(column_ + 1, {nullptr, 0});
        auto& [last, order] = lastClass_[column_];
        if (!last || !SameText(*last, a)) {
            last = &a;
            order = TypeOrder(a);
        }
        return Note({nullptr, order});
    }
    int number(int a, int) { return Note({nullptr, a}); }

private:
    int Note(NotedKey key) {
        keys_.push_back(key);
        ++column_;
        return 0;
    }

    std::vector<NotedKey>& keys_;
    std::vector<std::pair<const CString*, int>> lastClass_;  // per column of the record
    std::size_t column_ = 0;
};

// The noted keys of a bill's records, in the bill's order.
class BillKeys {
public:
    BillKeys() = default;
    // The collector notes into the list it holds.
    BillKeys(const BillKeys&) = delete;
    BillKeys& operator=(const BillKeys&) = delete;

    template <class Record>
    void Note(const Record& record) {
        collector_.StartRecord();
        CompareRecords(record, record, collector_);
        ++records_;
    }
    void Reserve(std::size_t keys) { noted_.reserve(keys); }
    void Clear() {
        noted_ = {};
        collector_.Reset();
        records_ = 0;
    }

    std::size_t Records() const { return records_; }
    std::vector<NotedKey>& Noted() { return noted_; }

private:
    std::vector<NotedKey> noted_;
    KeyCollector collector_{noted_};
    std::size_t records_ = 0;
};

// The counting hash of a record's texts: a few of the texts SameForCounting compares,
// so that equal records hash alike. The records of a bill are made from few texts, each
// met again and again (an instance's quantities, a component's part names): a text's
// hash is kept by where it lies and worked out again only when another text takes its
// slot. The texts must stay where they are while the hashes are asked for.
class CountingHashes {
public:
    std::size_t Of(const QuantityTexts& texts);
    std::size_t Of(const MaterialTexts& texts);

private:
    std::size_t OfText(const CString& text);

    struct Slot {
        const CString* text = nullptr;
        std::size_t hash = 0;
    };
    static constexpr std::size_t kSlots = 256;
    std::array<Slot, kSlots> slots_{};
};

// The texts and counting hash of each record of a bill, at the place the record has in
// block, the records' block (taken as a record is made, while its texts are in the
// caches).
template <class Record, class Texts>
struct CountedTexts {
    const Record* block;
    const std::vector<Texts>& texts;
    const std::vector<std::size_t>& hashes;

    std::size_t At(const Record& record) const { return static_cast<std::size_t>(&record - block); }
};

// Counts equal records as MergeGathered(bill) does, comparing their texts rather than
// their own copies.
void MergeGathered(std::vector<CRecord_SWL*>& bill, const CountedTexts<CRecord_SWL, QuantityTexts>& counted);
void MergeGathered(std::vector<CRecord_GJCL*>& bill, const CountedTexts<CRecord_GJCL, MaterialTexts>& counted);

// Sorts a bill whose records were noted in its order, as SortBill(bill) does.
void SortBill(std::vector<CRecord_SWL*>& bill, BillKeys& keys);
void SortBill(std::vector<CRecord_GJCL*>& bill, BillKeys& keys);
void SortBill(std::vector<CRecord_LSLM*>& bill, BillKeys& keys);

}  // namespace sheetfacts
