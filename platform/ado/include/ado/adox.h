#pragma once
// The ADO data-definition objects over SQLite: a catalogue of the connection's
// tables, and new tables built column by column. Column sizes are kept by the
// database: a text column of size n refuses a longer text (a CHECK on its
// length), so a value too wide fails where it is written, as it does in Access.
// An integer column marked "AutoIncrement" becomes the table's row id, numbered
// by the database and never reused.

#include <string>
#include <utility>
#include <vector>

#include "ado/adodb.h"

namespace ADOX {

using ADODB::DataTypeEnum;

class Catalog;
class Table;
class Column;
using _CatalogPtr = _com_ptr_t<Catalog>;
using _TablePtr = _com_ptr_t<Table>;

// A provider property of a column; only "AutoIncrement" exists here.
class Property {
public:
    _variant_t GetValue() const { return value_; }
    void PutValue(const _variant_t& value) { value_ = value; }

private:
    _variant_t value_ = false;
};

class Column {
public:
    Column(std::string name, DataTypeEnum type, long definedSize)
        : name_(std::move(name)), type_(type), size_(definedSize) {}
    const std::string& GetName() const { return name_; }
    DataTypeEnum GetType() const { return type_; }
    long GetDefinedSize() const { return size_; }
    bool IsAutoIncrement() const { return autoIncrement_.GetValue().ToBool(); }
    // The provider's properties, reachable once the column's table has its parent
    // catalogue; adErrItemNotFound for any name but "AutoIncrement".
    Property& Properties(const char* name);

private:
    friend class Table;
    std::string name_;
    DataTypeEnum type_;
    long size_;
    Property autoIncrement_;
    bool hasCatalog_ = false;
};

class Table {
public:
    void PutName(const char* name) { name_ = name ? name : ""; }
    const std::string& GetName() const { return name_; }
    void PutParentCatalog(const _CatalogPtr& catalog);

    // Columns.Append: the size counts characters of a text column; 0 for others.
    void AppendColumn(const char* name, DataTypeEnum type, long definedSize);
    // Columns.Item; adErrItemNotFound when the table has no such column.
    Column& ColumnItem(const char* name);
    const std::vector<Column>& Columns() const { return columns_; }

private:
    std::string name_;
    std::vector<Column> columns_;
    bool hasCatalog_ = false;
};

class Catalog {
public:
    void PutActiveConnection(const _ConnectionPtr& connection) { connection_ = connection; }

    // Tables.Item: the table of that name (letter case aside); adErrItemNotFound
    // when the database has none.
    _TablePtr TablesItem(const char* name);
    // Tables.Append: creates the table with its columns in order.
    void TablesAppend(const _TablePtr& table);

private:
    CADODatabase& Database();
    _ConnectionPtr connection_;
};

}  // namespace ADOX
