#pragma once
// How one node is laid out as an element:
//
//   <钢结构 classtype="2_1" nodename="钢结构" nodeindex="1" itemname="" Att0="..." ...>
//
// The element is named after the node when its name is a plain XML name, else
// "node"; it carries the class index, node name, node index and item name (and the
// item value when there is one) under reserved names, then the attribute list in
// order, each name that cannot stand as it is in its coded form (xml_names.h).
// Children are child elements in order.

#include <optional>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "mfc/cstring.h"

namespace pv::xmlstore {

inline constexpr char kFallbackElementName[] = "node";

// What one element holds of its node, children aside.
struct ElementFields {
    std::optional<CString> classIndex;  // absent when the element has no "classtype"
    CString nodeName;
    CString nodeIndex;
    CString itemName;
    CString itemValue;
    std::vector<std::pair<CString, CString>> attributes;
};

// Names the element and replaces its attributes with the fields.
void WriteElement(pugi::xml_node element, const ElementFields& fields);

// The fields of an element. A node name missing from the element is the element's
// own name (hand-written files), unless that is the fallback name.
ElementFields ReadElement(pugi::xml_node element);

// The "classtype" of an element, absent when it has none.
std::optional<CString> ReadClassIndex(pugi::xml_node element);

}  // namespace pv::xmlstore
