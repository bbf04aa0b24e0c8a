#pragma once
// The call-stack walker: lists the process's modules, writes the raw frames of a stack as
// module-relative records, symbolises addresses into frame lines, and walks the running
// thread.

#include <string>
#include <vector>

#include "PVHeapWatch/call_stack.h"
#include "PVHeapWatch_export.h"

class PVHEAPWATCH_EXPORT StackWalker {
public:
    // Most frames a raw block or a report keeps per stack.
    static constexpr int kExceptionFrames = 13;

    // Lists the modules of the process into the call stack's module list; nonzero when at
    // least one was listed.
    int GetSortedModuleList(CallStack& stack);
    // Stores `frames` (innermost first, at most `maxFrames`) as the address list of the last
    // head and appends its raw block to the stack file; 0 when there is no head or the
    // block could not be written.
    int GetEipStack(CallStack& stack, int maxFrames, const std::vector<StackAddress>& frames);
    // Symbolises every stack that has both a head and an address list into text lines.
    int OutputCallstack(CallStack& stack, int maxFrames);
    // Walks the calling thread and appends one frame line per frame, innermost first.
    void ShowCallstack(CallStack& stack, int maxFrames);
    // Forgets the module list, so the next walk lists the modules afresh.
    void ReleaseAndReset(CallStack& stack);

    // The frame line of an address: file and line when known. `returnAddress` says the
    // address follows a call, so the call's own line is looked up.
    static std::string FrameLine(StackAddress address, bool returnAddress);
    // Sends text to the debugger output: standard error when PV_DEBUG_OUTPUT is set.
    static void OnOutput(const std::string& text);
};
