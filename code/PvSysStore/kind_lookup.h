#pragma once
// Finding nodes of a given class in the system documents.

#include <memory>

#include "XmlNodeStore/XmlNodeStore.h"
#include "sys_att_classes.h"

namespace pv::sysstore {

// The node when it is of class T (or derived from it); else null.
template <class T>
T* NodeAs(CXMLBase* node) {
    return pv::mfc::DynamicDowncast<T>(T::GetThisClass(), node);
}

// The node at the name path when it is of class T (or derived from it); else null.
template <class T>
T* FindNodeOf(const CTopXML& document, const CString& path) {
    return NodeAs<T>(document.GetNodeItem(path, true));
}

// The component kind at the name path of a document of folders and kinds.
inline CSysAttItem* FindKind(const CTopXML& document, const CString& path) {
    return FindNodeOf<CSysAttItem>(document, path);
}

// Calls visit(child) for every child of the node, in order, until it returns false.
template <class Visit>
void ForEachChild(CXMLBase& node, Visit visit) {
    auto giveBack = [&node](CXMLIterator* iterator) { node.DeleteIterator(iterator); };
    const std::unique_ptr<CXMLIterator, decltype(giveBack)> children(node.CreateIterator(), giveBack);
    if (!children) return;
    for (children->First(); !children->IsDone(); children->Next())
        if (!visit(*children->CurrentItem())) return;
}

// The first child of the node that is of class T and passes the test; else null.
template <class T, class Test>
T* FindChildOf(CXMLBase& node, Test test) {
    T* found = nullptr;
    ForEachChild(node, [&](CXMLBase& child) {
        T* candidate = NodeAs<T>(&child);
        if (candidate && test(*candidate)) found = candidate;
        return found == nullptr;
    });
    return found;
}

template <class T>
T* FindChildOf(CXMLBase& node) {
    return FindChildOf<T>(node, [](const T&) { return true; });
}

}  // namespace pv::sysstore
