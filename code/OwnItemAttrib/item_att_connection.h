#pragma once
// The process's one connection to the bill-item attribute database, with the
// record set its queries run through.

#include <memory>

#include "ado/ado_database.h"
#include "ado/ado_recordset.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

class ItemAttConnection {
public:
    // The connection object, made on first use.
    static ItemAttConnection& Instance();
    // Closes the connection and frees the object; the next use starts afresh.
    static void Release();

    // Replaces the connection; the record set is replaced only when the new one opens.
    void Open(const CString& path);
    void Query(const CString& code, CStringArray& texts);

private:
    std::unique_ptr<CADODatabase> connection_;
    std::unique_ptr<CADORecordset> recordset_;
};
