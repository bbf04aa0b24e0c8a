#include "PvTableLink/RecordSet.h"

#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "ado/ado_database.h"
#include "ado/adox.h"
#include "ado/connection_string.h"
#include "connection.h"
#include "mfc/app.h"
#include "template_copy.h"
#include "win32/paths.h"

namespace {

constexpr const char* kDatabaseName = "Result.MDB";

// Runs an operation on the open SELECT; 0 when none is open or the database fails.
template <class Operation>
int WithRows(pv::tablelink::Connection* connection, Operation operation) {
    if (!connection || !connection->IsSelectOpen()) return 0;
    try {
        return operation(*connection->Rows());
    } catch (const _com_error&) {
        return 0;
    }
}

}  // namespace

CPvRecordSet::CPvRecordSet() : m_pConnection(new pv::tablelink::Connection) {}

CPvRecordSet::~CPvRecordSet() { delete m_pConnection; }

CString CPvRecordSet::GetSelectText() {
    CString sql;
    sql.Format("SELECT * FROM %s", GetTableName());
    if (!m_strFilter.IsEmpty()) sql += " WHERE " + m_strFilter;
    if (!m_strSort.IsEmpty()) sql += " ORDER BY " + m_strSort;
    return sql;
}

int CPvRecordSet::Open() {
    if (!m_pConnection) return 0;
    m_pConnection->Close();
    // Without an open project there is no folder to hold the database.
    const CString projectFolder = CIProject::GetPrjDir();
    if (projectFolder.IsEmpty()) return 0;
    const CString path = projectFolder + "/" + kDatabaseName;
    // A project opened to be read only gets its database read only: no template copy,
    // no new table, a connection that changes nothing.
    const bool readOnly = CIProject::IsOpenToRead();
    // A failed copy (or no system folder to copy from) shows when the connection
    // cannot open the missing file.
    const CString systemFolder = CISysdata::GetPVSysDir();
    if (!systemFolder.IsEmpty() && !readOnly)
        pv::tablelink::CopyTemplateIfMissing(systemFolder + "/" + kDatabaseName, path);
    // A database file of no bytes lost its tables: opened, it would pass for a good
    // empty database, and a table made in it would hide the damage.
    if (pv::tablelink::IsEmptyFile(path)) {
        CString message;
        message.Format("结果数据库“%s”是空文件，已损坏，无法打开！", path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return 0;
    }
    // Nor is a file of other bytes a database: it would be taken for an empty one.
    if (pv::ado::IsForeignFile(pv::path::ToNative(path.str()))) {
        CString message;
        message.Format("结果数据库“%s”不是数据库文件，已损坏，无法打开！", path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return 0;
    }
    const std::string connection =
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + pv::ado::QuoteConnectionValue(path.str()) +
        (readOnly ? ";Mode=Read" : "");
    if (!m_pConnection->Open(connection.c_str())) return 0;
    if (!TableExists() && (readOnly || !Create_New())) return 0;
    return m_pConnection->OpenSelect(GetSelectText());
}

bool CPvRecordSet::TableExists() {
    try {
        ADOX::_CatalogPtr catalog;
        if (FAILED(catalog.CreateInstance())) return false;
        catalog->PutActiveConnection(m_pConnection->AdoConnection());
        catalog->TablesItem(GetTableName().GetString());
        return true;
    } catch (const _com_error&) {
        return false;
    }
}

int CPvRecordSet::Close() {
    if (!m_pConnection) return 0;
    m_pConnection->Close();
    return 1;
}

int CPvRecordSet::IsBOF() const {
    return WithRows(m_pConnection, [](ADODB::Recordset& rows) { return rows.GetBOF(); });
}

int CPvRecordSet::IsEOF() const {
    return WithRows(m_pConnection, [](ADODB::Recordset& rows) { return rows.GetEOF(); });
}

int CPvRecordSet::ExecuteSQL(const char* sql) {
    if (!m_pConnection || !m_pConnection->HasConnection()) return 0;
    try {
        _variant_t affected;
        _RecordsetPtr rows = m_pConnection->AdoConnection()->Execute(sql, &affected, ADODB::adCmdText);
        rows.Release();
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}

LONG CPvRecordSet::GetCount() {
    if (!m_pConnection || !m_pConnection->IsSelectOpen()) return 0;
    try {
        CString sql;
        sql.Format("SELECT COUNT(*) FROM %s", GetTableName());
        _variant_t affected;
        _RecordsetPtr rows = m_pConnection->AdoConnection()->Execute(sql.GetString(), &affected, ADODB::adCmdText);
        const _variant_t count = rows->GetCollect(_variant_t(std::int32_t{0}));
        rows->Close();
        return count.IsNull() ? 0 : count.ToLong();
    } catch (const _com_error& error) {
        AfxMessageBox(error.Description().c_str(), MB_OK);
        return 0;
    }
}

int CPvRecordSet::MoveNext() {
    return WithRows(m_pConnection, [this](ADODB::Recordset& rows) {
        rows.MoveNext();
        if (rows.GetEOF()) return 0;
        Read_Record();
        return 1;
    });
}

int CPvRecordSet::MovePrev() {
    return WithRows(m_pConnection, [this](ADODB::Recordset& rows) {
        rows.MovePrevious();
        if (rows.GetBOF()) return 0;
        Read_Record();
        return 1;
    });
}

int CPvRecordSet::MoveFirst() {
    return WithRows(m_pConnection, [this](ADODB::Recordset& rows) {
        rows.MoveFirst();
        Read_Record();
        return 1;
    });
}

int CPvRecordSet::MoveLast() {
    return WithRows(m_pConnection, [this](ADODB::Recordset& rows) {
        rows.MoveLast();
        Read_Record();
        return 1;
    });
}

int CPvRecordSet::AddNew() {
    return WithRows(m_pConnection, [](ADODB::Recordset& rows) {
        rows.AddNew();
        return 1;
    });
}

int CPvRecordSet::Delete() {
    return WithRows(m_pConnection, [](ADODB::Recordset& rows) {
        rows.Delete(ADODB::adAffectCurrent);
        return 1;
    });
}

int CPvRecordSet::Requery(LONG options) {
    return WithRows(m_pConnection, [options](ADODB::Recordset& rows) {
        rows.Requery(options);
        return 1;
    });
}

int CPvRecordSet::Update() {
    const int written = WithRows(m_pConnection, [this](ADODB::Recordset& rows) {
        Save_Record();
        rows.Update();
        return 1;
    });
    // A refused change stays refused: drop it, so the next move does not try it again.
    if (!written)
        WithRows(m_pConnection, [](ADODB::Recordset& rows) {
            rows.CancelUpdate();
            return 1;
        });
    return written;
}
