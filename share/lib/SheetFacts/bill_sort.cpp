// Sorting a whole bill at once. A bill of tens of thousands of records compares each of
// them a few dozen times; each record's keys are therefore turned into numbers once (a
// text ranked in natural order among the texts of its key, a class by the type table,
// an item or bolt kind by its table), and the sort compares rows of numbers.

#include <algorithm>
#include <cassert>
#include <numeric>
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
struct KeyCollector {
    std::vector<NotedKey>& keys;
    int text(const CString& a, const CString&) {
        keys.push_back({&a, 0});
        return 0;
    }
    int type(const CString& a, const CString&) {
        keys.push_back({nullptr, TypeOrder(a)});
        return 0;
    }
    int number(int a, int) {
        keys.push_back({nullptr, a});
        return 0;
    }
};

// The natural-order rank of the texts of one key, written into its column of ranks:
// texts the order holds equal share a rank. A key's distinct texts are few against
// the comparisons of a sort, and those of different keys are never compared.
void RankColumn(const std::vector<NotedKey>& noted, std::size_t column, std::size_t width, std::vector<int>& ranks) {
    std::unordered_map<std::string_view, int> indexOf;
    std::vector<const CString*> distinct;
    const CString* previous = nullptr;
    int previousIndex = 0;
    for (std::size_t slot = column; slot < noted.size(); slot += width) {
        const CString* text = noted[slot].text;
        // Records arrive in tree order: a text often repeats the one before.
        if (!previous || *text != *previous) {
            const auto [at, added] = indexOf.emplace(text->view(), static_cast<int>(distinct.size()));
            if (added) distinct.push_back(text);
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
}

template <class Record>
void SortKeyed(std::vector<Record*>& bill) {
    if (bill.size() < 2) return;
    std::vector<NotedKey> noted;
    for (const Record* record : bill) CompareRecords(*record, *record, KeyCollector{noted});
    const std::size_t width = noted.size() / bill.size();
    assert(width * bill.size() == noted.size());
    // A record's keys in a row of numbers; every record visits the same keys.
    std::vector<int> keys(noted.size());
    for (std::size_t column = 0; column < width; ++column) {
        if (noted[column].text) {
            RankColumn(noted, column, width, keys);
            continue;
        }
        for (std::size_t slot = column; slot < noted.size(); slot += width) keys[slot] = noted[slot].number;
    }
    std::vector<std::size_t> order(bill.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        const int* a = &keys[x * width];
        const int* b = &keys[y * width];
        return std::lexicographical_compare(a, a + width, b, b + width);
    });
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
