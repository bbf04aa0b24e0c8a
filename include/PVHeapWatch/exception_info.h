#pragma once
// The process-wide exception record: a calculation guard stores each caught fault here,
// which writes the faulting stack to the stack file; the error report reads a stack file
// back, symbolises its stacks against the modules loaded now and appends them to it.

#include <cstdint>
#include <string>
#include <vector>

#include "PVHeapWatch/call_stack.h"
#include "PVHeapWatch/stack_walker.h"
#include "PVHeapWatch_export.h"

// Exception codes, the numbers the calculation log has always shown.
constexpr std::uint32_t kExceptionAccessViolation = 0xC0000005u;  // SIGSEGV
constexpr std::uint32_t kExceptionInPageError = 0xC0000006u;  // SIGBUS
constexpr std::uint32_t kExceptionIntDivideByZero = 0xC0000094u;  // SIGFPE, integer
constexpr std::uint32_t kExceptionFloatInvalid = 0xC0000090u;  // SIGFPE, other
constexpr std::uint32_t kExceptionFatalExit = 0x40000015u;  // SIGABRT
constexpr std::uint32_t kExceptionCpp = 0xE06D7363u;  // a C++ exception

// What was caught.
struct ExceptionRecord {
    std::uint32_t code = 0;
    int signal = 0;  // 0 for a C++ exception
    const void* faultAddress = nullptr;
    std::string description;  // the signal's name or the exception's what()
};

// Where it was caught: the registers of the faulting frame and the frames of its stack,
// innermost first, taken while they were still on the stack.
struct ExceptionContext {
    StackAddress eip = 0;
    StackAddress ebp = 0;
    StackAddress esp = 0;
    std::vector<StackAddress> frames;
};

class PVHEAPWATCH_EXPORT CExceptionInfo {
public:
    CExceptionInfo();
    CExceptionInfo(const CExceptionInfo&) = delete;
    CExceptionInfo& operator=(const CExceptionInfo&) = delete;

    // Stores all three and appends the raw block of the context's stack to the stack file.
    void SetExceptionInfo(const ExceptionRecord& record, const ExceptionContext& context, std::uint32_t code);
    // Appends text unchanged to the stack file.
    void LogExceptionInfo(std::string text);
    // Symbolises every held stack, appends the block to `fileName`, then drops the stacks.
    void LogCallStack(const char* fileName);
    // The error report on a file the user chooses; cancel does nothing.
    void OutErrorReportFile();
    // The error report on a given stack file: reads its raw blocks after the stacks held,
    // appends the symbolised block to it and starts afresh.
    void OutErrorReportFile(const std::string& path);

    void SetExceptionRecord(const ExceptionRecord& record) { record_ = record; }
    // Stores the context and pushes a head from it; nothing is walked or written.
    void SetExceptionContext(const ExceptionContext& context);
    void SetExceptionCode(std::uint32_t code) { code_ = code; }
    std::uint32_t _exception_code() const { return code_; }
    void SetMissCalFlag(bool missed) { missedCalculation_ = missed; }
    bool GetMissCalFlag() const { return missedCalculation_; }
    int GetCallStackNum() const { return callStack_.GetStackNum(); }
    void Reset();
    std::string GetFileName() const { return reportFileName_; }
    void SetFileName(const std::string& name) { reportFileName_ = name; }

private:
    ExceptionRecord record_;
    ExceptionContext context_;
    std::uint32_t code_ = 0;
    bool missedCalculation_ = false;
    std::string reportFileName_;
    CallStack callStack_;
    StackWalker walker_;
};

PVHEAPWATCH_EXPORT extern CExceptionInfo globalExceptionInfo;

namespace pv::heapwatch {

// The stack file exceptions are written to now: "stack.yxl" in the open project's folder,
// else "异常.yxl" in the diagnostics folder.
PVHEAPWATCH_EXPORT std::string StackFileName();
// Where diagnostics go when no project is open: the user folder, else the home folder,
// else the current folder.
PVHEAPWATCH_EXPORT std::string DiagnosticsFolder();
// Appends UTF-8 text to a file in code page 936; false when the file cannot be opened or
// written.
PVHEAPWATCH_EXPORT bool AppendGbkText(const std::string& path, const std::string& text);

}  // namespace pv::heapwatch
