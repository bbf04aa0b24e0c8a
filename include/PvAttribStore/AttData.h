#pragma once
// Static facades over the project's attribute store: folders and items
// (CIAttData) and the store's file (CIAttDataFile). Paths are name paths relative
// to the data node ("钢结构\梁\主梁"). Nothing is shown except the save message.

#include "PvAttribStore_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class PVATTRIBSTORE_EXPORT CIAttData {
public:
    CIAttData() = delete;

    // The detail colour of a folder: its "ColorIndex" when above 0, else the
    // kind's system default when above 0, else 7 (also for a missing node or an
    // item).
    static int GetDetailColorIndex(const CString& path);
    // Sets a folder's "ColorIndex"; false when the path names no folder.
    static bool SetDetailColorIndex(const CString& path, int colorIndex);

    // Empties the array, then the node names of the node's children in document
    // order; sorted in natural order when one of them is a component item.
    static bool GetSubNodeNames(const CString& path, CStringArray& names);
    // Empties the array; an item path gives itself, a folder path the paths of all
    // items below it. False for a missing node or one of another class.
    static bool GetAllItem(const CString& path, CStringArray& paths);

    static bool Delete(const CString& path);
    static bool IsExistNode(const CString& path);

    // Appends a user-defined copy of the kind's system variable item of that type
    // ("plate", "boltgroup", "bolt", "linkbar") to the item.
    static bool AddJDItemDefByUser(const CString& type, const CString& itemPath);

    // A node name no child of the folder has, made from the name (the kind's
    // default name, or "新构件", when empty); empty when the folder is missing.
    static CString GetUniqueName(const CString& folderPath, const CString& name);
    // Creates a component item in the folder with a unique name and index and the
    // kind's system attribute description and section record; returns its name,
    // empty (nothing created) when the folder is missing or the name holds "\".
    static CString AddNewItem(const CString& folderPath, const CString& name);
    // Copies the node at the source path under the destination, named after the
    // name made unique there; returns that name, empty on failure.
    static CString Copy(const CString& sourcePath, const CString& destPath, const CString& name);
    // Renames the node to a unique form of the new name among its siblings;
    // returns that name, empty when the node could not be renamed.
    static CString ReSetName(const CString& path, const CString& newName);
    // Empties the array, then one shortened path (the two components below the
    // speciality) per composite node of the subtree that lies that deep.
    static bool GetComTreePaths(CStringArray& paths, const CString& path);
};

class PVATTRIBSTORE_EXPORT CIAttDataFile {
public:
    CIAttDataFile() = delete;

    static bool Open(const CString& path);
    static bool Save();
    static bool SaveAs(const CString& path);
};
