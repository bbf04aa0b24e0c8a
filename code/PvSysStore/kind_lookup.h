#pragma once
// Finding nodes of a given class in the system documents (children of a node:
// pv::xmlstore::FirstChildOf and ForEachChild).

#include "XmlNodeStore/XmlNodeStore.h"
#include "sys_att_classes.h"

namespace pv::sysstore {

// The node at the name path when it is of class T (or derived from it); else null.
template <class T>
T* FindNodeOf(const CTopXML& document, const CString& path) {
    return pv::xmlstore::NodeAs<T>(document.GetNodeItem(path, true));
}

// The component kind at the name path of a document of folders and kinds.
inline CSysAttItem* FindKind(const CTopXML& document, const CString& path) {
    return FindNodeOf<CSysAttItem>(document, path);
}

}  // namespace pv::sysstore
