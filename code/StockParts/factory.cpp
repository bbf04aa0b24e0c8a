/*
 * Builds a whole catalogue or a single component from one shared XML document and passes the
 * result to the caller, who gives it back through ReleaseComponent. The document has to be set
 * through xmlDocPointer first; without it both builders answer null.
 */
#include "StockParts/Factory.h"

#include <memory>
#include <utility>

#include "catalogue_dom.h"
#include "component_model.h"
#include "read_visitor.h"

namespace StockParts {

MSXML2::IXMLDOMDocumentPtr Factory::m_pDoc;

XmlVisitor::XmlVisitor(MSXML2::IXMLDOMDocumentPtr document) : m_pDoc(std::move(document)) {}
XmlVisitor::~XmlVisitor() = default;

Root* Factory::CreatComponent() {
    if (!m_pDoc) return nullptr;
    auto root = std::make_unique<Root>();
    ReadVisitor reader(m_pDoc);
    try {
        // Filling may throw halfway; the unique_ptr then frees the partly filled root and the
        // caller gets null.
        root->Accept(&reader);
    } catch (const CatalogueError&) {
        return nullptr;
    }
    return root.release();
}

Node* Factory::CreatComponent(int typeId) {
    if (!m_pDoc) return nullptr;
    auto node = std::make_unique<ComponentNode>();
    ReadVisitor reader(m_pDoc, typeId);
    try {
        node->Accept(&reader);
    } catch (const CatalogueError&) {
        return nullptr;
    }
    return node.release();
}

// Each object owns what it holds, so freeing the top one frees the rest.
void Factory::ReleaseComponent(Node* node) { delete node; }
void Factory::ReleaseComponent(Root* root) { delete root; }

MSXML2::IXMLDOMDocumentPtr* Factory::xmlDocPointer() { return &m_pDoc; }

}  // namespace StockParts
