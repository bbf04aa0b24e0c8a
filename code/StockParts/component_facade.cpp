#include "StockParts/ComponentFacade.h"

#include <memory>
#include <string>
#include <vector>

#include "StockParts/Factory.h"
#include "catalogue_dom.h"
#include "component_model.h"
#include "path_walk.h"
#include "read_visitor.h"
#include "tree_listing.h"

namespace StockParts {
namespace {

const char* Text(const char* text) { return text ? text : ""; }

void Replace(CStringArray& array, const std::vector<std::string>& texts) {
    array.RemoveAll();
    for (const std::string& text : texts) array.Add(CString(text));
}

using PathWalker = void (*)(const MSXML2::IXMLDOMDocumentPtr&, std::string_view, PathWalk&);

// The converted path; as far as it got when a part matched nothing.
CString ConvertPath(PathWalker walker, const char* path) {
    PathWalk walk;
    try {
        walker(Factory::m_pDoc, Text(path), walk);
    } catch (const CatalogueError&) {}
    return CString(walk.converted);
}

}  // namespace

void ComponentFacade::InitTemplateFile(const char* path) {
    Factory::m_pDoc = MSXML2::CreateDOMDocument();
    // A file that does not load leaves a document without the catalogue root,
    // which every query then treats as a damaged catalogue.
    Factory::m_pDoc->load(Text(path));
}

void ComponentFacade::getComponentDir(CStringArray& rows, const char* namePath) {
    std::vector<std::string> listed;
    try {
        PathWalk walk;
        WalkNamePath(Factory::m_pDoc, Text(namePath), walk);
        ListTree(walk.element, listed);
    } catch (const CatalogueError&) {
        listed.clear();
    }
    Replace(rows, listed);
}

void ComponentFacade::getComputeItems(const char* namePath, CStringArray& names) {
    names.RemoveAll();
    try {
        PathWalk walk;
        WalkNamePath(Factory::m_pDoc, Text(namePath), walk);
        if (!walk.atComponent) return;
        // The items of the component the path names, even when an earlier
        // component carries the same "typeID".
        ComponentNode node;
        ReadVisitor reader(Factory::m_pDoc, walk.element);
        node.Accept(&reader);
        for (int i = 0; i < node.getItemCount(); ++i) names.Add(CString(node.getItem(i)->getName()));
    } catch (const CatalogueError&) {}
}

void ComponentFacade::getAttributes(int typeId, const char* itemName, CStringArray& texts) {
    texts.RemoveAll();
    const std::unique_ptr<Node, void (*)(Node*)> node(Factory::CreatComponent(typeId),
                                                      [](Node* n) { Factory::ReleaseComponent(n); });
    if (!node) return;
    for (int i = 0; i < node->getItemCount(); ++i) {
        const Item* item = node->getItem(i);
        if (item->getName() != Text(itemName)) continue;
        for (const std::string& text : item->getAttributes()) texts.Add(CString(text));
        return;
    }
}

CString ComponentFacade::getIndexPath(const char* namePath) { return ConvertPath(WalkNamePath, namePath); }

CString ComponentFacade::getNamePath(const char* indexPath) { return ConvertPath(WalkIndexPath, indexPath); }

}  // namespace StockParts
