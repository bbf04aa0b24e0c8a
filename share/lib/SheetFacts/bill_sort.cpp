// Sorting a whole bill at once. A bill of tens of thousands of records compares each of
// them a few dozen times; the distinct texts of its keys are therefore put in natural
// order once, and the sort compares their ranks.

#include <algorithm>
#include <cassert>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "record_order.h"

namespace sheetfacts {
namespace {

// Notes the texts a record's keys visit, in the order they visit them.
struct TextCollector {
    std::vector<const CString*>& texts;
    int operator()(const CString& a, const CString&) {
        texts.push_back(&a);
        return 0;
    }
};

// Compares the ranks of two records' texts, key by key in the order they were noted.
struct RankedTexts {
    const int* a;
    const int* b;
    int operator()(const CString&, const CString&) { return ByNumber(*a++, *b++); }
};

// The natural-order rank of each text: texts the order holds equal share a rank. The
// distinct texts are few against the comparisons of a sort.
std::vector<int> RankTexts(const std::vector<const CString*>& texts) {
    std::unordered_map<std::string_view, int> indexOf;
    std::vector<const CString*> distinct;
    std::vector<int> slots;
    slots.reserve(texts.size());
    for (const CString* text : texts) {
        const auto [at, added] = indexOf.emplace(text->view(), static_cast<int>(distinct.size()));
        if (added) distinct.push_back(text);
        slots.push_back(at->second);
    }
    const auto compare = [&](int x, int y) { return pv::mfc::CompareNatural(*distinct[x], *distinct[y]); };
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int x, int y) { return compare(x, y) < 0; });
    std::vector<int> rankOf(distinct.size());
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && compare(order[i - 1], order[i]) != 0) ++rank;
        rankOf[order[i]] = rank;
    }
    for (int& slot : slots) slot = rankOf[slot];
    return slots;
}

template <class Record>
void SortRanked(std::vector<Record*>& bill) {
    if (bill.size() < 2) return;
    std::vector<const CString*> texts;
    for (const Record* record : bill) CompareRecords(*record, *record, TextCollector{texts});
    const std::size_t keys = texts.size() / bill.size();
    assert(keys * bill.size() == texts.size());
    const std::vector<int> ranks = RankTexts(texts);
    std::vector<std::size_t> order(bill.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return CompareRecords(*bill[x], *bill[y], RankedTexts{&ranks[x * keys], &ranks[y * keys]}) < 0;
    });
    std::vector<Record*> sorted;
    sorted.reserve(bill.size());
    for (const std::size_t at : order) sorted.push_back(bill[at]);
    bill.swap(sorted);
}

}  // namespace

void SortBill(std::vector<CRecord_SWL*>& bill) { SortRanked(bill); }
void SortBill(std::vector<CRecord_GJCL*>& bill) { SortRanked(bill); }
void SortBill(std::vector<CRecord_LSLM*>& bill) { SortRanked(bill); }

}  // namespace sheetfacts
