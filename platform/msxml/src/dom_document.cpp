/*
 * Creates documents and loads files into them. A document shares ownership of its parsed tree with
 * the nodes wrapped from it, so load fills a fresh tree and attaches it last, whether or not the
 * read succeeded.
 */
#include "msxml/dom_document.h"

#include "dom_tree.h"
#include "win32/paths.h"
#include "xml_source.h"

namespace MSXML2 {

void NodeFactory::Attach(IXMLDOMDocument& document, Tree tree) {
    // Taken before the move below, which leaves tree empty.
    document.node_ = tree->document.internal_object();
    document.tree_ = std::move(tree);
}

IXMLDOMDocumentPtr NodeFactory::NewDocument() {
    auto tree = std::make_shared<const detail::DomTree>();
    return IXMLDOMDocumentPtr(new IXMLDOMDocument(tree, tree->document.internal_object(), nullptr));
}

IXMLDOMDocumentPtr CreateDOMDocument() { return NodeFactory::NewDocument(); }

bool IXMLDOMDocument::load(std::string_view path) {
    // A new tree each time: nodes handed out before keep the one they belong to.
    auto tree = std::make_shared<detail::DomTree>();
    parseError_.clear();
    // A failed parse can leave a partial tree; after a failure the document is empty.
    if (!detail::ReadXmlFile(pv::path::ToNative(path), tree->document, parseError_)) tree->document.reset();
    NodeFactory::Attach(*this, std::move(tree));
    return parseError_.empty();
}

IXMLDOMElementPtr IXMLDOMDocument::documentElement() const {
    for (pugi::xml_node child : pugi::xml_node(node_).children())
        if (child.type() == pugi::node_element)
            return std::static_pointer_cast<IXMLDOMElement>(NodeFactory::Wrap(tree_, child));
    return nullptr;
}

}  // namespace MSXML2
