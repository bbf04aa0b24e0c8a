#pragma once
// The two files a generated report becomes. Each is written beside its path first and
// renamed over it, so a failure leaves neither a half file nor a changed old one.

#include <string>

#include "GridReport/report_sheet.h"

namespace gridreport {

// A spreadsheet: a title row (the parameters' values, then the title), the captions,
// then one row a record; number fields hold numbers shown with their decimals, and
// columns take the template's widths.
bool WriteXlsx(const ReportSheet& sheet, const std::string& path, std::string& error);

// The printed pages: title, parameters, header and page number on every page, in a
// Chinese font that the file embeds, so its texts show and copy anywhere.
bool WritePdf(const ReportSheet& sheet, const std::string& path, std::string& error);

// Sends a written file to the named printer ("lp -d <printer> <file>").
bool SendToPrinter(const std::string& printer, const std::string& path, std::string& error);

}  // namespace gridreport
