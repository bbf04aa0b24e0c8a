#pragma once
// Record sets of the ADO wrapper classes. Opening runs the query and keeps its
// rows, so the record set can move freely and count them exactly while the
// database stays free for other statements; it is positioned on the first row.
// Field values are read as text (numbers in decimal); a null reads as "".
//
// No operation throws: a failure returns FALSE and leaves its reason for
// GetLastErrorString.

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "ado/ado_command.h"
#include "ado/ado_database.h"
#include "mfc/cstring.h"
#include "win32/types.h"

// Name and ADO data type of one field of a record set.
struct CADOFieldInfo {
    CString m_strName;
    short m_nType = 0;
};

class CADORecordset {
public:
    // ADO data type codes, as the field information gives them.
    enum DataType : short {
        typeEmpty = 0,
        typeSmallInt = 2,
        typeInteger = 3,
        typeSingle = 4,
        typeDouble = 5,
        typeCurrency = 6,
        typeDate = 7,
        typeBoolean = 11,
        typeUnsignedTinyInt = 17,
        typeBigInt = 20,
        typeLongVarBinary = 205,
        typeVarWChar = 202,
        typeLongVarWChar = 203,
    };

    CADORecordset() = default;
    // The connection that Open(sql) uses; it must outlive the record set.
    explicit CADORecordset(CADODatabase* activeConnection) : connection_(activeConnection) {}
    CADORecordset(const CADORecordset&) = delete;
    CADORecordset& operator=(const CADORecordset&) = delete;

    // How Open(connection, source, option) reads its source.
    enum OpenOption { openUnknown = 0, openQuery = 1, openTable = 2 };

    // Runs a query on the record set's connection. An open record set is closed first.
    BOOL Open(LPCTSTR sql);
    // On the given connection (kept for later opens): openTable reads the whole
    // table or view of that name (a name the database does not have fails); any
    // other option runs the text as a statement.
    BOOL Open(CADODatabase* connection, LPCTSTR source, int option);
    // Runs a command with its parameters on the command's connection.
    BOOL Open(const CADOCommand& command);
    BOOL IsOpen() const { return open_; }
    void Close();

    // Both are TRUE for an empty (or closed) record set.
    BOOL IsEOF() const { return position_ >= RowCount(); }
    BOOL IsBOF() const { return position_ < 0 || RowCount() == 0; }
    // Each returns FALSE when the record set is closed or already past its end.
    BOOL MoveFirst();
    BOOL MoveNext();
    BOOL MovePrevious();
    BOOL MoveLast();
    long GetRecordCount() const { return RowCount(); }

    int GetFieldCount() const { return static_cast<int>(fields_.size()); }
    BOOL GetFieldInfo(int index, CADOFieldInfo* info);
    // Field names are compared without regard to ASCII case, as the databases do.
    BOOL GetFieldValue(LPCTSTR fieldName, CString& value);
    BOOL GetFieldValue(int index, CString& value);
    BOOL IsFieldNull(LPCTSTR fieldName);
    BOOL IsFieldNull(int index);

    CString GetLastErrorString() const { return lastError_; }

    // Deletes the current row from the table its fields come from and drops it
    // from the record set (the next row becomes current). Fails when there is no
    // current row, or when the fields do not all come from one table.
    BOOL Delete();

private:
    using Row = std::vector<std::optional<std::string>>;

    long RowCount() const { return static_cast<long>(rows_.size()); }
    BOOL Fail(const CString& reason);
    BOOL Run(CADODatabase* connection, const CString& sql, const std::vector<CADOParameter>& parameters);
    // The current row's value of a field; null when the record set has no current
    // row or no such field (the reason is then recorded).
    const std::optional<std::string>* Field(int index);
    // -1 when the record set is closed or has no such field (the reason is recorded).
    int FieldIndex(LPCTSTR fieldName);

    CADODatabase* connection_ = nullptr;
    bool open_ = false;
    std::vector<CADOFieldInfo> fields_;
    // Table and column each field was read from (empty for a computed field).
    std::vector<std::pair<std::string, std::string>> origins_;
    std::vector<Row> rows_;
    long position_ = 0;
    CString lastError_;
};
