#pragma once
// Walking the children of a node and picking those of a class, with the
// iterator given back to the node in every case.
//
//   pv::xmlstore::ForEachChild(node, [&](CXMLBase& child) { ... });         // all
//   pv::xmlstore::ForEachChild(node, [&](CXMLBase& child) { return more; }); // until false
//   CItemAttDesc* desc = pv::xmlstore::FirstChildOf<CItemAttDesc>(item);

#include <memory>
#include <type_traits>

#include "XmlNodeStore/xml_base.h"
#include "XmlNodeStore/xml_iterator.h"

namespace pv::xmlstore {

// The node when it is of class T or derived from it; null otherwise (and for null).
template <class T>
T* NodeAs(CXMLBase* node) {
    return node && node->IsKindOf(T::GetThisClass()) ? static_cast<T*>(node) : nullptr;
}

template <class T>
const T* NodeAs(const CXMLBase* node) {
    return NodeAs<T>(const_cast<CXMLBase*>(node));
}

// Calls visit(child) for each child in document order. A visit that returns a
// bool ends the walk by returning false; one that returns nothing sees every
// child. False when the node has no children to walk (a leaf).
template <class Visit>
bool ForEachChild(CXMLBase& node, Visit&& visit) {
    auto giveBack = [&node](CXMLIterator* iterator) { node.DeleteIterator(iterator); };
    const std::unique_ptr<CXMLIterator, decltype(giveBack)> children(node.CreateIterator(), giveBack);
    if (!children) return false;
    for (children->First(); !children->IsDone(); children->Next()) {
        CXMLBase& child = *children->CurrentItem();
        if constexpr (std::is_void_v<std::invoke_result_t<Visit&, CXMLBase&>>) {
            visit(child);
        } else if (!visit(child)) {
            break;
        }
    }
    return true;
}

// The same for the children of class T (or derived from it); the others are skipped.
template <class T, class Visit>
bool ForEachChildOf(CXMLBase& node, Visit&& visit) {
    return ForEachChild(node, [&](CXMLBase& child) {
        T* typed = NodeAs<T>(&child);
        if constexpr (std::is_void_v<std::invoke_result_t<Visit&, T&>>) {
            if (typed) visit(*typed);
            return true;
        } else {
            return typed ? static_cast<bool>(visit(*typed)) : true;
        }
    });
}

// The first child of class T that passes the test; null when none.
template <class T, class Test>
T* FirstChildOf(CXMLBase& node, Test&& test) {
    T* found = nullptr;
    ForEachChildOf<T>(node, [&](T& child) {
        if (test(child)) found = &child;
        return found == nullptr;
    });
    return found;
}

// The first child of class T; null when none.
template <class T>
T* FirstChildOf(CXMLBase& node) {
    return FirstChildOf<T>(node, [](const T&) { return true; });
}

}  // namespace pv::xmlstore
