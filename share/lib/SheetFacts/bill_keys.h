#pragma once
// The sort keys of a bill's records, read one record at a time: a record's keys as a
// comparison visits them, texts by where they lie and classes and kinds as numbers.
// The sort reads each record's keys where its texts are, into a row of a few keys,
// rather than noting every record's keys in a list of megabytes first: writing that
// list and reading it again cost more than reading the texts twice.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "SheetFacts_export.h"
#include "record_order.h"

namespace sheetfacts {

// One key of one record as it is read: a text still to be ranked, or its number.
struct NotedKey {
    const CString* text;
    int number;
};

// The most keys a record of any bill has.
inline constexpr std::size_t kMaxKeys = 16;

// Reads the keys of a record compared with itself (so that no key ends the comparison),
// in the order a comparison visits them.
class KeyCollector {
public:
    // Writes the keys of record to row (room for kMaxKeys); answers how many.
    template <class Record>
    std::size_t Read(const Record& record, NotedKey* row) {
        row_ = row;
        column_ = 0;
        CompareRecords(record, record, *this);
        return column_;
    }

    int text(const CString& a, const CString&) { return Note({&a, 0}); }
    // Records of one class, item or bolt kind follow each other: the table is asked
    // only where a record's name differs from the one read before.
    int type(const CString& a, const CString&, int (*rank)(const CString&)) {
        auto& [last, order] = lastClass_[column_];
        if (!last || !SameText(*last, a)) {
            last = &a;
            order = rank(a);
        }
        return Note({nullptr, order});
    }
    int number(int a, int) { return Note({nullptr, a}); }

private:
    int Note(NotedKey key) {
        // Checked in every build: a record kind given more keys must not write past the row.
        if (column_ == kMaxKeys) throw std::logic_error("a record has more sort keys than a key row holds");
        row_[column_++] = key;
        return 0;
    }

    NotedKey* row_ = nullptr;
    std::size_t column_ = 0;
    std::array<std::pair<const CString*, int>, kMaxKeys> lastClass_{};  // per column
};

// The counting hash of a record's texts: a few of the texts SameQuantity and SameMaterial compare,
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

// The report order of records still to be made from texts, as SortBill(bill) would sort
// the records: the index in texts of the first record, of the second, and so on.
SHEETFACTS_EXPORT std::vector<std::size_t> ReportOrder(const std::vector<QuantityTexts>& texts);
// The same, and in groupOf each record's group of records whose nine texts lie at the
// same places (PlacesOf), the groups numbered as they first appear in texts: the sort
// finds them, and a record made from a group's texts reads the copies kept for it.
SHEETFACTS_EXPORT std::vector<std::size_t> ReportOrder(const std::vector<QuantityTexts>& texts,
                                                       std::vector<std::uint32_t>& groupOf);
SHEETFACTS_EXPORT std::vector<std::size_t> ReportOrder(const std::vector<MaterialTexts>& texts);
SHEETFACTS_EXPORT std::vector<std::size_t> ReportOrder(const std::vector<BoltTexts>& texts);

// Sorts a bill as SortBill(bill) does, reading each record's keys from the texts it was
// made from: texts[i] those of bill[i] as the bill stands before the sort (exported for
// the tests of the order).
SHEETFACTS_EXPORT void SortBill(std::vector<CRecord_SWL*>& bill, const std::vector<QuantityTexts>& texts);
SHEETFACTS_EXPORT void SortBill(std::vector<CRecord_GJCL*>& bill, const std::vector<MaterialTexts>& texts);

}  // namespace sheetfacts
