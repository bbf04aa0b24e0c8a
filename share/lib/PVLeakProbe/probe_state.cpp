/*
 * Holds the probe's single shared state, empties its table and writes the leak report. Writing
 * leaves the table as it is; callers that want a fresh start call ClearTable afterwards.
 */
#include <cstdio>
#include <ctime>

#include "PVHeapWatch/exception_info.h"
#include "mfc/app.h"
#include "probe_state.h"
#include "win32/module.h"
#include "win32/paths.h"

namespace pv::leakprobe {

// Built on first use, so it is ready however early a caller asks.
ProbeState& State() {
    static ProbeState state;
    return state;
}

void ClearTable() {
    std::lock_guard lock(State().tableMutex);
    State().table.Clear();
}

std::string WriteLeakReport() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, sizeof program);
    std::string name(pv::path::FileName(program));
    if (name.empty()) name = "memA-leaks";
    const std::string path = State().reportNames.Next(pv::heapwatch::DiagnosticsFolder(), name);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    std::string xml;
    {
        // Held while the report text is built, because that walks pointers into the table;
        // released before the slower file work.
        std::lock_guard lock(State().tableMutex);
        xml = LeakReportXml(State().table, date, time);
    }

    std::FILE* file = std::fopen(pv::path::ToNative(path).c_str(), "w");
    const bool written = file && std::fwrite(xml.data(), 1, xml.size(), file) == xml.size();
    // fclose flushes buffered bytes, so a write error may show only here.
    if (file && std::fclose(file) != 0) return "";
    if (!written) {
        AfxMessageBox(("无法写入内存泄漏报告 " + path).c_str());
        return "";
    }
    return path;
}

}  // namespace pv::leakprobe
