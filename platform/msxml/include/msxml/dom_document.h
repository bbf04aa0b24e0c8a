#pragma once
// A DOM document: created empty, then loaded from a file.

#include <string>
#include <string_view>

#include "msxml/dom_node.h"
#include "msxml/dom_types.h"

namespace MSXML2 {

class IXMLDOMDocument : public IXMLDOMNode {
public:
    // Replaces the document's content with the file's ("\" or "/" separators).
    // The file is read in the encoding its declaration names: UTF-8, or GBK
    // (also declared as GB2312 or CP936), which is converted to UTF-8; UTF-16
    // with a byte-order mark; ISO-8859-1. A file that declares no encoding is
    // UTF-8 when its bytes are, else GBK. On failure the document is left empty
    // and parseErrorReason says why. Nodes taken before keep the old content.
    bool load(std::string_view path);
    // The reason the last load failed; empty after a successful one.
    const std::string& parseErrorReason() const { return parseError_; }

    // The root element; null for an empty document.
    IXMLDOMElementPtr documentElement() const;

private:
    friend IXMLDOMDocumentPtr CreateDOMDocument();
    friend struct NodeFactory;
    using IXMLDOMNode::IXMLDOMNode;

    std::string parseError_;
};

// A new, empty document.
IXMLDOMDocumentPtr CreateDOMDocument();

}  // namespace MSXML2
