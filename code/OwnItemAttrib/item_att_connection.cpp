#include "item_att_connection.h"

#include "ado/ado_command.h"
#include "ado/connection_string.h"

namespace {

std::unique_ptr<ItemAttConnection>& Slot() {
    static std::unique_ptr<ItemAttConnection> connection;
    return connection;
}

// The path goes in quoted, so that no ";" or quote in it can end the value early
// or add settings of its own.
CString ConnectionText(const CString& path) {
    return CString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
           CString(pv::ado::QuoteConnectionValue(path.view()));
}

// The code is bound, never pasted into the text. The database compares texts
// without regard to letter case, so the query does too.
constexpr const char* kItemAttQuery = "SELECT * FROM [ItemAtt] WHERE [ItemAtt].[QDNum] = ? COLLATE NOCASE";

}  // namespace

ItemAttConnection& ItemAttConnection::Instance() {
    std::unique_ptr<ItemAttConnection>& connection = Slot();
    if (!connection) connection = std::make_unique<ItemAttConnection>();
    return *connection;
}

void ItemAttConnection::Release() { Slot().reset(); }

void ItemAttConnection::Open(const CString& path) {
    connection_ = std::make_unique<CADODatabase>();
    if (!connection_->Open(ConnectionText(path), "", "")) return;
    // Queries run as commands on the connection of the moment, so the record set is
    // tied to none: one kept from an earlier connection must not point at it.
    recordset_ = std::make_unique<CADORecordset>();
}

void ItemAttConnection::Query(const CString& code, CStringArray& texts) {
    if (!recordset_) return;
    texts.RemoveAll();
    CADOCommand query(connection_.get(), kItemAttQuery);
    query.AddParameter(CADOParameter(code));
    if (!recordset_->Open(query)) return;
    for (; !recordset_->IsEOF(); recordset_->MoveNext()) {
        CString attribute;
        if (!recordset_->GetFieldValue("QDAtt", attribute)) break;
        texts.Add(attribute);
        CString name;
        if (!recordset_->GetFieldValue("NAME", name)) break;
        texts.Add(name);
    }
    recordset_->Close();
}
