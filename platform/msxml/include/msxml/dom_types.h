#pragma once
// The XML DOM the system reads its catalogues through, under the names of the
// MSXML interfaces it was written against (namespace MSXML2). Objects are held
// by shared pointers, the "...Ptr" names, and a node keeps its document's tree
// alive as long as it is held. Texts are UTF-8.
//
// Only reading is offered: load a file, select with XPath, walk child nodes and
// attributes, read names and texts.

#include <memory>

namespace MSXML2 {

enum DOMNodeType {
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
    NODE_DOCUMENT_TYPE = 10,
};

class IXMLDOMNode;
class IXMLDOMElement;
class IXMLDOMAttribute;
class IXMLDOMDocument;
class IXMLDOMNodeList;
class IXMLDOMNamedNodeMap;

using IXMLDOMNodePtr = std::shared_ptr<IXMLDOMNode>;
using IXMLDOMElementPtr = std::shared_ptr<IXMLDOMElement>;
using IXMLDOMAttributePtr = std::shared_ptr<IXMLDOMAttribute>;
using IXMLDOMDocumentPtr = std::shared_ptr<IXMLDOMDocument>;
using IXMLDOMNodeListPtr = std::shared_ptr<IXMLDOMNodeList>;
using IXMLDOMNamedNodeMapPtr = std::shared_ptr<IXMLDOMNamedNodeMap>;

namespace detail {
struct DomTree;
}  // namespace detail

}  // namespace MSXML2
