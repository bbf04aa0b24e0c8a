/*
 * Runs a piece of the calculation under pv::heapwatch::GuardedCall and turns an exception into a
 * false return plus log entries. RunGuarded does the part the wrappers share: it stores the
 * exception, then logs it under the step's name. GuardObject, GuardKind and GuardRun add a line to
 * the calculation log for an object, a kind or the whole run.
 */
#include "QuantityRun/CalGuard.h"

#include <cstdint>

#include "MemberModel/FaceUser.h"
#include "PVHeapWatch/exception_info.h"
#include "PVHeapWatch/guard.h"
#include "QuantityRun/CalLog.h"

bool RunGuarded(const CString& stepName, const std::function<void()>& body) {
    ExceptionRecord record;
    ExceptionContext context;
    if (pv::heapwatch::GuardedCall(body, record, context)) return true;
    // Comes before the text is built, since the code and the stack count in it are read back from
    // globalExceptionInfo.
    globalExceptionInfo.SetExceptionInfo(record, context, record.code);
    CString text;
    text.Format("%s计算时异常，堆栈如上：exceptcode %ld, stack%d", stepName,
                static_cast<long>(static_cast<std::int32_t>(globalExceptionInfo._exception_code())),
                globalExceptionInfo.GetCallStackNum() - 1);
    globalExceptionInfo.LogExceptionInfo(text.GetString());
    return false;
}

bool GuardObject(const CString& handleText, const CCalObjectInfo& info, const std::function<void()>& body) {
    if (RunGuarded(handleText, body)) return true;
    CCalLog().LogFailed(info.m_strDispName, info.m_strPosition, info.m_strAttName, info.m_strHandle);
    return false;
}

bool GuardKind(const CString& kindPath, const std::function<void()>& body) {
    if (RunGuarded(kindPath, body)) return true;
    CCalLog().LogFailedKind(kindPath);
    return false;
}

bool GuardRun(const std::function<void()>& body) {
    if (RunGuarded("整体", body)) return true;
    CCalLog().LogFailedRun();
    // The tree may be half changed: it goes, so the next reader loads the result file
    // again and nothing writes the half tree over it.
    CFaceUser::Clear();
    return false;
}
