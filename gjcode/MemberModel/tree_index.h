#pragma once
// Where the component tree finds a node without walking it, so each new component
// of a calculation costs the same whatever the tree holds: the graphic components
// that may answer to a handle, and a composite's children by name.

#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/cstring.h"

class CPicCom2;
class CPvStlbarBase;

namespace pic_handle_index {

// pic may answer to key from now on. Entries are hints: a component that stops
// answering stays listed until it is destroyed, and look-ups check each one.
void Note(const CString& key, CPicCom2* pic);
// pic is being destroyed.
void Forget(const CPicCom2* pic);
// a and b trade listings: each is listed from now on under the keys the other was.
void Exchange(CPicCom2* a, CPicCom2* b);
// The components noted under key, in the order they were noted.
std::vector<CPicCom2*> Candidates(const CString& key);

}  // namespace pic_handle_index

// The children of one composite by name, in child order. Built on first use, kept in
// step with appends and removals, and dropped on any other change of order.
class CChildNameIndex {
public:
    void Drop();
    void Appended(CPvStlbarBase* child);
    void Removed(const CPvStlbarBase* child);
    const std::vector<CPvStlbarBase*>& Named(const CString& name, const std::vector<CPvStlbarBase*>& children);

private:
    bool built_ = false;
    std::unordered_map<std::string, std::vector<CPvStlbarBase*>> byName_;
};
