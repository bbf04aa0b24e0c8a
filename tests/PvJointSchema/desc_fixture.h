#pragma once
// Helpers for descriptor tests: fill a descriptor from attributes as a document
// read would, and see exactly which attributes a save writes.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "XmlNodeStore/XmlNodeStore.h"

namespace jointtest {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Replaces the attribute list and lets the descriptor read its members from it.
inline void LoadAttributes(CXMLBase& desc, const Attributes& attributes) {
    CStringArray nameValues;
    for (const auto& [name, value] : attributes) {
        nameValues.Add(CString(name));
        nameValues.Add(CString(value));
    }
    desc.SetDataList(nameValues);
    desc.RefreshMemberWithAttList();
}

inline Attributes AttributeList(const CXMLBase& desc) {
    CStringArray nameValues;
    desc.GetDataList(nameValues);
    Attributes attributes;
    for (INT_PTR i = 0; i + 1 < nameValues.GetSize(); i += 2)
        attributes.emplace_back(nameValues[i].str(), nameValues[i + 1].str());
    return attributes;
}

// What a save writes, on an emptied attribute list, without "name" and
// "showname" (which every descriptor writes first).
inline Attributes WrittenAttributes(CXMLBase& desc) {
    desc.SetDataList(CStringArray());
    desc.RefreshAttListWithMember();
    Attributes written = AttributeList(desc);
    if (written.size() >= 2 && written[0].first == "name" && written[1].first == "showname")
        written.erase(written.begin(), written.begin() + 2);
    return written;
}

// Loads the attributes into a new descriptor of class Desc, which the caller owns.
template <class Desc>
Desc* Loaded(const Attributes& attributes) {
    auto* desc = new Desc;
    LoadAttributes(*desc, attributes);
    return desc;
}

// A maker of loaded descriptors of class Desc, for tables of descriptor kinds.
template <class Desc>
std::function<CXMLBase*(const Attributes&)> Maker() {
    return [](const Attributes& stored) { return Loaded<Desc>(stored); };
}

}  // namespace jointtest
