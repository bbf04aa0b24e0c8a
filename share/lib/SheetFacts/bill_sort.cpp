// Sorting a whole bill at once. A bill of tens of thousands of records compares each of
// them a few dozen times; each record's keys are therefore turned into numbers once (a
// text ranked in natural order among the texts of its key, a class by the type table,
// an item or bolt kind by its table) and packed into one whole number, and the records
// are sorted by those numbers' bytes, at a cost linear in the records. Ranking stops at
// the first text key that nearly every record holds a text of its own for (positions,
// handle lists): ranking it would sort all of them, while the bill only needs them
// between records whose earlier keys tie, which compare that key and the ones after it
// as they are.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <string_view>
#include <functional>
#include <utility>
#include <vector>

#include "bill_keys.h"
#include "natural_key.h"
#include "record_order.h"
#include "text_groups.h"

namespace sheetfacts {
namespace {

// The natural-order ranks of the texts of the keys (RankColumns): texts the order holds
// equal share a rank. A key's distinct texts are usually few against the comparisons of
// a sort, and those of different keys are never compared. The records are read once,
// each with all its keys, in the order they lie in memory: a pass per key would fetch
// every record again, and a bill of a hundred thousand records does not stay in the
// caches. Ranking stops at the first text key with more than maxDistinct texts, or whose
// first records already hold nearly as many texts as there are records (a text of each
// record's own: a table of all of them would be filled only to be dropped).
constexpr std::size_t kRecordsTried = 2048;

// The distinct texts of one key, each found by its bytes through an open-addressing
// table of their places in distinct (at most half full, so the probes stay short): a
// table of nodes would make a heap block per distinct text of every key.
class TextColumn {
public:
    TextColumn() : slots_(64, kEmpty) {}

    // The index of text among the distinct texts, and whether it was added by this call
    // (as the last of them).
    std::pair<int, bool> IndexOf(const CString* text) {
        // Records of one instance take turns among a few texts (its items' units, its
        // parts' names): a text asked for lately is known by its address.
        for (const Recent& recent : recent_)
            if (recent.text == text) return {recent.index, false};
        const auto [index, added] = IndexOfBytes(text);
        recent_[nextRecent_++ % recent_.size()] = {text, index};
        return {index, added};
    }

    std::vector<const CString*> distinct;
    const CString* previous = nullptr;
    int previousIndex = 0;

private:
    static constexpr int kEmpty = -1;

    struct Recent {
        const CString* text = nullptr;
        int index = 0;
    };

    std::pair<int, bool> IndexOfBytes(const CString* text) {
        const std::string_view bytes = text->view();
        const std::size_t hash = std::hash<std::string_view>{}(bytes);
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        for (; slots_[at] != kEmpty; at = (at + 1) & mask) {
            const int index = slots_[at];
            if (hashes_[static_cast<std::size_t>(index)] == hash &&
                distinct[static_cast<std::size_t>(index)]->view() == bytes)
                return {index, false};
        }
        const int index = static_cast<int>(distinct.size());
        distinct.push_back(text);
        hashes_.push_back(hash);
        slots_[at] = index;
        if (2 * distinct.size() > slots_.size()) GrowSlots(slots_, hashes_, kEmpty);
        return {index, true};
    }

    std::vector<int> slots_;
    std::vector<std::size_t> hashes_;  // of each distinct text
    std::array<Recent, 4> recent_{};
    std::size_t nextRecent_ = 0;
};

// The keys of a bill's records as numbers, up to the first key left unranked.
struct RankedKeys {
    std::size_t ranked = 0;  // the keys ranked from the first
    std::vector<int> values;  // per record and key: a text's place among the
        // distinct texts of its key, or the key's number
    std::vector<std::vector<int>> rankOf;  // per text key, the rank of each distinct text
    std::vector<int> lowest;  // per key, the least and greatest number or rank
    std::vector<int> highest;

    int Of(const int* row, std::size_t column) const {
        const int value = row[column];
        return rankOf[column].empty() ? value : rankOf[column][static_cast<std::size_t>(value)];
    }
};

template <class Keys>
RankedKeys RankColumns(Keys& keysOf, std::size_t records, std::size_t width, std::size_t maxDistinct) {
    RankedKeys keys;
    keys.values.resize(records * width);
    keys.lowest.assign(width, std::numeric_limits<int>::max());
    keys.highest.assign(width, std::numeric_limits<int>::min());
    std::vector<TextColumn> columns(width);
    std::size_t ranked = width;
    std::array<NotedKey, kMaxKeys> row;
    for (std::size_t record = 0; record < records; ++record) {
        keysOf.Read(record, row.data());
        int* out = &keys.values[record * width];
        for (std::size_t column = 0; column < ranked; ++column) {
            const CString* text = row[column].text;
            if (!text) {
                const int number = row[column].number;
                out[column] = number;
                keys.lowest[column] = std::min(keys.lowest[column], number);
                keys.highest[column] = std::max(keys.highest[column], number);
                continue;
            }
            TextColumn& texts = columns[column];
            if (record + 1 == kRecordsTried && texts.distinct.size() > kRecordsTried * 3 / 4) {
                ranked = column;
                break;
            }
            // Records arrive in tree order: a text often repeats the one before.
            if (!texts.previous || !SameText(*text, *texts.previous)) {
                const auto [index, added] = texts.IndexOf(text);
                // The key is left unranked from here: its table is not read again.
                if (added && texts.distinct.size() > maxDistinct) {
                    ranked = column;
                    break;
                }
                texts.previous = text;
                texts.previousIndex = index;
            }
            out[column] = texts.previousIndex;
        }
    }
    // Each text's rank among the distinct texts of its key (none for number keys): every
    // distinct text is some record's, so the ranks run from 0 to the last one given.
    keys.ranked = ranked;
    keys.rankOf.resize(ranked);
    for (std::size_t column = 0; column < ranked; ++column) {
        const std::vector<const CString*>& distinct = columns[column].distinct;
        if (distinct.empty()) continue;
        const auto compare = [&](int x, int y) { return pv::mfc::CompareNatural(*distinct[x], *distinct[y]); };
        std::vector<int> order(distinct.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int x, int y) { return compare(x, y) < 0; });
        std::vector<int>& rankOf = keys.rankOf[column];
        rankOf.resize(distinct.size());
        int rank = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && compare(order[i - 1], order[i]) != 0) ++rank;
            rankOf[static_cast<std::size_t>(order[i])] = rank;
        }
        keys.lowest[column] = 0;
        keys.highest[column] = rank;
    }
    return keys;
}

// The ranked keys of every record packed into one whole number, the first key in the
// highest bits, each key in as many bits as its values span: numbers compare as the
// rows of keys do. Keys that no longer fit in 64 bits are left to the comparison of
// texts, as unranked keys are; answers the number of keys packed. The texts' places
// are turned into their ranks as they are packed.
std::size_t PackKeys(const RankedKeys& keys, std::size_t width, std::vector<std::uint64_t>& packed) {
    const std::size_t records = keys.values.size() / width;
    std::vector<int> bits(keys.ranked);
    int used = 0;
    std::size_t packedKeys = 0;
    for (; packedKeys < keys.ranked; ++packedKeys) {
        const auto span =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(keys.highest[packedKeys]) - keys.lowest[packedKeys]);
        bits[packedKeys] = std::bit_width(span);
        if (used + bits[packedKeys] > 64) break;
        used += bits[packedKeys];
    }
    packed.assign(records, 0);
    for (std::size_t record = 0; record < records; ++record) {
        const int* row = &keys.values[record * width];
        std::uint64_t key = 0;
        for (std::size_t column = 0; column < packedKeys; ++column) {
            if (bits[column] == 0) continue;  // one value: shifting by 64 would be undefined
            key = (key << bits[column]) |
                  static_cast<std::uint64_t>(static_cast<std::int64_t>(keys.Of(row, column)) - keys.lowest[column]);
        }
        packed[record] = key;
    }
    return packedKeys;
}

// The records' places in ascending order of their packed keys, records of equal keys in
// their order in the bill: a sort by the keys' bytes from the lowest (each pass keeps
// the order of the one before among equal bytes), its cost linear in the records. A
// byte that every key holds alike is skipped without counting its values.
std::vector<std::size_t> SortPacked(const std::vector<std::uint64_t>& packed) {
    struct Entry {
        std::uint64_t key;
        std::size_t at;
    };
    std::vector<Entry> entries(packed.size());
    std::uint64_t anyOne = 0;
    std::uint64_t allOnes = ~std::uint64_t{0};
    for (std::size_t at = 0; at < packed.size(); ++at) {
        entries[at] = {packed[at], at};
        anyOne |= packed[at];
        allOnes &= packed[at];
    }
    // The bits some keys hold and others do not.
    const std::uint64_t varying = anyOne ^ allOnes;
    std::vector<Entry> moved(entries.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xFF) == 0) continue;
        std::size_t counts[256] = {};
        for (const Entry& entry : entries) ++counts[(entry.key >> shift) & 0xFF];
        std::size_t next = 0;
        for (std::size_t& count : counts) next += std::exchange(count, next);
        for (const Entry& entry : entries) moved[counts[(entry.key >> shift) & 0xFF]++] = entry;
        entries.swap(moved);
    }
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) order[i] = entries[i].at;
    return order;
}

// Two texts in natural order; one text is equal to itself.
int CompareTexts(const CString& a, const CString& b) { return &a == &b ? 0 : pv::mfc::CompareNatural(a, b); }

// The keys of two records from column first on, compared as they were read.
int CompareNoted(const NotedKey* a, const NotedKey* b, std::size_t first, std::size_t width) {
    for (std::size_t column = first; column < width; ++column) {
        const int r = a[column].text ? CompareTexts(*a[column].text, *b[column].text)
                                     : ByNumber(a[column].number, b[column].number);
        if (r != 0) return r;
    }
    return 0;
}

// A run of places in the sorted order of a bill's records.
struct Places {
    std::size_t* from;
    std::size_t* to;
    std::size_t* begin() const { return from; }
    std::size_t* end() const { return to; }
    std::size_t size() const { return static_cast<std::size_t>(to - from); }
};

// A block of a tied run: records next to each other in the run whose first compared
// text is one text object (the parts of one member, whose handles they show), with the
// natural-order key of that text when it has one.
struct RunBlock {
    std::uint32_t from;
    std::uint32_t to;
    bool keyed;  // false: the text has no key and is compared where it is
};

// The natural order of texts that stay where they are for a whole sort, each pair of
// text objects compared once: the parts of a merged component's instances show the same
// part names and sizes, which the sort of every member's parts compared again, Chinese
// names converted to their code page each time. A pair's answer is kept in a slot
// chosen by the two addresses; another pair that falls there takes it over.
class RememberedOrder : public NaturalOrder {
public:
    int text(const CString& a, const CString& b) {
        if (&a == &b) return 0;
        const auto x = reinterpret_cast<std::uintptr_t>(&a);
        const auto y = reinterpret_cast<std::uintptr_t>(&b);
        Answer& answer = answers_[((x ^ (y * 0x9E3779B97F4A7C15ULL)) >> 7) % answers_.size()];
        if (answer.a != &a || answer.b != &b) answer = {&a, &b, pv::mfc::CompareNatural(a, b)};
        return answer.order;
    }

private:
    struct Answer {
        const CString* a = nullptr;
        const CString* b = nullptr;
        int order = 0;
    };
    std::array<Answer, 512> answers_{};
};

// What the sorts of a bill's tied runs reuse from run to run: the keys of the run's
// records, read one record after the other, its places as they were, its blocks with
// their keys, and the records' indices in their new order.
struct RunScratch {
    std::vector<NotedKey> keys;
    std::vector<std::size_t> places;
    std::vector<RunBlock> blocks;
    std::vector<NaturalKey> blockKeys;
    std::vector<std::uint32_t> blockOrder;
    std::vector<std::uint32_t> sorted;
    std::vector<std::uint64_t> heads;
    RememberedOrder order;  // of the material runs' texts, for one bill's sort
};

// From this many blocks on, blocks that all have keys are ordered by the keys' bytes
// (OrderByKeys) rather than by comparing them: the runs of a material detail's place
// hold hundreds of members, each a block, whose handle lists a comparison sort walked
// about ten times each; fewer blocks sort faster than the passes over the bytes run.
constexpr std::size_t kBlocksOrderedByBytes = 64;

// The blocks in ascending order of their keys, equal keys in block order: by the keys'
// first eight bytes, a byte at a time (SortPacked; the keys of handle lists seldom run
// longer), then each run of blocks those bytes leave tied by their whole keys. The
// order a stable sort by CompareKeys gives.
void OrderByKeys(const std::vector<NaturalKey>& keys, std::vector<std::uint32_t>& order,
                 std::vector<std::uint64_t>& heads) {
    heads.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) heads[i] = KeyWord(keys[i], 0);
    const std::vector<std::size_t> byHeads = SortPacked(heads);
    order.resize(byHeads.size());
    for (std::size_t i = 0; i < byHeads.size(); ++i) order[i] = static_cast<std::uint32_t>(byHeads[i]);
    for (auto run = order.begin(); run != order.end();) {
        const std::uint64_t head = heads[*run];
        const auto end = std::find_if(run + 1, order.end(), [&](std::uint32_t block) { return heads[block] != head; });
        if (end - run > 1)
            std::stable_sort(run, end,
                             [&](std::uint32_t x, std::uint32_t y) { return CompareKeys(keys[x], keys[y]) < 0; });
        run = end;
    }
}

// Sorts the records 0 to count - 1 of a tied run by their first compared text
// (firstText(i), an address) and then by their later keys (compareLater(i, j)), into
// scratch.sorted; records that tie on every key keep their order in the run, which is
// their order in the bill. The run is cut into blocks of records that read one text
// object first, and the blocks are sorted by the natural-order key of their text when
// it is short plain ASCII (handle lists of one member, positions), so that most
// comparisons compare two small blocks of one array rather than walk the digit runs of
// texts fetched from all over the bill. The records of the blocks whose texts the order
// holds equal, taken in the run's order, are then sorted by their later keys: the same
// order as one stable sort of the records by all their keys.
template <class FirstText, class CompareLater>
void SortByBlocks(std::size_t count, FirstText firstText, CompareLater compareLater, RunScratch& scratch) {
    std::vector<RunBlock>& blocks = scratch.blocks;
    std::vector<NaturalKey>& keys = scratch.blockKeys;
    blocks.clear();
    keys.clear();
    bool allKeyed = true;
    for (std::uint32_t i = 0; i < count; ++i) {
        const CString* text = firstText(i);
        if (!blocks.empty() && firstText(blocks.back().from) == text) {
            blocks.back().to = i + 1;
            continue;
        }
        const bool keyed = NaturalKeyInto(text->view(), keys.emplace_back());
        blocks.push_back({i, i + 1, keyed});
        allKeyed = allKeyed && keyed;
    }
    const auto compareBlocks = [&](std::uint32_t x, std::uint32_t y) {
        return blocks[x].keyed && blocks[y].keyed
                   ? CompareKeys(keys[x], keys[y])
                   : CompareTexts(*firstText(blocks[x].from), *firstText(blocks[y].from));
    };
    std::vector<std::uint32_t>& order = scratch.blockOrder;
    if (allKeyed && blocks.size() >= kBlocksOrderedByBytes) {
        OrderByKeys(keys, order, scratch.heads);
    } else {
        order.resize(blocks.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t x, std::uint32_t y) { return compareBlocks(x, y) < 0; });
    }
    std::vector<std::uint32_t>& sorted = scratch.sorted;
    sorted.resize(count);
    auto out = sorted.begin();
    for (std::size_t b = 0; b < order.size();) {
        std::size_t e = b + 1;
        while (e < order.size() && compareBlocks(order[b], order[e]) == 0) ++e;
        const auto tied = out;
        for (std::size_t k = b; k < e; ++k)
            for (std::uint32_t i = blocks[order[k]].from; i < blocks[order[k]].to; ++i) *out++ = i;
        if (out - tied > 1)
            std::stable_sort(tied, out, [&](std::uint32_t x, std::uint32_t y) { return compareLater(x, y) < 0; });
        b = e;
    }
}

// Sorts a run of records that tie on their packed keys by the keys from column first on
// (see SortByBlocks when the first of them is a text).
template <class Keys>
void SortRun(Places run, Keys& keysOf, std::size_t first, std::size_t width, RunScratch& scratch) {
    scratch.places.assign(run.begin(), run.end());
    scratch.keys.resize(run.size() * width);
    for (std::size_t i = 0; i < run.size(); ++i) keysOf.Read(scratch.places[i], &scratch.keys[i * width]);
    const auto keysAt = [&](std::size_t i) { return &scratch.keys[i * width]; };
    if (keysAt(0)[first].text) {
        SortByBlocks(
            run.size(), [&](std::uint32_t i) { return keysAt(i)[first].text; },
            [&](std::uint32_t x, std::uint32_t y) { return CompareNoted(keysAt(x), keysAt(y), first + 1, width); },
            scratch);
    } else {
        scratch.sorted.resize(run.size());
        std::iota(scratch.sorted.begin(), scratch.sorted.end(), 0);
        std::stable_sort(scratch.sorted.begin(), scratch.sorted.end(), [&](std::uint32_t x, std::uint32_t y) {
            return CompareNoted(keysAt(x), keysAt(y), first, width) < 0;
        });
    }
    auto place = run.begin();
    for (const std::uint32_t i : scratch.sorted) *place++ = scratch.places[i];
}

// Sorts a run of material records of one place (the keys up to the position equal) by
// their handle lists and the keys of their parts, read where the records' texts lie.
void SortMaterialRun(Places run, const std::vector<MaterialTexts>& texts, RunScratch& scratch) {
    scratch.places.assign(run.begin(), run.end());
    const auto textsAt = [&](std::uint32_t i) -> const MaterialTexts& { return texts[scratch.places[i]]; };
    RememberedOrder& order = scratch.order;
    SortByBlocks(
        run.size(), [&](std::uint32_t i) { return &textsAt(i).m_strHandles; },
        [&](std::uint32_t x, std::uint32_t y) { return CompareMaterialParts(textsAt(x), textsAt(y), order); }, scratch);
    auto place = run.begin();
    for (const std::uint32_t i : scratch.sorted) *place++ = scratch.places[i];
}

// The keys of the records at their places in a bill, read through a collector from
// what recordAt answers for a place (the record, or the texts it was made from).
template <class RecordAt>
class KeyReader {
public:
    explicit KeyReader(RecordAt recordAt) : recordAt_(recordAt) {}
    std::size_t Read(std::size_t at, NotedKey* row) { return collector_.Read(recordAt_(at), row); }

private:
    RecordAt recordAt_;
    KeyCollector collector_;
};

// The places 0 to count - 1 of records in report order: a stable sort by the keys of
// what recordAt answers for a place (a record, or the texts it was made from).
template <class RecordAt>
std::vector<std::size_t> SortedPlaces(std::size_t count, RecordAt recordAt) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    if (count < 2) return order;
    KeyReader<RecordAt> keysOf(recordAt);
    // Every record visits the same keys.
    std::array<NotedKey, kMaxKeys> row;
    const std::size_t width = keysOf.Read(0, row.data());
    // A record's keys turned into numbers up to the first key left unranked, and those
    // that fit packed into one number each.
    std::vector<std::uint64_t> packed;
    const std::size_t first = PackKeys(RankColumns(keysOf, count, width, count / 2), width, packed);
    // By the packed keys first; then each run of records they leave tied by the keys
    // after them. The same order as one sort by all keys (both sorts keep the bill's
    // order of equals), but the texts of a run are compared among themselves, not
    // fetched from all over a bill of a hundred thousand records at every merge.
    order = SortPacked(packed);
    if (first < width) {
        RunScratch scratch;
        for (auto run = order.begin(); run != order.end();) {
            const std::uint64_t key = packed[*run];
            const auto end = std::find_if(run + 1, order.end(), [&](std::size_t at) { return packed[at] != key; });
            if (end - run > 1) SortRun(Places{&*run, &*run + (end - run)}, keysOf, first, width, scratch);
            run = end;
        }
    }
    return order;
}

template <class Record>
void Reorder(std::vector<Record*>& bill, const std::vector<std::size_t>& order) {
    std::vector<Record*> sorted;
    sorted.reserve(bill.size());
    for (const std::size_t at : order) sorted.push_back(bill[at]);
    bill.swap(sorted);
}

template <class Record, class RecordAt>
void SortKeyed(std::vector<Record*>& bill, RecordAt recordAt) {
    if (bill.size() < 2) return;
    Reorder(bill, SortedPlaces(bill.size(), recordAt));
}

// A bill sorted by its records' own texts.
template <class Record>
void SortRecords(std::vector<Record*>& bill) {
    SortKeyed(bill, [&bill](std::size_t at) -> const Record& { return *bill[at]; });
}

// Records grouped by where the texts placesOf names lie (TextGroups): the records of a
// group were made from the same text objects, so every comparison finds them equal.
struct Grouped {
    std::vector<std::uint32_t> groupOf;  // per record, its group
    std::vector<std::size_t> firstOf;  // per group, its first record
};

template <class Texts, class PlacesOfTexts>
Grouped GroupByPlaces(const std::vector<Texts>& texts, PlacesOfTexts placesOf) {
    TextGroups<std::tuple_size_v<decltype(placesOf(texts.front()))>> groups;
    Grouped grouped{std::vector<std::uint32_t>(texts.size()), {}};
    for (std::size_t at = 0; at < texts.size(); ++at) {
        grouped.groupOf[at] = groups.Of(placesOf(texts[at]));
        if (grouped.groupOf[at] == grouped.firstOf.size()) grouped.firstOf.push_back(at);
    }
    return grouped;
}

// Each group's rank, the groups taken in report order (groupOrder): groups whose keys
// the order holds equal (equal texts at other places) share one.
template <class GroupKeys>
std::vector<std::size_t> RanksOf(const std::vector<std::size_t>& groupOrder, GroupKeys keysOf) {
    std::vector<std::size_t> rankOf(groupOrder.size(), 0);
    for (std::size_t i = 1; i < groupOrder.size(); ++i)
        rankOf[groupOrder[i]] = rankOf[groupOrder[i - 1]] +
                                (CompareRecords(keysOf(groupOrder[i - 1]), keysOf(groupOrder[i]), NaturalOrder{}) != 0);
    return rankOf;
}

// The places of records by their group's rank, in bill order within one rank.
std::vector<std::size_t> PlacesByRank(const std::vector<std::uint32_t>& groupOf,
                                      const std::vector<std::size_t>& rankOf) {
    std::vector<std::size_t> start(rankOf.size() + 1, 0);
    for (const std::uint32_t group : groupOf) ++start[rankOf[group] + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::size_t> order(groupOf.size());
    for (std::size_t at = 0; at < groupOf.size(); ++at) order[start[rankOf[groupOf[at]]]++] = at;
    return order;
}

// The places of records in report order, sorting one record of each group of records
// made from the same text objects instead of every record: the records by their group's
// rank, in bill order within one, which is the order a stable sort of every record gives.
// groupOf, when asked for, takes each record's group.
template <class Texts>
std::vector<std::size_t> SortedPlacesByGroups(const std::vector<Texts>& texts,
                                              std::vector<std::uint32_t>* groupOf = nullptr) {
    Grouped grouped = GroupByPlaces(texts, [](const Texts& t) { return PlacesOf(t); });
    const auto firstTexts = [&](std::size_t group) -> const Texts& { return texts[grouped.firstOf[group]]; };
    const std::vector<std::size_t> groupOrder = SortedPlaces(grouped.firstOf.size(), firstTexts);
    std::vector<std::size_t> order = PlacesByRank(grouped.groupOf, RanksOf(groupOrder, firstTexts));
    if (groupOf) *groupOf = std::move(grouped.groupOf);
    return order;
}

// The places of material records in report order. Their keys up to the position are
// the same for every part of a component instance and mostly for every instance of a
// merged component: they are ranked once for each group of records whose texts of
// those keys lie at the same places, the records ordered by their group's rank (in bill
// order within a rank), and each run of one rank sorted by the keys after the position
// (handle lists and the part's keys), as a run left tied by the packed keys is.
std::vector<std::size_t> SortedMaterialPlaces(const std::vector<MaterialTexts>& texts) {
    const Grouped grouped = GroupByPlaces(texts, [](const MaterialTexts& t) { return PlaceKeyPlacesOf(t); });
    std::vector<MaterialPlace> places;  // per group, its first record's
    places.reserve(grouped.firstOf.size());
    for (const std::size_t first : grouped.firstOf) places.push_back({texts[first]});
    const auto placeOf = [&](std::size_t group) -> const MaterialPlace& { return places[group]; };
    const std::vector<std::size_t> rankOf = RanksOf(SortedPlaces(places.size(), placeOf), placeOf);
    std::vector<std::size_t> order = PlacesByRank(grouped.groupOf, rankOf);
    // Each run of one rank by the keys after the position.
    RunScratch scratch;
    for (std::size_t from = 0; from < order.size();) {
        const std::size_t rank = rankOf[grouped.groupOf[order[from]]];
        std::size_t end = from + 1;
        while (end < order.size() && rankOf[grouped.groupOf[order[end]]] == rank) ++end;
        if (end - from > 1) SortMaterialRun(Places{&order[from], &order[from] + (end - from)}, texts, scratch);
        from = end;
    }
    return order;
}

}  // namespace

std::vector<std::size_t> ReportOrder(const std::vector<QuantityTexts>& texts) {
    std::vector<std::uint32_t> groupOf;
    return ReportOrder(texts, groupOf);
}
std::vector<std::size_t> ReportOrder(const std::vector<QuantityTexts>& texts, std::vector<std::uint32_t>& groupOf) {
    if (texts.size() < 2) {
        groupOf.assign(texts.size(), 0);
        return std::vector<std::size_t>(texts.size(), 0);
    }
    return SortedPlacesByGroups(texts, &groupOf);
}
std::vector<std::size_t> ReportOrder(const std::vector<MaterialTexts>& texts) {
    if (texts.size() < 2) return std::vector<std::size_t>(texts.size(), 0);
    return SortedMaterialPlaces(texts);
}
std::vector<std::size_t> ReportOrder(const std::vector<BoltTexts>& texts) {
    if (texts.size() < 2) return std::vector<std::size_t>(texts.size(), 0);
    return SortedPlacesByGroups(texts);
}

void SortBill(std::vector<CRecord_SWL*>& bill, const std::vector<QuantityTexts>& texts) {
    assert(texts.size() == bill.size());
    if (bill.size() > 1) Reorder(bill, ReportOrder(texts));
}
void SortBill(std::vector<CRecord_GJCL*>& bill, const std::vector<MaterialTexts>& texts) {
    assert(texts.size() == bill.size());
    if (bill.size() > 1) Reorder(bill, ReportOrder(texts));
}

void SortBill(std::vector<CRecord_SWL*>& bill) { SortRecords(bill); }
void SortBill(std::vector<CRecord_GJCL*>& bill) { SortRecords(bill); }
void SortBill(std::vector<CRecord_LSLM*>& bill) { SortRecords(bill); }

}  // namespace sheetfacts
