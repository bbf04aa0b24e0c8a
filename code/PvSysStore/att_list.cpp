#include "att_list.h"

#include <array>
#include <string_view>
#include <vector>

namespace pv::sysstore {
namespace {

constexpr const char* kAttKind = "1";
constexpr const char* kOthKind = "2";
constexpr const char* kOthPrefix = "Oth";
constexpr int kGroupSize = 4;

CString JoinAttValue(const CString& key, const CString& second, const CString& value) {
    return key + "@" + second + "@" + value;
}

// Calls visit(name, value) for every entry of the node's data list, in order, until it
// returns false. The entries are read where the node keeps them: a calculation reads an
// item's long list for every object, and a visit only reads.
template <class Visit>
void ForEachEntry(const CXMLBase& node, Visit visit) {
    for (const auto& [name, value] : node.DataEntries())
        if (!visit(name, value)) return;
}

// The value (the text after the last "@") of a stored entry; a text without "@" is
// all value (as SplitAttValue reads it).
CString StoredValue(const CString& stored) {
    const int last = stored.ReverseFind('@');
    return last < 0 ? stored : CString(stored.view().substr(static_cast<std::size_t>(last) + 1));
}

}  // namespace

AttFields SplitAttValue(const CString& stored) {
    const int first = stored.Find('@');
    if (first < 0) return {CString(), CString(), stored};
    const int last = stored.ReverseFind('@');
    AttFields fields;
    fields.key = stored.Left(first);
    if (last > first) fields.second = stored.Mid(first + 1, last - first - 1);
    fields.value = stored.Mid(last + 1);
    return fields;
}

void AppendAttList(const CXMLBase& node, CStringArray& groups) {
    ForEachEntry(node, [&](const CString& name, const CString& stored) {
        // The entry keeps its kind, so writing the list back keeps "Oth" entries.
        const AttFields fields = SplitAttValue(stored);
        groups.Add(name.Left(3) == kOthPrefix ? kOthKind : kAttKind);
        groups.Add(fields.second);
        groups.Add(fields.value);
        groups.Add(fields.key);
        return true;
    });
}

bool StoreAttList(CXMLBase& node, const CStringArray& groups) {
    if (groups.GetSize() % kGroupSize != 0) return false;
    CStringArray nameValues;
    int attCount = 0;
    int othCount = 0;
    for (INT_PTR i = 0; i < groups.GetSize(); i += kGroupSize) {
        // A kind other than "1" or "2" is taken as "1": the entry is kept.
        CString name;
        if (groups[i] == kOthKind)
            name.Format("Oth%d", othCount++);
        else
            name.Format("Att%d", attCount++);
        nameValues.Add(name);
        nameValues.Add(JoinAttValue(groups[i + 3], groups[i + 1], groups[i + 2]));
    }
    node.SetDataList(nameValues);
    return true;
}

bool FindAttValue(const CXMLBase& node, const CString& key, CString& value) {
    return FindAttValues(node, {&key, 1}, {&value, 1}) == 1;
}

std::size_t FindAttValues(const CXMLBase& node, std::span<const CString> keys, std::span<CString> values) {
    // The keys still sought, by their place in `keys`: each found one leaves the list
    // (a caller asks for a few at a time; a lookup asks for one).
    constexpr std::size_t kFewKeys = 8;
    std::array<std::size_t, kFewKeys> few{};
    std::vector<std::size_t> many;
    std::span<std::size_t> sought;
    if (keys.size() <= kFewKeys) {
        sought = std::span<std::size_t>(few.data(), keys.size());
    } else {
        many.resize(keys.size());
        sought = many;
    }
    for (std::size_t i = 0; i < sought.size(); ++i) sought[i] = i;
    std::size_t left = sought.size();
    ForEachEntry(node, [&](const CString&, const CString& stored) {
        // Only an entry asked for is split: a stored value without "@" has no key.
        const int first = stored.Find('@');
        const std::string_view storedKey = first < 0 ? std::string_view() : stored.view().substr(0, first);
        for (std::size_t at = 0; at < left;) {
            const std::size_t i = sought[at];
            if (storedKey != keys[i].view()) {
                ++at;
                continue;
            }
            values[i] = StoredValue(stored);
            sought[at] = sought[--left];  // the order of the rest does not matter
        }
        return left > 0;
    });
    return keys.size() - left;
}

bool ReplaceAttValue(CXMLBase& node, const CString& key, const CString& value) {
    CStringArray nameValues;
    node.GetDataList(nameValues);
    for (INT_PTR i = 0; i + 1 < nameValues.GetSize(); i += 2) {
        const AttFields fields = SplitAttValue(nameValues[i + 1]);
        if (fields.key != key) continue;
        nameValues[i + 1] = JoinAttValue(fields.key, fields.second, value);
        node.SetDataList(nameValues);
        return true;
    }
    return false;
}

}  // namespace pv::sysstore
