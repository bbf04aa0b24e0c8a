#pragma once
// The ADO objects, over the same SQLite layer as the wrapper classes: the
// connection and the record set. Every failure raises _com_error with ADO's or the
// provider's code and a description; nothing else is thrown.
//
// A record set opened on one table's columns (SELECT of columns, with any WHERE
// and ORDER BY) keeps the row ids of its rows and reads the current row from the
// table at each move, as a dynamic cursor does; its rows can be added, changed
// and deleted. Any other query gives a read-only record set of the rows it gave.
// A command text, a filter or a sort runs as exactly one statement; values
// always reach the database as bound parameters.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ado/ado_database.h"
#include "ado/com_ptr.h"
#include "ado/variant.h"

namespace ADODB {

enum CursorTypeEnum {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockTypeEnum { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4 };
enum CommandTypeEnum { adCmdText = 1, adCmdTable = 2 };
enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum AffectEnum { adAffectCurrent = 1 };
enum DataTypeEnum {
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adDate = 7,
    adBoolean = 11,
    adVarWChar = 202,
    adLongVarWChar = 203,
};

// ADO's own error codes.
constexpr HRESULT adErrNoCurrentRecord = static_cast<HRESULT>(0x800A0BCDu);
constexpr HRESULT adErrItemNotFound = static_cast<HRESULT>(0x800A0CC1u);
constexpr HRESULT adErrFeatureNotAvailable = static_cast<HRESULT>(0x800A0CB3u);
constexpr HRESULT adErrObjectClosed = static_cast<HRESULT>(0x800A0E78u);
constexpr HRESULT adErrObjectOpen = static_cast<HRESULT>(0x800A0E79u);
constexpr HRESULT adErrInvalidConnection = static_cast<HRESULT>(0x800A0E7Du);
// The provider's: a statement it cannot run, and a value a constraint refuses.
constexpr HRESULT DB_E_ERRORSINCOMMAND = static_cast<HRESULT>(0x80040E14u);
constexpr HRESULT DB_E_INTEGRITYVIOLATION = static_cast<HRESULT>(0x80040E2Fu);

// VARIANT_BOOL: true is -1.
using VARIANT_BOOL = short;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

class Connection;
class Recordset;
using _ConnectionPtr = _com_ptr_t<Connection>;
using _RecordsetPtr = _com_ptr_t<Recordset>;

class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database the connection text's "Data Source" names (an existing
    // file). The database writes ahead to a log and syncs at its checkpoints:
    // each row an outside module writes is its own commit. With "Mode=Read" the
    // connection only reads: the file keeps its journal and every change is refused.
    void Open(const char* connectionString, const char* user, const char* password, long options);
    // Runs one statement. A statement that gives rows returns them as a read-only
    // record set; any other returns a closed one. recordsAffected, when given,
    // receives the rows changed (-1 for a query).
    _RecordsetPtr Execute(const char* commandText, _variant_t* recordsAffected, long options);
    long GetState() const { return database_.IsOpen() ? adStateOpen : adStateClosed; }
    void Close();

    // The wrapper connection underneath, for the catalogue and the record sets.
    CADODatabase& Database() { return database_; }

private:
    CADODatabase database_;
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // options: adCmdText runs the source as one query; adCmdTable reads the table
    // of that name.
    void Open(const char* source, const _ConnectionPtr& activeConnection, CursorTypeEnum cursorType,
              LockTypeEnum lockType, long options);
    long GetState() const;
    // Drops the rows and any change not yet written by Update.
    void Close();

    VARIANT_BOOL GetBOF() const;
    VARIANT_BOOL GetEOF() const;
    // A move first writes a pending change (as Update does). MoveNext past the end
    // and MovePrevious before the start raise adErrNoCurrentRecord.
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // A new row, written by Update; until then it is the current row.
    void AddNew();
    // Writes the pending change: the new row (whose ID the database chose is then
    // readable) or the changed fields of the current row, which is read again when
    // a field is next asked for. Nothing pending: no effect.
    void Update();
    // Forgets the pending change.
    void CancelUpdate();
    void Delete(AffectEnum affectRecords);
    // Runs the query again and stands on the first row; refused while a change is
    // pending. When the query no longer runs the record set is left closed.
    void Requery(long options);

    // The current row's field of that name (without regard to ASCII case) or position.
    _variant_t GetCollect(const _variant_t& index) const;
    // Sets a field of the current row (or of the new row); written by Update.
    void PutCollect(const _variant_t& index, _variant_t value);

    long GetFieldCount() const;

private:
    friend class Connection;
    struct Cursor;
    std::unique_ptr<Cursor> cursor_;
};

}  // namespace ADODB

using ADODB::_ConnectionPtr;
using ADODB::_RecordsetPtr;
