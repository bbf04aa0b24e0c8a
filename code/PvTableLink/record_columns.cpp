// Reading and writing the bound columns of the current row, and creating a table
// from its column definitions.

#include "PvTableLink/RecordSet.h"
#include "ado/adox.h"
#include "column_values.h"
#include "connection.h"

using pv::tablelink::ColumnBinding;
using pv::tablelink::ColumnKind;

namespace {

// The text a member is written as (numbers of Integer columns included, for lists).
CString MemberText(const ColumnBinding& column) {
    // The kind must agree with the pointer type held in member, or std::get throws. NumberText,
    // Integer and Identity all hold a LONG and share the default branch.
    switch (column.kind) {
        case ColumnKind::Text: return *std::get<CString*>(column.member);
        case ColumnKind::RealText: return pv::tablelink::RealText(*std::get<double*>(column.member));
        default: return pv::tablelink::NumberText(*std::get<LONG*>(column.member));
    }
}

}  // namespace

// Needs a current row in an open SELECT. Database errors are not caught here and pass to the
// caller.
void CPvRecordSet::ReadColumns(const std::vector<ColumnBinding>& columns) {
    ADODB::Recordset& rows = *m_pConnection->Rows();
    std::set<CString>& nullFields = m_pConnection->NullFields();
    // Emptied first, so the names describe this row alone and not the one read before.
    nullFields.clear();
    for (const ColumnBinding& column : columns) {
        const _variant_t value = rows.GetCollect(_variant_t(column.name));
        if (value.IsNull()) {
            // The member keeps its value, as callers expect; IsFieldNull tells.
            nullFields.insert(column.name);
            continue;
        }
        // Text columns that hold numbers are parsed leniently, so "12abc" gives 12; Integer and
        // Identity columns are converted by the variant itself.
        switch (column.kind) {
            case ColumnKind::Text: *std::get<CString*>(column.member) = value.ToText(); break;
            case ColumnKind::NumberText:
                *std::get<LONG*>(column.member) = pv::tablelink::LeadingInteger(value.ToText());
                break;
            case ColumnKind::Integer:
            case ColumnKind::Identity: *std::get<LONG*>(column.member) = value.ToLong(); break;
            case ColumnKind::RealText:
                *std::get<double*>(column.member) = pv::tablelink::LeadingReal(value.ToText());
                break;
        }
    }
}

// Puts the members into the current row's fields; CPvRecordSet::Update calls the record set's
// Update afterwards to store them.
void CPvRecordSet::WriteColumns(const std::vector<ColumnBinding>& columns) {
    ADODB::Recordset& rows = *m_pConnection->Rows();
    for (const ColumnBinding& column : columns) {
        if (column.kind == ColumnKind::Identity) continue;  // the database numbers its rows
        // Integer columns receive a 32-bit number, the remaining kinds a text: a RealText member
        // of 1234.5678 is written as "1234.5678".
        if (column.kind == ColumnKind::Integer)
            rows.PutCollect(_variant_t(column.name),
                            _variant_t(static_cast<std::int32_t>(*std::get<LONG*>(column.member))));
        else
            rows.PutCollect(_variant_t(column.name), _variant_t(MemberText(column)));
    }
}

// Also false before the first read and for a name that is not bound, so false alone does not prove
// that a value was read.
bool CPvRecordSet::IsFieldNull(const CString& column) const {
    return m_pConnection != nullptr && m_pConnection->NullFields().count(column) > 0;
}

// The two lists run in parallel: values[i] belongs to names[i]. The texts come from the members,
// so a field that was NULL shows whatever its member kept.
void CPvRecordSet::GetMemberTexts(CStringArray& names, CStringArray& values) {
    names.RemoveAll();
    values.RemoveAll();
    for (const ColumnBinding& column : Columns()) {
        names.Add(column.name);
        values.Add(MemberText(column));
    }
}

int CPvRecordSet::CreateTable(const std::vector<pv::tablelink::ColumnDefinition>& columns) {
    try {
        ADOX::_TablePtr table;
        ADOX::_CatalogPtr catalog;
        if (FAILED(table.CreateInstance()) || FAILED(catalog.CreateInstance())) return 0;
        catalog->PutActiveConnection(m_pConnection->AdoConnection());
        table->PutName(GetTableName().GetString());
        // Set before the columns are handled, because ADOX offers provider properties such as
        // AutoIncrement only on a table tied to a catalog.
        table->PutParentCatalog(catalog);
        for (const pv::tablelink::ColumnDefinition& column : columns) {
            // Width matters for text columns only: 50 gives a text of up to 50 characters, 0 or
            // less a long text without a set limit.
            if (column.kind == ColumnKind::Integer || column.kind == ColumnKind::Identity)
                table->AppendColumn(column.name, ADODB::adInteger, 0);
            else if (column.width > 0)
                table->AppendColumn(column.name, ADODB::adVarWChar, column.width);
            else
                table->AppendColumn(column.name, ADODB::adLongVarWChar, 0);
            if (column.kind == ColumnKind::Identity)
                table->ColumnItem(column.name).Properties("AutoIncrement").PutValue(_variant_t(true));
        }
        // The table enters the database only here, so an error in an earlier column leaves no
        // half-made table behind.
        catalog->TablesAppend(table);
        return 1;
    } catch (const _com_error&) {
        return 0;
    }
}
