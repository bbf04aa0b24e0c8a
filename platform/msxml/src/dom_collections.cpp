/*
 * Looks up nodes in lists and attribute maps by position or name; an index out of range or a name
 * not found gives null, not an error.
 */
#include "msxml/dom_collections.h"

#include "msxml/dom_node.h"

namespace MSXML2 {

IXMLDOMNodePtr IXMLDOMNodeList::item(long index) const {
    return index >= 0 && index < length() ? nodes_[static_cast<std::size_t>(index)] : nullptr;
}

IXMLDOMNodePtr IXMLDOMNodeList::nextNode() {
    // At the end item gives null and next_ stays put, so later calls give null too.
    IXMLDOMNodePtr node = item(next_);
    if (node) ++next_;
    return node;
}

IXMLDOMNodePtr IXMLDOMNamedNodeMap::item(long index) const {
    return index >= 0 && index < length() ? attributes_[static_cast<std::size_t>(index)] : nullptr;
}

IXMLDOMNodePtr IXMLDOMNamedNodeMap::getNamedItem(std::string_view name) const {
    for (const IXMLDOMNodePtr& attribute : attributes_)
        if (attribute->nodeName() == name) return attribute;
    return nullptr;
}

}  // namespace MSXML2
