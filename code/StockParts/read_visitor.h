#pragma once
// Fills the catalogue model from the document: a root with every component, or
// one node with the compute items of one component.

#include "StockParts/Factory.h"
#include "msxml/msxml.h"

namespace StockParts {

class ReadVisitor : public XmlVisitor {
public:
    // For a root: every component of the catalogue.
    explicit ReadVisitor(MSXML2::IXMLDOMDocumentPtr document);
    // For a node: the first component whose "typeID" reads as the number.
    ReadVisitor(MSXML2::IXMLDOMDocumentPtr document, int typeId);
    // For a node: the given component element.
    ReadVisitor(MSXML2::IXMLDOMDocumentPtr document, MSXML2::IXMLDOMNodePtr component);

    // Each throws CatalogueError when the catalogue is damaged or, for a node
    // wanted by number, no component has it.
    void visit(Root* root) override;
    void visit(Node* node) override;
    void visit(Item* item) override;

private:
    int m_typeId = 0;
    MSXML2::IXMLDOMNodePtr m_component;
    MSXML2::IXMLDOMNodePtr m_element;  // the compute item being read
};

}  // namespace StockParts
