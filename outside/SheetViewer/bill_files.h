#pragma once
// The five bills of the opened project as files, through the bills' report templates and
// fills, the same as the component manager writes them.

#include <string>

#include "GridReport/report.h"
#include "bill_sets.h"
#include "mfc/cstring.h"

namespace sheetviewer {

// Writes "<bill title>.xlsx" (or ".pdf") of each bill into the folder's set (the folder
// made when missing). `title` is the bills' "PrjName". False with the reason when a
// template cannot be used or a file cannot be written.
bool WriteBillFiles(BillSets& sets, const std::string& folder, gridreport::ExportKind kind, const CString& title,
                    std::string& error);

}  // namespace sheetviewer
