/*
 * Writes a report sheet to an xlsx workbook through libxlsxwriter. The workbook is built under a
 * part path and handed to CommitPartFile only after it closed without error. Row 0 holds the
 * parameter values followed by the title, row 1 the captions, and the data starts at row 2.
 */
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>

#include "GridReport/sheet_writers.h"
#include "part_file.h"

namespace gridreport {
namespace {

// Two decimals give "0.00", and zero or fewer give "0" without a point.
std::string NumberFormatOf(int decimals) { return decimals <= 0 ? "0" : "0." + std::string(decimals, '0'); }

}  // namespace

bool WriteXlsx(const ReportSheet& sheet, const std::string& path, std::string& error) {
    const std::string part = PartPathOf(path);
    lxw_workbook* workbook = workbook_new(part.c_str());
    if (!workbook) {
        error = "cannot create " + part;
        return false;
    }
    lxw_worksheet* page = workbook_add_worksheet(workbook, nullptr);
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    // One format per decimal count is shared by all cells; field.decimals indexes this array
    // directly and must stay within 0 to kMaxDecimals.
    lxw_format* numberFormats[kMaxDecimals + 1];
    for (int decimals = 0; decimals <= kMaxDecimals; ++decimals) {
        numberFormats[decimals] = workbook_add_format(workbook);
        format_set_num_format(numberFormats[decimals], NumberFormatOf(decimals).c_str());
    }

    const GrfTemplate& layout = sheet.layout;
    lxw_col_t titleColumn = 0;
    for (const std::string& value : sheet.parameterValues)
        worksheet_write_string(page, 0, titleColumn++, value.c_str(), bold);
    worksheet_write_string(page, 0, titleColumn, layout.title.c_str(), bold);
    for (lxw_col_t col = 0; col < layout.fields.size(); ++col) {
        worksheet_set_column(page, col, col, layout.fields[col].width, nullptr);
        worksheet_write_string(page, 1, col, layout.fields[col].caption.c_str(), bold);
    }
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const auto at = static_cast<lxw_row_t>(row + 2);
        for (lxw_col_t col = 0; col < layout.fields.size(); ++col) {
            // Cells are indexed unchecked, so each row needs at least as many cells as the layout
            // has fields.
            const ReportCell& cell = sheet.rows[row][col];
            const GrfField& field = layout.fields[col];
            // NaN and infinity have no numeric form in a workbook, so such cells fall back to
            // their text. Finite numbers keep full precision, and the format only rounds what is
            // shown.
            if (field.number && cell.hasNumber && std::isfinite(cell.number))
                worksheet_write_number(page, at, col, cell.number, numberFormats[field.decimals]);
            else if (!cell.text.empty())
                worksheet_write_string(page, at, col, cell.text.c_str(), nullptr);
        }
    }
    // Closing writes the file and frees the workbook even on failure, so none of its sheets or
    // formats may be used afterwards.
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        std::remove(part.c_str());
        error = "cannot write " + path + ": " + lxw_strerror(closed);
        return false;
    }
    return CommitPartFile(path, error);
}

}  // namespace gridreport
