#pragma once
// The calculation log "计算日志.txt" in the project folder: what a run could not
// calculate, one line per failure under the header "构件名称,位置,构件类型,handle,出错信息".
// Code page 936, CRLF line ends, no byte-order mark; every record opens, appends and
// closes the file, so the file is whole up to the last record however the run ends.
// Every record also sets the missed-calculation flag of the process-wide exception record.
//
// Each line keeps its five columns: a field holding a comma, a double quote or a line
// break is put in double quotes, with its quotes doubled.

#include "QuantityRun_export.h"
#include "mfc/cstring.h"

class QUANTITYRUN_EXPORT CCalLog {
public:
    // The log of the open project (of the diagnostics folder when no project is open).
    CCalLog();
    virtual ~CCalLog() = default;

    const CString& Path() const { return m_strPath; }

    // Empties the log and writes the header; nothing when the file cannot be created.
    void WriteHeader();
    // Appends the line and its CRLF; false when the file can be neither opened nor created.
    bool WriteLine(const CString& line);

    // A failed object: display name, position, the attribute name's folder, handle, message.
    void LogObject(const CString& dispName, const CString& position, const CString& attName, const CString& handle,
                   const CString& message);
    void LogFailed(const CString& dispName, const CString& position, const CString& attName, const CString& handle);
    // An object that cannot be calculated at all: only its handle is known.
    void LogFailedHandle(const CString& handle);
    // A component kind whose calculation broke off.
    void LogFailedKind(const CString& kindPath);
    // The whole run broke off.
    void LogFailedRun();

private:
    CString m_strPath;
};

// Starts the log of a run afresh: the header only.
QUANTITYRUN_EXPORT void ResetCalLog();

// One field of a log line, quoted when it holds a comma, a quote or a line break.
QUANTITYRUN_EXPORT CString CalLogField(const CString& text);
