#pragma once
// What the node classes tell the tree revisions (see XmlNodeStore/tree_revision.h).

#include "XmlNodeStore/tree_revision.h"

namespace pv::xmlstore {

// Draws a new revision for the tree that holds the node; call it after the change (and,
// for a node about to leave its tree, before it leaves).
void NoteTreeChange(const CXMLBase& node);
// Forgets the revision a node kept as the top of a tree; called as it is deleted and
// as it joins a tree.
void ForgetTree(const CXMLBase& node);

}  // namespace pv::xmlstore
