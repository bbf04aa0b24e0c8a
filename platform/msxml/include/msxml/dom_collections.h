#pragma once
// The node lists and attribute maps that nodes hand out. Both are snapshots
// taken when they are asked for; the documents never change once loaded.

#include <string_view>
#include <vector>

#include "msxml/dom_types.h"

namespace MSXML2 {

class IXMLDOMNodeList {
public:
    explicit IXMLDOMNodeList(std::vector<IXMLDOMNodePtr> nodes) : nodes_(std::move(nodes)) {}

    long length() const { return static_cast<long>(nodes_.size()); }
    // Null for an index outside 0 .. length() - 1.
    IXMLDOMNodePtr item(long index) const;
    // Iteration: each call gives the next node, null after the last.
    IXMLDOMNodePtr nextNode();
    void reset() { next_ = 0; }

private:
    std::vector<IXMLDOMNodePtr> nodes_;
    long next_ = 0;
};

class IXMLDOMNamedNodeMap {
public:
    explicit IXMLDOMNamedNodeMap(std::vector<IXMLDOMNodePtr> attributes) : attributes_(std::move(attributes)) {}

    long length() const { return static_cast<long>(attributes_.size()); }
    IXMLDOMNodePtr item(long index) const;
    // The attribute of that name (compared exactly); null when there is none.
    IXMLDOMNodePtr getNamedItem(std::string_view name) const;

private:
    std::vector<IXMLDOMNodePtr> attributes_;
};

}  // namespace MSXML2
