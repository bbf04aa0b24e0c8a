#pragma once
// The id map of CIdLookupScope, for the tree's own look-ups.

class CComposite;
class CPvStlbarBase;

namespace id_lookup {

// True while a scope lives; then Find may answer.
bool Active();
// The node with the id as a breadth-first walk of root (into components) meets it
// first; nullptr when the map has none.
CPvStlbarBase* Find(CComposite& root, long id);
// The tree lost nodes: the map is built anew on the next look-up.
void Drop();

}  // namespace id_lookup
