#pragma once
// Arrays handed out by the node operations: the numbered subtree of CreateIndexAry
// and the node lists of GetItemsByDir. Both hold borrowed pointers: the nodes stay
// owned by their tree.

#include "mfc/arrays.h"

class CXMLBase;

// One node of a numbered subtree.
struct XMLIndexItem {
    CXMLBase* m_pNode;  // the node
    int m_nIndex;  // its number: its position in pre-order, from 0
    int m_nParent;  // its parent's number; -1 for the top of the subtree
};

using CXMLIndexArray = CArray<XMLIndexItem, const XMLIndexItem&>;
using CXMLItemArray = CTypedPtrArray<CObArray, CXMLBase*>;
