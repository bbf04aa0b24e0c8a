#pragma once
// The process-wide rate book: its path, its connection, and the chapter list of
// the tree filled last. Every query binds its values.

#include <functional>
#include <string>
#include <vector>

#include "ado/ado_database.h"
#include "ado/ado_recordset.h"
#include "mfc/cstring.h"
#include "mfc/tree_ctrl.h"

namespace pv::quota {

struct Chapter {
    std::string code;
    std::string name;
    HTREEITEM item = nullptr;
    std::string sortKey;  // the name's code page 936 bytes, which the natural order compares
};

struct RateBook {
    CString path;
    CADODatabase connection;
    // Chapter number n is chapters[n - 1].
    std::vector<Chapter> chapters;

    bool IsOpen() const { return connection.IsOpen(); }
    // Runs the statement with its "?" values and calls the visitor on every row
    // until it answers false; false when there is no book or the statement fails.
    bool ForEachRow(const char* sql, const std::vector<CString>& values,
                    const std::function<bool(CADORecordset&)>& visit);
    const Chapter* ChapterOf(long number) const;
};

RateBook& Book();

// The text as a LIKE pattern matching it anywhere, "\" escaping.
CString ContainsPattern(const CString& text);
// "number    name    unit" of the current row; false when one of them is null.
bool ListText(CADORecordset& rows, CString& text);

}  // namespace pv::quota
