#pragma once
// CAttDataMng: the one manager of the project's attribute store. It owns the
// loaded tree (its root, held by value) and the document over it, opens and saves
// "PvAttribStore.xml" and finds items by name path.
//
// Everything it hands out stays owned by the tree: never delete it, and do not
// keep it across a reopening of the file.

#include "PvAttribStore/AttDataNodes.h"
#include "PvAttribStore/Records.h"
#include "PvAttribStore_export.h"

class CAttHisNode;
class CAttMarkNode;
class CAttQdItem;

class PVATTRIBSTORE_EXPORT CAttDataMng {
public:
    // The instance, created on first call.
    static CAttDataMng* instance();
    // Deletes the instance (the library does so when it unloads).
    static void DeleteInst();

    virtual ~CAttDataMng();
    CAttDataMng(const CAttDataMng&) = delete;
    CAttDataMng& operator=(const CAttDataMng&) = delete;

    // The document over the root, created on first call.
    CTopXML* GetTopXML();
    CAttDataRoot* GetBuild() { return &m_Root; }
    // The root's first child of that class, or null (until a file is opened).
    CAttDataNode* GetDataNode();
    CAttHisNode* GetHisNode();
    CAttMarkNode* GetMarkNode();

    // Loads the file into the tree; false when it cannot be read. Nothing is shown.
    bool Open(const CString& path);
    // Writes the tree back to the file it was opened from, clearing the file's
    // read-only attribute first. False without a message when nothing was opened;
    // a failed write shows "保存%s失败!" and gives false.
    bool Save();
    // Writes the tree to another file (the opened file stays the one Save writes).
    bool SaveAs(const CString& path);

    // The component item at the name path (relative to the data node), or null.
    CAttDataItem* GetDataItem(const CString& path);
    // The node of any class at the name path, or null.
    CXMLBase* GetAttItem(const CString& path);
    // The data node's name, a "\" and the path: the path from the root.
    CString GetFullPath(const CString& path);

    // The remembered bill item of that index under ComPar's bill library, or null
    // (info untouched); an empty index matches nothing. Found: its record is
    // copied into info's record part and info's bill library code is set to ComPar's.
    CAttQdItem* GetQdItemInfo(const CString& qdIndex, QdItemStruct& info);
    // The index text of the item's bill item of that number in that library;
    // empty when any of them is missing.
    CString GetQdIndexFromQdId(const CString& path, const CString& qdCode, int qdId);

private:
    CAttDataMng();

    CAttDataRoot m_Root;
    CTopXML* m_pTopXML = nullptr;

    static CAttDataMng* _instObj;
};
