#pragma once
// The guards a calculation run stands each object, each component kind and the whole run
// in. A fault inside (a C++ exception or a fatal signal) writes the faulting stack to the
// stack file, then "<step>计算时异常，堆栈如上：exceptcode <code>, stack<n>", then the
// step's line in the calculation log; the run goes on after the step.

#include <functional>

#include "QuantityRun/CalObjectInfo.h"
#include "QuantityRun_export.h"
#include "mfc/cstring.h"

// Runs body; false when it faulted, after the stack block and the stack-file text under
// `stepName`. The caller writes the log record.
QUANTITYRUN_EXPORT bool RunGuarded(const CString& stepName, const std::function<void()>& body);

// One object, named in the stack file by its handle text; a fault logs the object with
// the texts of `info`, read after the fault (what the calculator had filled in by then).
QUANTITYRUN_EXPORT bool GuardObject(const CString& handleText, const CCalObjectInfo& info,
                                    const std::function<void()>& body);
// One component kind of an all-kinds run.
QUANTITYRUN_EXPORT bool GuardKind(const CString& kindPath, const std::function<void()>& body);
// The whole run; a fault also drops the component tree held in memory.
QUANTITYRUN_EXPORT bool GuardRun(const std::function<void()>& body);
