/*
 * Fills a model top down: the visit for a root creates nodes, the one for a node creates items,
 * and the one for an item copies its attributes. m_component and m_element carry the current XML
 * element from one level to the next, so each is set before the Accept that reads it.
 */
#include "read_visitor.h"

#include <utility>

#include "catalogue_dom.h"
#include "component_model.h"

namespace StockParts {

ReadVisitor::ReadVisitor(MSXML2::IXMLDOMDocumentPtr document) : XmlVisitor(std::move(document)) {}

ReadVisitor::ReadVisitor(MSXML2::IXMLDOMDocumentPtr document, int typeId)
    : XmlVisitor(std::move(document)), m_typeId(typeId) {}

ReadVisitor::ReadVisitor(MSXML2::IXMLDOMDocumentPtr document, MSXML2::IXMLDOMNodePtr component)
    : XmlVisitor(std::move(document)), m_component(std::move(component)) {}

void ReadVisitor::visit(Root* root) {
    for (const MSXML2::IXMLDOMNodePtr& group : ChildElements(CatalogueRoot(m_pDoc))) {
        for (const MSXML2::IXMLDOMNodePtr& component : ChildElements(group)) {
            auto* node = new ComponentNode;
            // Added before it is filled, so the root frees it if reading throws. A later component
            // with the same "typeID" replaces the earlier node.
            root->addComponent(AttributeText(component, "typeID"), node);
            m_component = component;
            node->Accept(this);
        }
    }
}

void ReadVisitor::visit(Node* node) {
    // Looks up the number only if no component was given or set by the root's visit.
    if (!m_component) m_component = FindComponent(m_pDoc, m_typeId);
    for (const MSXML2::IXMLDOMNodePtr& element : ChildElements(m_component)) {
        auto* item = new ComputeItem;
        node->addItem(item);
        m_element = element;
        item->Accept(this);
    }
}

void ReadVisitor::visit(Item* item) {
    item->setName(AttributeText(m_element, "name"));
    item->setTypeId(TextToInt(AttributeText(m_element, "typeid")));
    const MSXML2::IXMLDOMNodePtr attribute = m_element->selectSingleNode("attribute");
    if (!attribute) return;
    const MSXML2::IXMLDOMNamedNodeMapPtr values = attribute->attributes();
    for (long i = 0; i < values->length(); ++i) item->addAttribute(values->item(i)->nodeValue());
}

}  // namespace StockParts
