#pragma once
// The system attribute tree: the installation's catalogue of component kinds in
// "PvSteelSysAtt.xml" of the system folder, read once on first use and never
// written. Kinds are addressed by name paths ("钢结构\梁\主梁") or by index paths
// ("2\1\1"); both may start with the root's own name. A missing or unreadable file
// gives an empty tree, and every query answers as for a missing node.
//
// Nodes handed out stay owned by the tree.

#include <memory>
#include <vector>

#include "PvSysStore/ItemAtt.h"
#include "PvSysStore_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class CVarItemDesc;
class CVarDesc;

// Paths and listings of the tree.
class PVSYSSTORE_EXPORT CISysAtt {
public:
    CISysAtt() = delete;

    // Empties the array, then appends the node names of the direct children of the
    // node at the path. False when there is no such node.
    static bool GetSubNodeNames(const CString& path, CStringArray& names);

    // Empties the array, then appends four texts per composite node of the subtree
    // at the path, in pre-order (variable descriptors included): "0", the parent's
    // number + base (`parent` for the subtree's top), the node's number + base, the
    // node name. Numbers count the subtree's nodes in pre-order from 0.
    static bool GetComTreeDir(CStringArray& rows, const CString& path, int base, int parent);

    // Empties the array, then appends the name path of every composite node of the
    // subtree at the path that is no variable descriptor.
    static bool GetComTreePaths(CStringArray& paths, const CString& path);

    // Name path to index path and back. A path that leads to no node, or into the
    // variable descriptors of a kind, is cut back one component at a time until it
    // does not; empty when nothing is left.
    static CString getIndexPath(const CString& namePath);
    static CString getNamePath(const CString& indexPath);

    // Whether the tree was read whole from its file (false: the file is missing or
    // cannot be read, and the tree is empty).
    static bool IsRead();
};

// A calculation item of a kind. No query reads their content.
struct SysCalItemRecord {
    CString name;
};
using SysCalItemInfo = std::vector<std::unique_ptr<SysCalItemRecord>>;

// The defaults of one component kind: the node at the name path, when it is a kind
// (not a folder).
class PVSYSSTORE_EXPORT CISysDetail {
public:
    CISysDetail() = delete;

    static bool IsDetail(const CString& path);

    // Set the value to 0, then to "MainPipe" / "MainColor" of the kind (a main
    // colour of 0 reads as 7); false when there is no such kind.
    static bool GetMainPipe(const CString& path, int& mainPipe);
    static bool GetMainColor(const CString& path, int& mainColor);
    // "HaveSysH" / "AttType"; 0 when there is no such kind.
    static int GetSysHeiFlag(const CString& path);
    static int GetAttType(const CString& path);
    // "DefColor"; 7 when it is 0 or there is no such kind.
    static int GetDefColor(const CString& path);
    // "DefName"; empty when there is no such kind.
    static CString GetDefName(const CString& path);

    // The kind's first attribute description / section information; null when none.
    static CItemAttDesc* GetSysDescItem(const CString& path);
    static CItemAttSect* GetSysSectItem(const CString& path);
    // The kind's first variable item of that type ("plate", "bolt", ...), and the
    // variable of that name in it; null when none.
    static CVarItemDesc* GetSysVarItemDesc(const CString& path, const CString& type);
    static CVarDesc* GetSysVarDesc(const CString& path, const CString& type, const CString& name);

    // Empties the list; whether the kind exists.
    static bool GetAllSysCalItem(const CString& path, SysCalItemInfo& items);
};
