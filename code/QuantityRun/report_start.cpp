#include "QuantityRun/ReportStart.h"

#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PvProjectStore/Project.h"
#include "ShareFacts/ComData.h"
#include "mfc/app.h"
#include "win32/message_box.h"
#include "win32/process.h"

namespace {

// The report program this module started; the id outlives a stop, the handle does not.
struct ReportProcess {
    HANDLE hProcess = nullptr;
    DWORD dwProcessId = 0;
};

ReportProcess report;

// The report program and its one argument, the open project's file. They go to the
// program as they are: no command line is pasted together and read apart again, so a
// quote, a blank or a "%" in a folder's name stays part of that name.
CString ReportProgram() { return CComData::GetComParSysDir() + "\\sys16\\SheetViewer.exe"; }

std::vector<std::string> ReportArguments() { return {CIProject::GetPrjPath().str()}; }

// The command line a failed start shows, written so that it reads back as the start made.
CString ReportCommandLine() {
    return CString(pv::process::JoinCommandLine(ReportProgram().view(), ReportArguments()).c_str());
}

bool StartReportProcess() {
    PROCESS_INFORMATION started{};
    if (!pv::process::Start(ReportProgram().view(), ReportArguments(), &started)) return false;
    // The handle of a report the user closed himself goes with the new start.
    if (report.hProcess) CloseHandle(report.hProcess);
    report.hProcess = started.hProcess;
    report.dwProcessId = started.dwProcessId;
    CComData::m_hSheetViewer = started.hProcess;
    return true;
}

}  // namespace

bool IsReportRunning() {
    if (!report.hProcess) return false;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool running = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !running; more = Process32Next(snapshot, &entry))
        running = entry.th32ProcessID == report.dwProcessId;
    CloseHandle(snapshot);
    return running;
}

void PrintReport() {
    if (IsReportRunning()) {
        MessageBoxA(nullptr, "报表已经打开!", "提示", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true)) {
        AfxMessageBox(CFaceUser::LoadFailureText("报表无法打开"), MB_OK);
        return;
    }
    // A file that cannot be written is not reported: the report shows the one on disk.
    CFaceUser::WriteResultFile();
    if (!StartReportProcess()) {
        AfxMessageBox(ReportCommandLine(), MB_OK);
        AfxMessageBox("调用失败!", MB_OK);
    }
}

void CloseReport() {
    if (!IsReportRunning()) return;
    MessageBoxA(nullptr, "报表处于打开状态，现在关闭", "Parvexsoft", MB_OK | MB_ICONINFORMATION);
    TerminateProcess(report.hProcess, 0);
    CloseHandle(report.hProcess);
    report.hProcess = nullptr;
    CComData::m_hSheetViewer = nullptr;
}

extern "C" void OpenReport() { PrintReport(); }
