#include "att_list.h"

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

// Calls visit(name, value) for every entry of the node's data list, in order,
// until it returns false.
template <class Visit>
void ForEachEntry(const CXMLBase& node, Visit visit) {
    CStringArray nameValues;
    node.GetDataList(nameValues);
    for (INT_PTR i = 0; i + 1 < nameValues.GetSize(); i += 2)
        if (!visit(nameValues[i], nameValues[i + 1])) return;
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
    std::vector<bool> found(keys.size(), false);
    std::size_t count = 0;
    ForEachEntry(node, [&](const CString&, const CString& stored) {
        // Only an entry asked for is split: a stored value without "@" has no key.
        const int first = stored.Find('@');
        const std::string_view storedKey = first < 0 ? std::string_view() : stored.view().substr(0, first);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (found[i] || storedKey != keys[i].view()) continue;
            values[i] = SplitAttValue(stored).value;
            found[i] = true;
            ++count;
        }
        return count < keys.size();
    });
    return count;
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
