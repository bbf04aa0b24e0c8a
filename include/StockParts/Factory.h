#pragma once
// Building the catalogue's object model from the catalogue document.

#include "StockParts/Model.h"
#include "StockParts_export.h"
#include "msxml/dom_document.h"

namespace StockParts {

// A visitor that reads the catalogue document.
class STOCKPARTS_EXPORT XmlVisitor : public Visitor {
public:
    explicit XmlVisitor(MSXML2::IXMLDOMDocumentPtr document);
    ~XmlVisitor() override;

protected:
    MSXML2::IXMLDOMDocumentPtr m_pDoc;
};

class STOCKPARTS_EXPORT Factory {
public:
    // Every component of the catalogue, under its "typeID" text (a later
    // component with the same text takes the place of an earlier one). Null when
    // no catalogue is loaded or it is damaged. The caller frees it with
    // ReleaseComponent.
    static Root* CreatComponent();
    // The compute items of the first component, in document order, whose
    // "typeID" reads as that number; null when there is none.
    static Node* CreatComponent(int typeId);

    static void ReleaseComponent(Node* node);
    static void ReleaseComponent(Root* root);

    static MSXML2::IXMLDOMDocumentPtr* xmlDocPointer();

    // The catalogue document of the process; null until a catalogue file was
    // first loaded.
    static MSXML2::IXMLDOMDocumentPtr m_pDoc;
};

}  // namespace StockParts
