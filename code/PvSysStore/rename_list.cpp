// The rename and rate-copy lists of component kinds.
#include "PvSysStore/ReName.h"

#include "kind_lookup.h"
#include "rename_classes.h"
#include "system_documents.h"

IMPLEMENT_XMLCLASS(CReNameRoot, CXMLComposite, "R_0", -1)
IMPLEMENT_XMLCLASS(CReNameItem, CXMLBase, "R_1", -1)

CReNameRoot::CReNameRoot() = default;
CReNameRoot::~CReNameRoot() = default;
CReNameItem::CReNameItem() = default;
CReNameItem::~CReNameItem() = default;

namespace {

// A kind path as one component of the document's name paths, and back.
CString ToItemName(CString kindPath) {
    kindPath.Replace('\\', '$');
    return kindPath;
}

CString ToKindPath(CString itemName) {
    itemName.Replace('$', '\\');
    return itemName;
}

// Splits a stored list at ",": "\," is a "," inside a name; empty names are dropped.
void AppendKindPaths(const CString& stored, CStringArray& paths) {
    CString entry;
    auto flush = [&]() {
        if (!entry.IsEmpty()) paths.Add(ToKindPath(entry));
        entry.Empty();
    };
    for (int i = 0; i < stored.GetLength(); ++i) {
        const char c = stored[i];
        if (c != ',')
            entry += c;
        else if (i > 0 && stored[i - 1] == '\\')
            entry.SetAt(entry.GetLength() - 1, ',');
        else
            flush();
    }
    flush();
}

// Fills `paths` from the kind's list; false, leaving `paths` alone, when the kind
// has no entry, and (unless `listOptional`) when the entry has no such list.
bool ReadList(const CString& kind, const char* listName, bool listOptional, CStringArray& paths) {
    const CReNameItem* item = pv::sysstore::FindNodeOf<CReNameItem>(pv::sysstore::ReNameDocument(), ToItemName(kind));
    if (!item) return false;
    paths.RemoveAll();
    CString stored;
    const bool hasList = item->GetAttText(listName, stored);
    AppendKindPaths(stored, paths);
    return hasList || listOptional;
}

}  // namespace

bool CIReName::GetUpDetail(const CString& kind, CStringArray& paths) { return ReadList(kind, "ReNames", true, paths); }

bool CIReName::GetDECopyDetail(const CString& kind, CStringArray& paths) {
    return ReadList(kind, "DECOPY", false, paths);
}
