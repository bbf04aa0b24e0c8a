/*
 * Walks at most two levels down from the catalogue root, matching one attribute at each level
 * while building the same path in terms of another. The caller's PathWalk is updated after each
 * match, so when a CatalogueError leaves the walk it still shows the last level reached.
 */
#include "path_walk.h"

#include <vector>

#include "catalogue_dom.h"

namespace StockParts {
namespace {

// The first two parts of a path split at every "\", empty parts included.
std::vector<std::string_view> FirstTwoParts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (parts.size() < 2) {
        const std::size_t separator = path.find('\\');
        // With no separator left, substr takes the whole rest. "A\B\C" gives "A" and "B"; "A\"
        // gives "A" and an empty part, which is still looked up.
        parts.push_back(path.substr(0, separator));
        if (separator == std::string_view::npos) break;
        path.remove_prefix(separator + 1);
    }
    return parts;
}

MSXML2::IXMLDOMNodePtr ChildWith(const MSXML2::IXMLDOMNodePtr& parent, std::string_view key, std::string_view value) {
    // The first match wins when siblings share a value.
    for (const MSXML2::IXMLDOMNodePtr& child : ChildElements(parent))
        if (AttributeText(child, key) == value) return child;
    throw CatalogueError(kComponentNotFound);
}

}  // namespace

void WalkPath(const MSXML2::IXMLDOMDocumentPtr& document, std::string_view path, std::string_view key,
              std::string_view collected, PathWalk& walk) {
    walk = PathWalk{};
    walk.element = CatalogueRoot(document);
    if (path.empty()) return;

    const std::vector<std::string_view> parts = FirstTwoParts(path);
    const MSXML2::IXMLDOMNodePtr group = ChildWith(walk.element, key, parts[0]);
    walk.element = group;
    walk.converted = AttributeText(group, collected);
    if (parts.size() == 1) return;

    const MSXML2::IXMLDOMNodePtr component = ChildWith(group, key, parts[1]);
    walk.element = component;
    walk.converted += "\\" + AttributeText(component, collected);
    walk.typeId = TextToInt(AttributeText(component, "typeID"));
    walk.atComponent = true;
}

}  // namespace StockParts
