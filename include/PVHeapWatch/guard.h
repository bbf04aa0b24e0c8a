#pragma once
// The guard a calculation runs each object under: a C++ exception or a fatal signal
// (SIGSEGV, SIGFPE, SIGBUS, SIGABRT) raised inside the guarded call ends that call and is
// handed back, with the faulting stack, instead of ending the program.
//
// A signal is caught by jumping out of its handler (on an alternate signal stack) back into
// the guard. Whatever the guarded code was doing is abandoned mid-way: destructors of the
// frames jumped over do not run, and locks or half-made changes they held stay as they
// were. Only code written to be abandoned that way belongs inside the guard.

#include <functional>

#include "PVHeapWatch/exception_info.h"
#include "PVHeapWatch_export.h"

namespace pv::heapwatch {

// Runs `body`. True when it returned normally; false when it raised, with what was caught
// in `record` and the stack of the fault in `context`. Guards nest; a signal outside every
// guard keeps its previous handling.
PVHEAPWATCH_EXPORT bool GuardedCall(const std::function<void()>& body, ExceptionRecord& record,
                                    ExceptionContext& context);

}  // namespace pv::heapwatch
