/*
 * Keeps one rate book for the whole process and runs the queries on it, with values bound as
 * parameters, not pasted into the SQL. Rows reach the callers through a visitor function.
 */
#include "rate_book.h"

#include "ado/ado_command.h"

namespace pv::quota {

RateBook& Book() {
    static RateBook book;
    return book;
}

bool RateBook::ForEachRow(const char* sql, const std::vector<CString>& values,
                          const std::function<bool(CADORecordset&)>& visit) {
    if (!IsOpen()) return false;
    CADOCommand command(&connection, sql);
    for (const CString& value : values) command.AddParameter(CADOParameter(value));
    CADORecordset rows;
    if (!rows.Open(command)) return false;
    for (; !rows.IsEOF(); rows.MoveNext())
        if (!visit(rows)) break;
    rows.Close();
    // A visitor that stops early still counts as a successful run.
    return true;
}

const Chapter* RateBook::ChapterOf(long number) const {
    // Refuses 0, the item data of rows that are no chapter.
    if (number < 1 || number > static_cast<long>(chapters.size())) return nullptr;
    return &chapters[static_cast<std::size_t>(number - 1)];
}

CString ContainsPattern(const CString& text) {
    std::string pattern = "%";
    for (const char ch : text.str()) {
        // For a statement with ESCAPE '\': "5%" becomes "%5\%%", which finds a literal percent
        // sign.
        if (ch == '%' || ch == '_' || ch == '\\') pattern += '\\';
        pattern += ch;
    }
    return CString(pattern + "%");
}

bool ListText(CADORecordset& rows, CString& text) {
    if (rows.IsFieldNull("denumber") || rows.IsFieldNull("fxname") || rows.IsFieldNull("danw")) return false;
    CString number, name, unit;
    rows.GetFieldValue("denumber", number);
    rows.GetFieldValue("fxname", name);
    rows.GetFieldValue("danw", unit);
    text = number + "    " + name + "    " + unit;
    return true;
}

}  // namespace pv::quota
