#pragma once
// The typed child lists every descriptor offers: the children of one class (and
// its derived classes), in document order, as borrowed pointers.

#include "XmlNodeStore/XmlNodeStore.h"
#include "XmlNodeStore/child_walk.h"
#include "acrx/ac_array.h"
#include "mfc/cstring.h"

namespace pv::jointschema {

// Walking does not change the tree; the store only offers a mutable iterator.
inline CXMLBase& Walked(const CXMLBase& parent) { return const_cast<CXMLBase&>(parent); }

// Appends every child of `parent` that is a Desc, without emptying `out` first.
// False only when the parent gives no child iterator.
template <class Desc>
bool AppendChildrenOfKind(const CXMLBase& parent, AcArray<Desc*>& out) {
    return xmlstore::ForEachChildOf<Desc>(Walked(parent), [&out](Desc& child) { out.append(&child); });
}

// The first child that is a Desc, or null.
template <class Desc>
Desc* FirstChildOfKind(const CXMLBase& parent) {
    return xmlstore::FirstChildOf<Desc>(Walked(parent));
}

// The first Desc child whose name equals `name` byte for byte, or null.
template <class Desc>
Desc* FindChildByName(const CXMLBase& parent, const CString& name) {
    return xmlstore::FirstChildOf<Desc>(Walked(parent), [&name](const Desc& child) { return child.GetName() == name; });
}

}  // namespace pv::jointschema
