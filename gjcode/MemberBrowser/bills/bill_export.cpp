/*
 * Builds the file name of a bill's export and writes a filled bill as a spreadsheet. SheetOf pairs
 * the bill's column layout with the table's records, and the sheet writer turns the result into
 * the file.
 */
#include "bill_export.h"

#include <algorithm>
#include <cstring>

#include "GridReport/sheet_writers.h"
#include "win32/paths.h"

namespace memberbrowser::bills {
namespace {

// Taken as unsigned, the bytes of Chinese text are 0x80 or more and pass; as signed values they
// would be negative and fall under the first test. That test also catches the zero byte, which
// strchr would find as the end of its list.
bool IsForbiddenInName(unsigned char c) { return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr; }

}  // namespace

CString ExportFileName(const CString& title) {
    std::string name = title.GetString();
    for (char& c : name)
        if (IsForbiddenInName(static_cast<unsigned char>(c))) c = '-';
    return name.empty() ? CString("-") : CString(name.c_str());
}

std::string ExportPath(const CString& folder, const CString& title, const CString& billName, const char* extension) {
    return pv::path::Join(pv::path::ToNative(folder.GetString()),
                          std::string(ExportFileName(title + billName).GetString()) + extension);
}

namespace {

gridreport::ReportSheet SheetOf(const CBillTable& table, BillKind kind) {
    const BillLayout& layout = LayoutOf(kind);
    gridreport::ReportSheet sheet;
    sheet.layout.title = layout.title;
    sheet.layout.parameters = {"PrjName"};
    sheet.parameterValues = {table.Parameter("PrjName").GetString()};
    // Negative decimals mark a text column: -1 gives false and 0, while 2 gives true and 2.
    for (const BillColumn& column : layout.columns)
        sheet.layout.fields.push_back(
            {column.field, column.caption, column.width, column.decimals >= 0, std::max(column.decimals, 0)});
    for (const auto& record : table.Records()) {
        auto& row = sheet.rows.emplace_back(layout.columns.size());
        for (std::size_t col = 0; col < layout.columns.size(); ++col) {
            const auto cell = record.find(layout.columns[col].field);
            // The row already has a cell for each column, so a field the record lacks stays a
            // default cell and the later ones keep their places.
            if (cell == record.end()) continue;
            row[col] = {cell->second.text.GetString(), cell->second.number, cell->second.isNumber};
        }
    }
    return sheet;
}

}  // namespace

bool WriteBillXlsx(const CBillTable& table, BillKind kind, const std::string& path, CString& error) {
    std::string reason;
    if (gridreport::WriteXlsx(SheetOf(table, kind), path, reason)) return true;
    error = reason.c_str();
    return false;
}

}  // namespace memberbrowser::bills
