#pragma once
// Reading the catalogue document: its root, the elements below an element, and
// attribute texts and numbers as the catalogue gives them.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "msxml/msxml.h"

namespace StockParts {

// Stops a walk of the catalogue; caught before anything leaves the library.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kCatalogueDamaged = "系统构件信息文件已损坏.";
inline constexpr const char* kComponentNotFound = "没有找到相应构件.";

// The document element "系统构件信息"; throws kCatalogueDamaged when there is no
// document or no such element.
MSXML2::IXMLDOMNodePtr CatalogueRoot(const MSXML2::IXMLDOMDocumentPtr& document);

// The child elements of a node in document order. Comments and other nodes
// that are not elements play no part in the catalogue.
std::vector<MSXML2::IXMLDOMNodePtr> ChildElements(const MSXML2::IXMLDOMNodePtr& node);

// The value of the node's attribute; "" when it has none.
std::string AttributeText(const MSXML2::IXMLDOMNodePtr& node, std::string_view name);

// The number at the start of a text, as atoi reads it: blanks skipped, an
// optional sign, the digits; 0 when there are none.
int TextToInt(const std::string& text);

// The first component, in document order, whose "typeID" reads as the number;
// throws kComponentNotFound when there is none.
MSXML2::IXMLDOMNodePtr FindComponent(const MSXML2::IXMLDOMDocumentPtr& document, int typeId);

}  // namespace StockParts
