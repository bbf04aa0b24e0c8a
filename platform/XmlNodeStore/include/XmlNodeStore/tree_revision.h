#pragma once
// The revision of an XML object tree: a number that changes whenever anything a node
// of the tree stores changes, so that a reader can keep what it worked out from the
// tree and know when to work it out again.
//
// Every write of what CXMLBase and CXMLComposite keep (node names and indexes, item
// names and values, attribute lists, parents and children, a document read) draws a
// new number for the tree the node is in (the tree of its topmost ancestor), and for
// the tree it leaves when it is detached. Numbers are drawn from one counter of the
// process and never given twice, so a number read from one tree is never the number
// of another tree, nor of the same tree after a change, nor of a tree made later at
// the same address. What a subclass keeps in members of its own is not covered.

class CXMLBase;

namespace pv::xmlstore {

// The revision of the tree that holds the node (a top node's tree is its own).
unsigned long long TreeRevision(const CXMLBase& node);

}  // namespace pv::xmlstore
