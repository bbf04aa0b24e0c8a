/*
 * Flattens the tree below an element into rows of four texts by a recursive walk that numbers each
 * row before its children.
 */
#include "tree_listing.h"

#include "catalogue_dom.h"

namespace StockParts {
namespace {

class TreeListing {
public:
    explicit TreeListing(std::vector<std::string>& rows) : rows_(rows) {}

    void List(const MSXML2::IXMLDOMNodePtr& element, int parentRow) {
        // Taken before the recursion moves the counter on: for a root with groups A and B, where A
        // holds one component, B gets row 4 with parent 1.
        const int row = nextRow_++;
        rows_.insert(rows_.end(),
                     {std::string(), std::to_string(parentRow), std::to_string(row), AttributeText(element, "name")});
        for (const MSXML2::IXMLDOMNodePtr& child : ChildElements(element)) {
            if (AttributeText(child, "Index").empty()) break;
            List(child, row);
        }
    }

private:
    std::vector<std::string>& rows_;
    int nextRow_ = 1;
};

}  // namespace

void ListTree(const MSXML2::IXMLDOMNodePtr& start, std::vector<std::string>& rows) { TreeListing(rows).List(start, 0); }

}  // namespace StockParts
