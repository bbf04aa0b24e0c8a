#pragma once
// The typed child lists every descriptor offers: the children of one class (and
// its derived classes), in document order, as borrowed pointers.

#include "XmlNodeStore/XmlNodeStore.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

namespace pv::jointschema {

// Appends every child of `parent` that is a Desc, without emptying `out` first.
// False only when the parent gives no child iterator.
template <class Desc>
bool AppendChildrenOfKind(const CXMLBase& parent, AcArray<Desc*>& out) {
    // Walking does not change the tree; the store only offers a mutable iterator.
    CXMLBase& walked = const_cast<CXMLBase&>(parent);
    CXMLIterator* iterator = walked.CreateIterator();
    if (!iterator) return false;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        CXMLBase* child = iterator->CurrentItem();
        if (child && child->IsKindOf(Desc::GetThisClass())) out.append(static_cast<Desc*>(child));
    }
    walked.DeleteIterator(iterator);
    return true;
}

// The first child that is a Desc, or null.
template <class Desc>
Desc* FirstChildOfKind(const CXMLBase& parent) {
    AcArray<Desc*> children;
    AppendChildrenOfKind(parent, children);
    return children.isEmpty() ? nullptr : children.first();
}

// The first Desc child whose name equals `name` byte for byte, or null.
template <class Desc>
Desc* FindChildByName(const CXMLBase& parent, const CString& name) {
    AcArray<Desc*> children;
    AppendChildrenOfKind(parent, children);
    for (Desc* child : children)
        if (child->GetName() == name) return child;
    return nullptr;
}

}  // namespace pv::jointschema
