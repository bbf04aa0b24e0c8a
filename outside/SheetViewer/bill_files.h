#pragma once
// The five bills of the opened project as files, through the bills' report templates and
// fills, the same as the component manager writes them.

#include <string>

#include "GridReport/report.h"
#include "mfc/cstring.h"

namespace sheetviewer {

// Writes "<folder>/<bill title>.xlsx" (or ".pdf") for each bill, the folder made when
// missing, and prints each path. `title` is the bills' "PrjName". False with the reason
// when a template cannot be used or a file cannot be written.
bool WriteBillFiles(const std::string& folder, gridreport::ExportKind kind, const CString& title, std::string& error);

}  // namespace sheetviewer
