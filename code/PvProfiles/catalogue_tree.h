#pragma once
// Internals shared by the catalogue's source files: the root node, the lists of
// slots and the reading and writing of node records.

#include <memory>
#include <vector>

#include "PvProfiles/SteelSecMgr.h"

class CArchive;

namespace pv::profiles {

using Node = PvSteelSecMgr::_secTypeNode;
using NodeList = std::vector<std::unique_ptr<Node>>;
using TypeList = std::vector<std::unique_ptr<PvSteelSecType>>;

// The catalogue's root, alive as long as the library.
Node& Root();
// Loads the project's file first when the catalogue is not loaded.
void EnsureLoaded();

// The file of the catalogue in a folder ("<folder>\SectionFile.sf").
CString CatalogueFile(const CString& folder);

// Reads node records into target and its subtree (the target's own record first).
void ReadNodes(CArchive& ar, Node& target);
// Writes the node records of the tree below root, root first.
void WriteNodes(CArchive& ar, const Node& root);
// Reads a whole catalogue file into node, named "ROOT" with id 127 first. False
// when the file cannot be opened or is empty (a missing file is created empty).
bool ReadCatalogueFile(const CString& path, Node& node);

// Reads and writes the type records, which only the catalogue may do.
class TypeRecord {
public:
    static bool Load(PvSteelSecType& type, CArchive& ar) { return type.Load(ar); }
    static bool Save(const PvSteelSecType& type, CArchive& ar) { return type.Save(ar); }
};

// The part of a size name before its first digit or "(": the prefix that the lookup by
// name matches with its type's.
CString SizeNamePrefix(const CString& sizeName);
// The text without white space around it; "" for none.
CString Trimmed(const char* text);

// Forgets the former names of the types an id names (a type, a node's, or every type for
// null or the root), as they leave the catalogue.
void ForgetRenames(const PvSecTypeID* id);

// A whole catalogue was just built from good files: it may be saved again.
void MarkCatalogueReplaced();

// Gives a type (and its sizes) the id of the slot it now occupies.
void AssignTypeId(PvSteelSecType& type, const PvSecTypeID& id);

// The lowest empty slot of a list, appended when there is none.
template <typename Entry>
std::size_t FirstFreeSlot(std::vector<std::unique_ptr<Entry>>& slots) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot]) return slot;
    }
    slots.emplace_back();
    return slots.size() - 1;
}

}  // namespace pv::profiles
