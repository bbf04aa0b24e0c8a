#pragma once
// Calculation-item tables: for every component item at or below attribute paths
// of the project's attribute store, one row per bill item (清单) and per rate item
// (定额), read under the current bill and rate mode of ComPar. Outside modules ask
// CFaceTableMng for them by path text; the manager caches one table per text.

#include "ObjArrayPtr.h"
#include "PvTableLink_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"
#include "mfc/object.h"
#include "win32/types.h"

// A cursor over a sequence; the caller deletes it.
template <class Item>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool IsDone() const = 0;
    // Null when the cursor stands outside the sequence.
    virtual Item CurrentItem() const = 0;
    virtual void Prev() = 0;
    virtual void Last() = 0;
};

// One row: a bill row (flag 1) or a rate row (flag 0). On a bill row the rate
// fields are empty; on a rate row the bill fields name the bill item the rate
// belongs to, or are empty when rates are read straight from the item.
class PVTABLELINK_EXPORT CCalItemRecord : public CObject {
public:
    CCalItemRecord() = default;
    CCalItemRecord(const CCalItemRecord&) = default;
    CCalItemRecord& operator=(const CCalItemRecord&) = default;

    CString itemPath;
    CString formula;
    CString deNumber;
    CString deName;
    CString deUnit;
    LONG deUnitId = 0;
    CString qdCode;
    CString qdName;
    CString qdUnit;
    LONG qdUnitId = 0;
    LONG isQdRow = 0;
    LONG readAnnex = 0;
    LONG nodeIndex = 0;
};

class PVTABLELINK_EXPORT CCalItemTable {
public:
    CCalItemTable() = default;
    CCalItemTable(const CCalItemTable&) = delete;
    CCalItemTable& operator=(const CCalItemTable&) = delete;
    virtual ~CCalItemTable() = default;

    // Keeps the path; with clear, drops the rows first; then appends the rows of
    // every item at or below the path. A path the store lacks adds nothing.
    virtual bool Open(CString path, bool clear);
    // A new cursor over the rows, owned by the caller.
    virtual Iterator<CCalItemRecord*>* CreateIterator() const;

    void Clear() { rows_.RemoveAll(); }
    const CString& GetPath() const { return path_; }
    INT_PTR GetRowCount() const { return rows_.GetSize(); }

private:
    CString path_;
    ObjArrayPtr<CCalItemRecord> rows_;
};

// The process-wide cache of tables by path text. A path text may list several
// attribute paths separated by commas. The manager owns its tables; a table
// handed out stays valid until Clear or the library's unload, even when the same
// text is built again.
class PVTABLELINK_EXPORT CFaceTableMng {
public:
    CFaceTableMng() = delete;

    // The cached table of the text, or null. The second text is not used.
    static CCalItemTable* GetTableByPath(const CString& path, const CString& unused);
    // Builds the table of the text afresh and caches it; null for a text that
    // names no path.
    static CCalItemTable* AddTableByPath(const CString& path, const CString& unused);
    static CCalItemTable* AutoGetTable(const CString& path, const CString& unused);
    // Deletes every table the manager holds.
    static void Clear();
};

// Operations on the result rows of other trades that this suite does not keep:
// they change nothing and say so by answering false.
class PVTABLELINK_EXPORT CRecordFun {
public:
    CRecordFun() = delete;

    static void ClearAllResultData(int, int, int) {}
    static bool ClearOtherDataInResult(CStringArray&, int, int) { return false; }
    static bool ClearResultByIndex(CString, const CStringArray&, int, int) { return false; }
};
