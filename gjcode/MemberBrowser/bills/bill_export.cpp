#include "bill_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "win32/paths.h"

namespace memberbrowser::bills {
namespace {

bool IsForbiddenInName(unsigned char c) { return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr; }

const char* NumberFormatOf(int decimals) {
    switch (decimals) {
        case 0: return "0";
        case 1: return "0.0";
        case 2: return "0.00";
        default: return "0.000";
    }
}

}  // namespace

CString ExportFileName(const CString& title) {
    std::string name = title.GetString();
    for (char& c : name)
        if (IsForbiddenInName(static_cast<unsigned char>(c))) c = '-';
    return name.empty() ? CString("-") : CString(name.c_str());
}

std::string ExportPath(const CString& folder, const CString& title, const char* extension) {
    return pv::path::Join(pv::path::ToNative(folder.GetString()),
                          std::string(ExportFileName(title).GetString()) + extension);
}

bool WriteBillXlsx(const CBillTable& table, BillKind kind, const std::string& path, CString& error) {
    const BillLayout& layout = LayoutOf(kind);
    const std::string partPath = path + ".part";
    lxw_workbook* workbook = workbook_new(partPath.c_str());
    if (!workbook) {
        error.Format("cannot create %s", partPath.c_str());
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* numberFormats[4];
    for (int decimals = 0; decimals < 4; ++decimals) {
        numberFormats[decimals] = workbook_add_format(workbook);
        format_set_num_format(numberFormats[decimals], NumberFormatOf(decimals));
    }

    worksheet_write_string(sheet, 0, 0, table.Parameter("PrjName").GetString(), bold);
    worksheet_write_string(sheet, 0, 1, layout.title, bold);
    for (lxw_col_t col = 0; col < layout.columns.size(); ++col) {
        const BillColumn& column = layout.columns[col];
        worksheet_set_column(sheet, col, col, column.width, nullptr);
        worksheet_write_string(sheet, 1, col, column.caption, bold);
    }
    lxw_row_t row = 2;
    for (const auto& record : table.Records()) {
        for (lxw_col_t col = 0; col < layout.columns.size(); ++col) {
            const BillColumn& column = layout.columns[col];
            const auto cell = record.find(column.field);
            if (cell == record.end()) continue;
            if (cell->second.isNumber)
                worksheet_write_number(sheet, row, col, cell->second.number,
                                       numberFormats[column.decimals < 0 ? 3 : std::min(column.decimals, 3)]);
            else
                worksheet_write_string(sheet, row, col, cell->second.text.GetString(), nullptr);
        }
        ++row;
    }
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        std::remove(partPath.c_str());
        error.Format("cannot write %s: %s", path.c_str(), lxw_strerror(closed));
        return false;
    }
    if (std::rename(partPath.c_str(), path.c_str()) != 0) {
        error.Format("cannot write %s: %s", path.c_str(), std::strerror(errno));
        std::remove(partPath.c_str());
        return false;
    }
    return true;
}

}  // namespace memberbrowser::bills
