/*
 * Converts between nodes and backslash-separated paths made of names or of indexes. BuildPath
 * climbs the parent links and writes the components from the top down. ResolvePath splits a path
 * and lets Descend search the children depth first, one component per level.
 */
#include "node_path.h"

#include <span>
#include <vector>

#include "XmlNodeStore/xml_composite.h"

namespace pv::xmlstore {
namespace {

CString Component(const CXMLBase& node, bool byName) { return byName ? node.GetNodeName() : node.GetNodeIndex(); }

// "A\B" gives "A" and "B", and "A\" gives "A" and "". The pieces are views into path, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> components;
    for (std::size_t start = 0;;) {
        const std::size_t separator = path.find(kPathSeparator, start);
        components.push_back(path.substr(start, separator - start));
        if (separator == std::string_view::npos) break;
        start = separator + 1;
    }
    return components;
}

// Backtracks: when the first child called "A" has no "B" below it, the search for "A\B" goes on
// with the next child called "A".
CXMLBase* Descend(CXMLBase& node, std::span<const std::string_view> components, bool byName) {
    if (components.empty()) return &node;
    if (!node.IsKindOf(RUNTIME_CLASS(CXMLComposite))) return nullptr;
    const auto& composite = static_cast<const CXMLComposite&>(node);
    for (int i = 0; i < composite.GetChildCount(); ++i) {
        CXMLBase* child = composite.GetChildAt(i);
        if (Component(*child, byName).view() != components.front()) continue;
        if (CXMLBase* found = Descend(*child, components.subspan(1), byName)) return found;
    }
    return nullptr;
}

}  // namespace

CString BuildPath(const CXMLBase& node, bool byName, const CString& below) {
    std::vector<const CXMLBase*> chain;
    for (const CXMLBase* n = &node; n; n = n->GetParent()) chain.push_back(n);

    CString path;
    // A flag rather than a test for an empty path: a nameless node below an unnamed root must
    // still be followed by a separator, so that Split finds its empty component again.
    bool first = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const CString component = Component(**it, byName);
        if (it == chain.rbegin() && component.IsEmpty()) continue;  // an unnamed root is left out
        if (!first) path += kPathSeparator;
        path += component;
        first = false;
    }
    if (!below.IsEmpty()) {
        if (!first) path += kPathSeparator;
        path += below;
    }
    return path;
}

CXMLBase* ResolvePath(CXMLBase& start, std::string_view path, bool byName) {
    if (path.empty()) return &start;
    const std::vector<std::string_view> components = Split(path);
    const CString own = Component(start, byName);
    // With start named "A", the path "A" gives start itself even if it has a child "A", while
    // "A\B" tries child "B" first and then "B" under child "A".
    if (!own.IsEmpty() && components.front() == own.view()) {
        if (CXMLBase* found = Descend(start, std::span(components).subspan(1), byName)) return found;
    }
    return Descend(start, components, byName);
}

}  // namespace pv::xmlstore
