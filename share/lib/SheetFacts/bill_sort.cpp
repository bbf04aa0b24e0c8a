// Sorting a whole bill at once. A bill of tens of thousands of records compares each of
// them a few dozen times; each record's keys are therefore turned into numbers once (a
// text ranked in natural order among the texts of its key, a class by the type table,
// an item or bolt kind by its table), and the sort compares rows of numbers. Ranking
// stops at the first text key that nearly every record holds a text of its own for
// (positions, handle lists): ranking it would sort all of them, while the bill only
// needs them between records whose earlier keys tie, which compare that key and the
// ones after it as they are.

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>
#include <string_view>
#include <unordered_map>

#include "record_order.h"

namespace sheetfacts {
namespace {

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

    int text(const CString& a, const CString&) { return Note({&a, 0}); }
    // Records of one class follow each other: the type table is asked only where a
    // record's class differs from the one before.
    int type(const CString& a, const CString&) {
        if (lastClass_.size() <= column_) lastClass_.resize(column_ + 1, {nullptr, 0});
        auto& [last, order] = lastClass_[column_];
        if (!last || *last != a) {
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

// The natural-order rank of the texts of one key, written into its column of ranks:
// texts the order holds equal share a rank. A key's distinct texts are usually few
// against the comparisons of a sort, and those of different keys are never compared.
// False, with the column left unranked, when more than maxDistinct texts differ, or
// when the first records already hold nearly as many texts as there are records (a text
// of each record's own): a table of all of them would be filled only to be dropped.
constexpr std::size_t kRecordsTried = 2048;

bool RankColumn(const std::vector<NotedKey>& noted, std::size_t column, std::size_t width, std::size_t maxDistinct,
                std::vector<int>& ranks) {
    std::unordered_map<std::string_view, int> indexOf;
    std::vector<const CString*> distinct;
    const CString* previous = nullptr;
    int previousIndex = 0;
    std::size_t records = 0;
    for (std::size_t slot = column; slot < noted.size(); slot += width) {
        if (++records == kRecordsTried && distinct.size() > kRecordsTried * 3 / 4) return false;
        const CString* text = noted[slot].text;
        // Records arrive in tree order: a text often repeats the one before.
        if (!previous || *text != *previous) {
            const auto [at, added] = indexOf.emplace(text->view(), static_cast<int>(distinct.size()));
            if (added) {
                if (distinct.size() == maxDistinct) return false;
                distinct.push_back(text);
            }
            previous = text;
            previousIndex = at->second;
        }
        ranks[slot] = previousIndex;
    }
    const auto compare = [&](int x, int y) { return pv::mfc::CompareNatural(*distinct[x], *distinct[y]); };
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) { return compare(x, y) < 0; });
    std::vector<int> rankOf(distinct.size());
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) != 0) ++rank;
        rankOf[static_cast<std::size_t>(order[i])] = rank;
    }
    for (std::size_t slot = column; slot < noted.size(); slot += width)
        ranks[slot] = rankOf[static_cast<std::size_t>(ranks[slot])];
    return true;
}

// The keys of two records from column first on, compared as they were noted.
int CompareNoted(const NotedKey* a, const NotedKey* b, std::size_t first, std::size_t width) {
    for (std::size_t column = first; column < width; ++column) {
        const int r = a[column].text ? pv::mfc::CompareNatural(*a[column].text, *b[column].text)
                                     : ByNumber(a[column].number, b[column].number);
        if (r != 0) return r;
    }
    return 0;
}

template <class Record>
void SortKeyed(std::vector<Record*>& bill) {
    if (bill.size() < 2) return;
    std::vector<NotedKey> noted;
    KeyCollector collector(noted);
    CompareRecords(*bill.front(), *bill.front(), collector);
    const std::size_t width = noted.size();
    noted.reserve(width * bill.size());
    for (auto record = bill.begin() + 1; record != bill.end(); ++record) {
        collector.StartRecord();
        CompareRecords(**record, **record, collector);
    }
    assert(width * bill.size() == noted.size());
    // A record's keys in a row of numbers, up to the first key left unranked; every
    // record visits the same keys.
    const std::size_t maxDistinct = bill.size() / 2;
    std::vector<int> keys(noted.size());
    std::size_t ranked = 0;
    for (; ranked < width; ++ranked) {
        if (noted[ranked].text) {
            if (!RankColumn(noted, ranked, width, maxDistinct, keys)) break;
            continue;
        }
        for (std::size_t slot = ranked; slot < noted.size(); slot += width) keys[slot] = noted[slot].number;
    }
    // By the ranked keys first, numbers only; then each run of records they leave tied
    // by the keys after them, compared as texts. The same order as one sort by all keys
    // (both sorts are stable), but the texts of a run are compared among themselves,
    // not fetched from all over a bill of a hundred thousand records at every merge.
    std::vector<std::size_t> order(bill.size());
    std::iota(order.begin(), order.end(), 0);
    const auto rankedOf = [&](std::size_t at) { return &keys[at * width]; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return std::lexicographical_compare(rankedOf(x), rankedOf(x) + ranked, rankedOf(y), rankedOf(y) + ranked);
    });
    if (ranked < width) {
        for (auto run = order.begin(); run != order.end();) {
            const auto tied = [&](std::size_t at) { return std::equal(rankedOf(*run), rankedOf(*run) + ranked, rankedOf(at)); };
            const auto end = std::find_if_not(run + 1, order.end(), tied);
            std::stable_sort(run, end, [&](std::size_t x, std::size_t y) {
                return CompareNoted(&noted[x * width], &noted[y * width], ranked, width) < 0;
            });
            run = end;
        }
    }
    std::vector<Record*> sorted;
    sorted.reserve(bill.size());
    for (const std::size_t at : order) sorted.push_back(bill[at]);
    bill.swap(sorted);
}

}  // namespace

void SortBill(std::vector<CRecord_SWL*>& bill) { SortKeyed(bill); }
void SortBill(std::vector<CRecord_GJCL*>& bill) { SortKeyed(bill); }
void SortBill(std::vector<CRecord_LSLM*>& bill) { SortKeyed(bill); }

}  // namespace sheetfacts
