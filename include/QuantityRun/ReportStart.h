#pragma once
// Starting and stopping the report program on the open project. The report program
// is a process of its own: "<system folder>\sys16\SheetViewer.exe" with the project
// file as its only argument, handed over as it is (no command line is read apart, so
// any character of a folder's name reaches the program). It reads the project's result
// file, which is rewritten from the loaded component tree before each start. A start
// that fails shows the command line the start stands for, then "调用失败!".
//
// The module remembers the process it started and counts the report as running while
// a process of that id is in the system's process list; the process handle is also
// left in CComData::m_hSheetViewer for the other modules.

#include "QuantityRun_export.h"

// Starts the report program unless it runs already ("报表已经打开!").
QUANTITYRUN_EXPORT void PrintReport();
// Stops the report program when it runs, after telling the user so; silent otherwise.
QUANTITYRUN_EXPORT void CloseReport();
QUANTITYRUN_EXPORT bool IsReportRunning();

// PrintReport under a plain name, for modules that bind it at run time.
extern "C" QUANTITYRUN_EXPORT void OpenReport();
