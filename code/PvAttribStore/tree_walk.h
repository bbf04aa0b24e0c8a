#pragma once
// Walking the children of a store node and picking those of a class.

#include <utility>

#include "XmlNodeStore/XmlNodeStore.h"

namespace pv::attribstore {

// Whether the node is of class T or derived from it (null is not).
template <class T>
T* AsKind(CXMLBase* node) {
    return node && node->IsKindOf(T::GetThisClass()) ? static_cast<T*>(node) : nullptr;
}

// Calls visit(child) for each child in document order until it returns false.
// False when the node's children cannot be walked (a leaf).
template <class Visit>
bool ForEachChild(CXMLBase& node, Visit&& visit) {
    CXMLIterator* iterator = node.CreateIterator();
    if (!iterator) return false;
    for (iterator->First(); !iterator->IsDone(); iterator->Next())
        if (!visit(*iterator->CurrentItem())) break;
    node.DeleteIterator(iterator);
    return true;
}

// Calls visit(child) for each child of class T until it returns false.
template <class T, class Visit>
bool ForEachChildOf(CXMLBase& node, Visit&& visit) {
    return ForEachChild(node, [&](CXMLBase& child) {
        T* typed = AsKind<T>(&child);
        return typed ? visit(*typed) : true;
    });
}

// The first child of class T that satisfies the predicate; null when none.
template <class T, class Predicate>
T* FirstChildOf(CXMLBase& node, Predicate&& accept) {
    T* found = nullptr;
    ForEachChildOf<T>(node, [&](T& child) {
        if (!accept(child)) return true;
        found = &child;
        return false;
    });
    return found;
}

template <class T>
T* FirstChildOf(CXMLBase& node) {
    return FirstChildOf<T>(node, [](const T&) { return true; });
}

// The first child of class T, or a new one appended when there is none.
template <class T>
T* FirstChildOrNew(CXMLBase& node) {
    if (T* found = FirstChildOf<T>(node)) return found;
    T* created = new T;
    if (!node.Add(created)) {
        delete created;
        return nullptr;
    }
    return created;
}

}  // namespace pv::attribstore
