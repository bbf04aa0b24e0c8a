/*
 * Collects the registers and frames of a caught exception and turns them into a text report.
 * SetExceptionInfo fills the call stack; LogCallStack renders it, writes it out and empties it. A
 * report file with raw blocks can be loaded through the same path, its rendered text going back to
 * that file.
 */
#include "PVHeapWatch/exception_info.h"

#include <exception>

#include "mfc/app.h"
#include "mfc/file_dialog.h"

// Constructed during static initialisation, so StackFileName is already called before main.
CExceptionInfo globalExceptionInfo;

CExceptionInfo::CExceptionInfo() : reportFileName_(pv::heapwatch::StackFileName()) {}

void CExceptionInfo::SetExceptionInfo(const ExceptionRecord& record, const ExceptionContext& context,
                                      std::uint32_t code) {
    record_ = record;
    context_ = context;
    code_ = code;
    // A file that cannot be written has told the user already (WriteStrToFile).
    try {
        callStack_.PushStack(context.eip, context.ebp, context.esp);
        walker_.GetEipStack(callStack_, StackWalker::kExceptionFrames, context.frames);
    } catch (const std::exception&) {
        AfxMessageBox("设置异常信息出错！");
    }
}

void CExceptionInfo::LogExceptionInfo(std::string text) { callStack_.WriteStrToFile(text); }

void CExceptionInfo::SetExceptionContext(const ExceptionContext& context) {
    context_ = context;
    callStack_.PushStack(context.eip, context.ebp, context.esp);
}

void CExceptionInfo::LogCallStack(const char* fileName) {
    // A file that cannot be written has told the user already (WriteToFile).
    try {
        walker_.GetSortedModuleList(callStack_);
        walker_.OutputCallstack(callStack_, StackWalker::kExceptionFrames);
        callStack_.WriteToFile(fileName);
    } catch (const std::exception&) {
        AfxMessageBox("输出异常堆栈信息出错！");
    }
    // Stands after the try block so that the stacks are dropped even when output threw a standard
    // exception; otherwise the next report would repeat them.
    callStack_.Release();
}

void CExceptionInfo::OutErrorReportFile() {
    CFileDialog dialog(TRUE, nullptr, nullptr, 0, "PvLog Files (*.yxl)|*.yxl||");
    dialog.m_ofn.lpstrTitle = "Select file";
    if (dialog.DoModal() != IDOK) return;
    OutErrorReportFile(std::string(dialog.GetPathName().GetString()));
}

void CExceptionInfo::OutErrorReportFile(const std::string& path) {
    // The raw blocks must be in memory before LogCallStack renders, since it works only on the
    // stacks held.
    callStack_.ReadREipToEipStack(path);
    reportFileName_ = path;
    LogCallStack(path.c_str());
    Reset();
}

void CExceptionInfo::Reset() { walker_.ReleaseAndReset(callStack_); }
