#pragma once
// Following a name path or an index path down the catalogue: groups at the
// first part, components at the second; further parts are ignored.

#include <string>
#include <string_view>

#include "msxml/msxml.h"

namespace StockParts {

struct PathWalk {
    MSXML2::IXMLDOMNodePtr element;  // where the path led: the root, a group or a component
    std::string converted;  // the other kind of path for the parts matched so far
    int typeId = 0;  // the component's "typeID" number; 0 above components
    bool atComponent = false;
};

// Matches each part against the attribute `key` of the children and collects
// `collected` of each match into walk.converted. Throws CatalogueError when the
// catalogue is damaged or a part matches nothing; walk then keeps what the
// parts before gave.
void WalkPath(const MSXML2::IXMLDOMDocumentPtr& document, std::string_view path, std::string_view key,
              std::string_view collected, PathWalk& walk);

// Name path -> index path, and back.
inline void WalkNamePath(const MSXML2::IXMLDOMDocumentPtr& document, std::string_view path, PathWalk& walk) {
    WalkPath(document, path, "name", "Index", walk);
}
inline void WalkIndexPath(const MSXML2::IXMLDOMDocumentPtr& document, std::string_view path, PathWalk& walk) {
    WalkPath(document, path, "Index", "name", walk);
}

}  // namespace StockParts
