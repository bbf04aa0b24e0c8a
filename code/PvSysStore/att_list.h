#pragma once
// The attribute list stored in a node's data list (see PvSysStore/ItemAtt.h):
// entries "Att%d"/"Oth%d" valued "f1@f2@f3", handled in memory as groups of four
// texts: kind, f2, f3, f1.

#include <cstddef>
#include <span>

#include "XmlNodeStore/XmlNodeStore.h"
#include "mfc/arrays.h"

namespace pv::sysstore {

struct AttFields {
    CString key;  // f1
    CString second;  // f2
    CString value;  // f3
};

// Splits a stored value at its first and last "@".
AttFields SplitAttValue(const CString& stored);

// Appends one group per entry of the node, in order. An "Oth" entry has kind "2",
// every other one kind "1".
void AppendAttList(const CXMLBase& node, CStringArray& groups);

// Replaces the node's entries by the groups; false, changing nothing, when the
// array does not hold whole groups.
bool StoreAttList(CXMLBase& node, const CStringArray& groups);

// The value of the first entry whose key is `key`; false, leaving `value` alone,
// when there is none.
bool FindAttValue(const CXMLBase& node, const CString& key, CString& value);
// The same for several keys in one pass over the entries (values[i] for keys[i]; a key
// without entry leaves its value alone); how many keys were found.
std::size_t FindAttValues(const CXMLBase& node, std::span<const CString> keys, std::span<CString> values);

// Replaces the value of the first entry whose key is `key`, keeping every entry's
// name; false, changing nothing, when there is none.
bool ReplaceAttValue(CXMLBase& node, const CString& key, const CString& value);

}  // namespace pv::sysstore
