/*
 * Creates tables in a SQLite database from descriptions built in memory, and finds existing tables
 * by name. A table gathers its columns without touching the database; appending it to a catalogue
 * turns each column into SQL text and runs a single CREATE TABLE. A column's AutoIncrement
 * property can be reached only once its table has a parent catalogue, so that must be set first.
 * Failures are thrown as exceptions.
 */
#include "ado/adox.h"

#include <sqlite3.h>
#include <strings.h>

#include "native_access.h"
#include "sqlite_statement.h"

namespace ADOX {
namespace {

std::string Identifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char ch : name) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

// The column's definition in CREATE TABLE. Declared types are the Access names
// the field types are read back from.
std::string Definition(const Column& column) {
    const std::string name = Identifier(column.GetName());
    // Used only for adInteger, since SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY.
    // A table can have one primary key, so two such columns make the CREATE TABLE fail.
    const bool counter = column.IsAutoIncrement();
    switch (column.GetType()) {
        case ADODB::adInteger: return name + (counter ? " INTEGER PRIMARY KEY AUTOINCREMENT" : " INTEGER");
        case ADODB::adSmallInt: return name + " SMALLINT";
        case ADODB::adSingle: return name + " REAL";
        case ADODB::adDouble: return name + " DOUBLE";
        case ADODB::adDate: return name + " DATETIME";
        case ADODB::adBoolean: return name + " YESNO";
        case ADODB::adVarWChar:
            // SQLite does not enforce the length in VARCHAR(n), so the CHECK does. A size of zero
            // or less means 255; a size of 20 on Name gives "Name" VARCHAR(20)
            // CHECK(length("Name") <= 20).
            if (column.GetDefinedSize() <= 0) return name + " VARCHAR(255) CHECK(length(" + name + ") <= 255)";
            return name + " VARCHAR(" + std::to_string(column.GetDefinedSize()) + ") CHECK(length(" + name +
                   ") <= " + std::to_string(column.GetDefinedSize()) + ")";
        case ADODB::adLongVarWChar: return name + " MEMO";
    }
    throw _com_error(E_INVALIDARG, "column \"" + column.GetName() + "\" has a data type tables here cannot hold");
}

}  // namespace

Property& Column::Properties(const char* name) {
    // The property name must match exactly, case included, unlike the names of columns and tables
    // here.
    if (!hasCatalog_ || std::string(name ? name : "") != "AutoIncrement")
        throw _com_error(ADODB::adErrItemNotFound,
                         std::string("the column has no property \"") + (name ? name : "") + "\"");
    return autoIncrement_;
}

void Table::PutParentCatalog(const _CatalogPtr& catalog) {
    hasCatalog_ = static_cast<bool>(catalog);
    // Covers the columns there are now, and AppendColumn passes the flag to later ones, so the two
    // calls may come in either order. A null catalogue takes the property away again.
    for (Column& column : columns_) column.hasCatalog_ = hasCatalog_;
}

void Table::AppendColumn(const char* name, DataTypeEnum type, long definedSize) {
    const std::string text = name ? name : "";
    if (text.empty()) throw _com_error(E_INVALIDARG, "a column needs a name");
    // SQLite ignores ASCII case in column names, so "ID" after "id" is refused here and not only
    // when the table is created.
    for (const Column& column : columns_)
        if (strcasecmp(column.GetName().c_str(), text.c_str()) == 0)
            throw _com_error(E_INVALIDARG, "the table has a column \"" + text + "\" already");
    columns_.emplace_back(text, type, definedSize);
    columns_.back().hasCatalog_ = hasCatalog_;
}

Column& Table::ColumnItem(const char* name) {
    for (Column& column : columns_)
        if (strcasecmp(column.GetName().c_str(), name ? name : "") == 0) return column;
    throw _com_error(ADODB::adErrItemNotFound, std::string("the table has no column \"") + (name ? name : "") + "\"");
}

CADODatabase& Catalog::Database() {
    if (!connection_ || connection_->GetState() != ADODB::adStateOpen)
        throw _com_error(ADODB::adErrInvalidConnection, "the catalogue has no open connection");
    return connection_->Database();
}

_TablePtr Catalog::TablesItem(const char* name) {
    CADODatabase& database = Database();
    std::vector<CString> names;
    if (!database.GetTableNames(names)) throw _com_error(E_FAIL, database.GetLastErrorString().str());
    for (const CString& known : names) {
        if (known.CompareNoCase(CString(name ? name : "")) != 0) continue;
        _TablePtr table;
        if (FAILED(table.CreateInstance())) throw _com_error(CO_E_NOTINITIALIZED, "COM is not initialised");
        // The table gets its name as the database spells it, not as the caller did; its columns
        // are not filled in here.
        table->PutName(known.GetString());
        return table;
    }
    throw _com_error(ADODB::adErrItemNotFound, std::string("the database has no table \"") + (name ? name : "") + "\"");
}

void Catalog::TablesAppend(const _TablePtr& table) {
    CADODatabase& database = Database();
    if (table->GetName().empty()) throw _com_error(E_INVALIDARG, "a table needs a name");
    if (table->Columns().empty()) throw _com_error(E_INVALIDARG, "a table needs a column");
    std::string columns;
    // A column type that Definition refuses throws here, before any SQL has run.
    for (const Column& column : table->Columns()) columns += (columns.empty() ? "" : ", ") + Definition(column);
    sqlite3* db = pv::ado::NativeAccess::Handle(database);
    std::string error;
    pv::ado::Statement statement;
    if (!statement.PrepareSingle(db, "CREATE TABLE " + Identifier(table->GetName()) + " (" + columns + ")", error) ||
        !statement.RunToEnd(error))
        throw pv::ado::ProviderError(db, error);
}

}  // namespace ADOX
