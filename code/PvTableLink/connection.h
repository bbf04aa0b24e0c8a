#pragma once
// The connection a record set owns: the ADO connection, the record set of its
// SELECT, whether that SELECT is open, which fields of the row last read held NULL,
// and whether this holder initialised COM on the thread (each holder initialises it
// once while a connection is open, and ends that on closing, so the thread's count
// always balances).

#include <set>

#include "ado/adodb.h"
#include "mfc/cstring.h"

namespace pv::tablelink {

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // 1 when the database opened; 0 on any error.
    int Open(const CString& connectionText);
    // 1 when the SELECT opened (the open flag is then set); 0 on any error.
    int OpenSelect(const CString& sql);
    void Close();

    bool IsSelectOpen() const { return selectOpen_; }
    bool HasConnection() const { return static_cast<bool>(connection_); }
    const _ConnectionPtr& AdoConnection() const { return connection_; }
    const _RecordsetPtr& Rows() const { return rows_; }
    // The names of the NULL fields of the row last read (none before a read).
    std::set<CString>& NullFields() { return nullFields_; }
    const std::set<CString>& NullFields() const { return nullFields_; }

private:
    _ConnectionPtr connection_;
    _RecordsetPtr rows_;
    std::set<CString> nullFields_;
    bool selectOpen_ = false;
    bool comInitialised_ = false;
};

}  // namespace pv::tablelink
