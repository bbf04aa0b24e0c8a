#pragma once
// The facts a RunFactsKept keeps on the calling thread (QuantityRun/RunFacts.h).

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "QuantityRun/Calculator.h"
#include "QuantityRun/ObjectIdTable.h"
#include "acdb/object_id.h"
#include "mfc/cstring.h"
#include "node_user_items.h"

class PvSteelSec;

namespace quantityrun {

// What a catalogue row reads of its size: the same for every member of the size.
struct CatalogueSize {
    int kind = 0;
    bool hotFormed = true;
    CString sizeName;
    bool weightFound = false, areaFound = false;
    double weightPerMetre = 0, areaPerMetre = 0;
    // The values per metre as the rows' formulas begin.
    CString weightText, areaText;
};

struct RunFacts {
    // By the node's id (its stub's address, which stays while the drawing is open): its
    // handle text and its father's (each node is filed again for every member it joins).
    struct NodeFiling {
        CString handle;
        CString father;
    };
    ObjectIdMap<NodeFiling> nodeFilings;
    // By the attribute item's name: its attributes and its display name.
    std::unordered_map<std::string, std::shared_ptr<const CCalculator::ObjectAttributes>> attributes;
    std::unordered_map<std::string, CString> displayNames;
    // By a node's attribute item's name: the parts the user listed on it.
    std::unordered_map<std::string, std::shared_ptr<const std::vector<UserItem>>> nodeUserItems;
    // By the attribute index path: the kind's name path.
    std::unordered_map<std::string, CString> kindPaths;
    // The kind of the object whose rules were loaded last, as its calculator found it: a run
    // takes the objects of a kind one after another, and the next of them asks again for
    // the same names and items. Taken again only for the same attribute name, index path
    // and revision of the rules, the keys of the tables and the memo it stands in front of.
    struct LoadedKind {
        std::string attName, attIndex;
        unsigned long long ruleRevision = 0;
        CString dispName, kindPath;
        std::shared_ptr<const std::vector<CCalRuleItem>> items;
    };
    std::optional<LoadedKind> lastKind;
    // By the size's address in the catalogue, which neither drops nor changes a size
    // while a run lasts: what its catalogue rows read of it.
    std::unordered_map<const PvSteelSec*, std::shared_ptr<const CatalogueSize>> catalogueSizes;
};

// The facts of the run going on on this thread; null outside a run.
RunFacts* KeptRunFacts();

// The fact under `key` in the run's `table`, worked out by `work` the first time it is asked
// for in a run; outside a run, worked out each time.
template <class Key, class Value, class Work>
Value KeptOr(std::unordered_map<Key, Value> RunFacts::*table, const Key& key, Work&& work) {
    RunFacts* run = KeptRunFacts();
    if (run == nullptr) return work();
    const auto [at, added] = (run->*table).try_emplace(key);
    if (added) at->second = work();
    return at->second;
}

template <class Value, class Work>
Value KeptOr(ObjectIdMap<Value> RunFacts::*table, Adesk::IntPtr id, Work&& work) {
    RunFacts* run = KeptRunFacts();
    if (run == nullptr) return work();
    const auto [value, added] = (run->*table).try_emplace(id);
    if (added) *value = work();
    return *value;
}

}  // namespace quantityrun
