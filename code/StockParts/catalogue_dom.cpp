/*
 * Reads an XML catalogue through MSXML and reports a missing root or component by throwing
 * CatalogueError. FindComponent builds on the other functions: it takes the root's child elements
 * as groups and their child elements as components, and compares an attribute read as a number.
 * Nothing is cached, so each search walks the document again.
 */
#include "catalogue_dom.h"

#include <climits>
#include <cstdlib>

namespace StockParts {

MSXML2::IXMLDOMNodePtr CatalogueRoot(const MSXML2::IXMLDOMDocumentPtr& document) {
    MSXML2::IXMLDOMNodePtr root = document ? document->selectSingleNode("系统构件信息") : nullptr;
    if (!root) throw CatalogueError(kCatalogueDamaged);
    return root;
}

std::vector<MSXML2::IXMLDOMNodePtr> ChildElements(const MSXML2::IXMLDOMNodePtr& node) {
    std::vector<MSXML2::IXMLDOMNodePtr> elements;
    const MSXML2::IXMLDOMNodeListPtr children = node->childNodes();
    for (long i = 0; i < children->length(); ++i) {
        MSXML2::IXMLDOMNodePtr child = children->item(i);
        if (child->nodeType() == MSXML2::NODE_ELEMENT) elements.push_back(std::move(child));
    }
    return elements;
}

std::string AttributeText(const MSXML2::IXMLDOMNodePtr& node, std::string_view name) {
    const MSXML2::IXMLDOMNamedNodeMapPtr attributes = node->attributes();
    // The map is null for nodes that cannot carry attributes, such as text.
    const MSXML2::IXMLDOMNodePtr attribute = attributes ? attributes->getNamedItem(name) : nullptr;
    return attribute ? attribute->nodeValue() : std::string();
}

int TextToInt(const std::string& text) {
    // strtol stops at the limits of long, so "99999999999" ends as INT_MAX whether long has 32 or
    // 64 bits.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Out of range: the nearest int, rather than what a cut of the long would give.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// A component without the attribute reads as 0, and so matches a typeId of 0.
MSXML2::IXMLDOMNodePtr FindComponent(const MSXML2::IXMLDOMDocumentPtr& document, int typeId) {
    for (const MSXML2::IXMLDOMNodePtr& group : ChildElements(CatalogueRoot(document)))
        for (const MSXML2::IXMLDOMNodePtr& component : ChildElements(group))
            if (TextToInt(AttributeText(component, "typeID")) == typeId) return component;
    throw CatalogueError(kComponentNotFound);
}

}  // namespace StockParts
