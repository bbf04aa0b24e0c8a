/*
 * Translates between a node's fields and the attributes of one pugixml element, in both
 * directions. WriteElement stores the node's own fields under reserved names and passes the names
 * of the attribute list through a coder; ReadElement sorts the attributes back by the same
 * reserved names. ReadClassIndex looks at the class index alone, so that a loader can choose a
 * class before the element is read.
 */
#include "element_layout.h"

#include <set>
#include <string>

#include "xml_names.h"

namespace pv::xmlstore {
namespace {

constexpr char kClassIndex[] = "classtype";
constexpr char kNodeName[] = "nodename";
constexpr char kNodeIndex[] = "nodeindex";
constexpr char kItemName[] = "itemname";
constexpr char kItemValue[] = "itemvalue";

// Shared by both directions, so a name is reserved on reading exactly when it is on writing. The
// transparent less<> lets contains take a string_view.
std::set<std::string, std::less<>> ReservedNames() {
    return {kClassIndex, kNodeName, kNodeIndex, kItemName, kItemValue};
}

}  // namespace

void WriteElement(pugi::xml_node element, const ElementFields& fields) {
    element.set_name(IsPlainXmlName(fields.nodeName.view()) ? fields.nodeName.GetString() : kFallbackElementName);
    while (element.first_attribute()) element.remove_attribute(element.first_attribute());

    if (fields.classIndex) element.append_attribute(kClassIndex).set_value(fields.classIndex->GetString());
    element.append_attribute(kNodeName).set_value(fields.nodeName.GetString());
    element.append_attribute(kNodeIndex).set_value(fields.nodeIndex.GetString());
    element.append_attribute(kItemName).set_value(fields.itemName.GetString());
    if (!fields.itemValue.IsEmpty()) element.append_attribute(kItemValue).set_value(fields.itemValue.GetString());

    // The coder is given the reserved names so that a list attribute called "nodename", say, is
    // not read back as the node's own name.
    AttributeNameCoder coder(ReservedNames());
    for (const auto& [name, value] : fields.attributes)
        element.append_attribute(coder.Encode(name.view()).c_str()).set_value(value.GetString());
}

ElementFields ReadElement(pugi::xml_node element) {
    ElementFields fields;
    bool hasNodeName = false;
    const std::set<std::string, std::less<>> reserved = ReservedNames();
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const CString value = attribute.value();
        if (!reserved.contains(name)) {
            fields.attributes.emplace_back(CString(DecodeAttributeName(name)), value);
        } else if (name == kClassIndex) {
            fields.classIndex = value;
        } else if (name == kNodeName) {
            fields.nodeName = value;
            hasNodeName = true;
        } else if (name == kNodeIndex) {
            fields.nodeIndex = value;
        } else if (name == kItemName) {
            fields.itemName = value;
        } else {
            fields.itemValue = value;
        }
    }
    // An explicit nodename="" counts as present and leaves the name empty; only a missing
    // attribute falls back to the element's name.
    if (!hasNodeName && std::string_view(element.name()) != kFallbackElementName) fields.nodeName = element.name();
    return fields;
}

// An empty "classtype" gives an empty string, not nullopt, so callers can tell it from a missing
// one.
std::optional<CString> ReadClassIndex(pugi::xml_node element) {
    const pugi::xml_attribute attribute = element.attribute(kClassIndex);
    if (!attribute) return std::nullopt;
    return CString(attribute.value());
}

}  // namespace pv::xmlstore
