#pragma once
// Adding nodes to the store's tree, on top of the XML store's child walks
// (pv::xmlstore::ForEachChild, FirstChildOf, NodeAs).

#include <memory>

#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::attribstore {

// Appends the node to the parent, which owns it from then on; null (and the node
// deleted) when the parent refuses it.
template <class T>
T* AdoptChild(CXMLBase& parent, std::unique_ptr<T> node) {
    if (!node || !parent.Add(node.get())) return nullptr;
    return node.release();
}

// Appends a clone of the node (with its children) to the parent; false when it
// cannot be cloned or added.
inline bool AppendClone(CXMLBase& source, CXMLBase& parent) {
    return AdoptChild(parent, std::unique_ptr<CXMLBase>(source.Clone())) != nullptr;
}

// The first child of class T, or a new one appended when there is none.
template <class T>
T* FirstChildOrNew(CXMLBase& node) {
    if (T* found = pv::xmlstore::FirstChildOf<T>(node)) return found;
    return AdoptChild(node, std::make_unique<T>());
}

}  // namespace pv::attribstore
