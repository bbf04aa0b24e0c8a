/*
 * Appends failures to a comma-separated text file in the project folder, or in the diagnostics
 * folder when the project folder is empty. ResetCalLog empties the file and writes the column
 * names; the Log methods then append one line each and raise the missed flag in
 * globalExceptionInfo. Lines are converted from UTF-8 to GBK, and the file is closed after each
 * write, so a CCalLog can be made on the spot for a single line.
 */
#include "QuantityRun/CalLog.h"

#include <cstdio>
#include <string>

#include "PVHeapWatch/exception_info.h"
#include "ShareFacts/ComData.h"
#include "win32/codepage.h"
#include "win32/paths.h"

namespace {

constexpr const char* kLogName = "计算日志.txt";
constexpr const char* kFailed = "计算失败";

bool AppendBytes(const CString& path, const std::string& bytes, const char* mode) {
    std::FILE* file = std::fopen(pv::path::ToNative(path.GetString()).c_str(), mode);
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

// The attribute name without its last component; the whole name when it has no folder.
CString ParentPath(const CString& attName) {
    // "A\B\C" gives "A\B"; a slash in first place counts as no folder, so "\C" comes back whole.
    const int slash = attName.ReverseFind('\\');
    return slash > 0 ? attName.Left(slash) : attName;
}

void MarkMissed() { globalExceptionInfo.SetMissCalFlag(true); }

}  // namespace

CString CalLogField(const CString& text) {
    const std::string field = text.GetString();
    if (field.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : field) {
        // An inner quote is doubled, so a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return CString(quoted.c_str());
}

CCalLog::CCalLog() {
    const CString folder = CComData::GetComParPrjDir();
    const std::string base = folder.IsEmpty() ? pv::heapwatch::DiagnosticsFolder() : std::string(folder.GetString());
    m_strPath = pv::path::Join(base, kLogName).c_str();
}

void CCalLog::WriteHeader() {
    // Mode "wb" empties the file. Writing no bytes counts as success, because fwrite returns 0 and
    // that equals the size asked for.
    if (!AppendBytes(m_strPath, "", "wb")) return;
    WriteLine("构件名称,位置,构件类型,handle,出错信息");
}

bool CCalLog::WriteLine(const CString& line) {
    return AppendBytes(m_strPath, pv::codepage::Utf8ToGbk(std::string(line.GetString()) + "\r\n"), "ab");
}

void CCalLog::LogObject(const CString& dispName, const CString& position, const CString& attName, const CString& handle,
                        const CString& message) {
    MarkMissed();
    CString line;
    line.Format("%s,%s,%s,%s,%s", CalLogField(dispName), CalLogField(position), CalLogField(ParentPath(attName)),
                CalLogField(handle), CalLogField(message));
    WriteLine(line);
}

void CCalLog::LogFailed(const CString& dispName, const CString& position, const CString& attName,
                        const CString& handle) {
    LogObject(dispName, position, attName, handle, kFailed);
}

void CCalLog::LogFailedHandle(const CString& handle) {
    MarkMissed();
    CString line;
    // Three commas put the handle in the fourth column, as in the header.
    line.Format(",,,%s, %s", CalLogField(handle), kFailed);
    WriteLine(line);
}

void CCalLog::LogFailedKind(const CString& kindPath) {
    MarkMissed();
    CString line;
    line.Format(" , ,%s, ,%s", CalLogField(kindPath), kFailed);
    WriteLine(line);
}

void CCalLog::LogFailedRun() {
    MarkMissed();
    WriteLine("整体计算失败");
}

void ResetCalLog() { CCalLog().WriteHeader(); }
