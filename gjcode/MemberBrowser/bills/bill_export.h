#pragma once
// A bill's files: named after the bill's title path in the user data folder, and the
// spreadsheet of a filled bill.

#include <string>

#include "bill_table.h"

namespace memberbrowser::bills {

// The title path as a file name: every character a file name cannot hold ("/", "\",
// ":", "*", "?", quotes, "<", ">", "|", control characters) becomes "-", so the file
// always lies in the folder ("A\B\C\" gives "A-B-C-"). An empty title gives "-".
CString ExportFileName(const CString& title);
// The native path of the export in the folder: the file name of the title path followed
// by the bill's name, and the extension (".xlsx"). Each bill of a node has a file of its
// own ("A\B\" and 钢材分类汇总表 give "A-B-钢材分类汇总表.xlsx"), so exporting one never
// replaces another's.
std::string ExportPath(const CString& folder, const CString& title, const CString& billName, const char* extension);

// Writes the bill as a spreadsheet: a title row (the "PrjName" parameter and the
// bill's name), the captions, then one row a record with numbers as numbers in the
// column's decimals. Written beside the path first and renamed over it, so a failure
// leaves no half file; false with the reason when the file could not be written.
bool WriteBillXlsx(const CBillTable& table, BillKind kind, const std::string& path, CString& error);

}  // namespace memberbrowser::bills
