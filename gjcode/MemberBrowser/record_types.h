#pragma once
// The columns of the steel and bolt grids, read from the record-type file: one record
// per grid with an item per column, and process-wide code lists that tell which fixed
// meaning each column has.

#include <memory>
#include <vector>

#include "mfc/cstring.h"

namespace memberbrowser {

class CFieldItem {
public:
    virtual ~CFieldItem() = default;
    CString ID;
    CString Name;
    CString Type;  // "COMBO", "READONLY", or anything else for plain cells
    CString Relation;
    int Width = 0;
};

class CDataRecord {
public:
    void Clear() { items_.clear(); }
    void Append(const CFieldItem& item) { items_.push_back(item); }
    int GetCount() const { return static_cast<int>(items_.size()); }
    const CFieldItem& GetAt(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    CString m_strName;  // not read from the file

private:
    std::vector<CFieldItem> items_;
};

class CDataRecordMng {
public:
    // Reads the file: when it opens, both records are emptied; only a file of version
    // "1.0" fills them and replaces the code lists. Empty when it did; else why not,
    // naming the file (missing, not well formed, refused by the system folder's digest
    // list, another root or version): the grids cannot be shown without their columns.
    CString Load(const CString& path);
    // Null until the first file opened.
    const CDataRecord* SteelRecord() const { return steel_.get(); }
    const CDataRecord* BoltRecord() const { return bolt_.get(); }

private:
    std::unique_ptr<CDataRecord> steel_;
    std::unique_ptr<CDataRecord> bolt_;
};

// The code of grid column i, and the last column of a code (-1 when none).
int SteelCodeOfColumn(int column);
int SteelColumnOfCode(int code);
int BoltCodeOfColumn(int column);
int BoltColumnOfCode(int code);
const std::vector<int>& SteelCodeList();
const std::vector<int>& BoltCodeList();

// The code of an identifier in the fixed lists (unknown: the last code, remarks).
int SteelCodeOf(const CString& id);
int BoltCodeOf(const CString& id);

}  // namespace memberbrowser
