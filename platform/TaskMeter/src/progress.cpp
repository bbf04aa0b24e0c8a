/*
 * Keeps one progress window and passes its text on to a sink, which prints lines, draws on the
 * console or shows nothing. Showing creates the window or reuses it; updates and closing act only
 * while it exists. Each step looks the sink up afresh, and an installed sink takes precedence over
 * the host's style.
 */
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <utility>

#include "TaskMeter/ConsoleProgress.h"
#include "TaskMeter/PvProInterface.h"
#include "mfc/window_system.h"

namespace pv::ui {

namespace {
// A line per text on the output.
class LineProgressSink : public ProgressSink {
public:
    void Shown(const std::string& text) override { Print(text); }
    void Changed(const std::string& text) override { Print(text); }
    void Closed() override {}

private:
    static void Print(const std::string& text) { std::cout << text << std::endl; }
};

// Shows nothing: progress switched off.
class NoProgressSink : public ProgressSink {
    void Shown(const std::string&) override {}
    void Changed(const std::string&) override {}
    void Closed() override {}
};

ProgressSink*& Installed() {
    static ProgressSink* sink = nullptr;
    return sink;
}

// The sink of the host's progress style.
ProgressSink& HostStyleSink() {
    // All three are built on the first call, whatever the style, and last until exit, so the
    // returned reference stays valid.
    static LineProgressSink lines;
    static NoProgressSink off;
    static ConsoleProgress console(stderr, isatty(STDERR_FILENO) != 0);
    switch (HostProgressStyle()) {
        case ProgressStyle::kConsole: return console;
        case ProgressStyle::kOff: return off;
        case ProgressStyle::kLines: break;
    }
    return lines;
}
}  // namespace

ProgressSink& CurrentProgressSink() { return Installed() ? *Installed() : HostStyleSink(); }

// Returns the previous sink, or null, so a caller can restore it; only the pointer is kept, so the
// sink must outlive its installation.
ProgressSink* SetProgressSink(ProgressSink* sink) { return std::exchange(Installed(), sink); }

}  // namespace pv::ui

PvProInterface::~PvProInterface() { CloseProgressDialog(); }

void PvProInterface::ShowProgressDialog(LPCTSTR text, CWnd* parent) {
    const char* shown = text ? text : "";
    // Showing twice without closing reuses the window, so a sink may get several Shown calls
    // before one Closed.
    if (!window_.IsWindow()) {
        window_.Create("ProgressDialog", shown, WS_POPUP | WS_VISIBLE, CRect(0, 0, 360, 80), parent, 0);
    } else {
        window_.SetWindowText(shown);
        window_.ShowWindow(SW_SHOW);
    }
    pv::ui::CurrentProgressSink().Shown(shown);
}

void PvProInterface::SetShowInformation(LPCTSTR text) {
    if (!window_.IsWindow()) return;
    window_.SetWindowText(text ? text : "");
    pv::ui::CurrentProgressSink().Changed(text ? text : "");
}

void PvProInterface::CloseProgressDialog() {
    // The destructor's call after an explicit close stops here, so Closed is not reported twice.
    if (!window_.IsWindow()) return;
    window_.DestroyWindow();
    pv::ui::CurrentProgressSink().Closed();
}

CString PvProInterface::GetShowInformation() const {
    CString text;
    window_.GetWindowText(text);
    return text;
}
