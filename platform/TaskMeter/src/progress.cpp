#include <iostream>
#include <utility>

#include "TaskMeter/PvProInterface.h"

namespace pv::ui {

namespace {
class ConsoleProgressSink : public ProgressSink {
public:
    void Shown(const std::string& text) override { Print(text); }
    void Changed(const std::string& text) override { Print(text); }
    void Closed() override {}

private:
    static void Print(const std::string& text) { std::cout << text << std::endl; }
};

ProgressSink*& Installed() {
    static ProgressSink* sink = nullptr;
    return sink;
}
}  // namespace

ProgressSink& CurrentProgressSink() {
    static ConsoleProgressSink console;
    return Installed() ? *Installed() : console;
}

ProgressSink* SetProgressSink(ProgressSink* sink) { return std::exchange(Installed(), sink); }

}  // namespace pv::ui

PvProInterface::~PvProInterface() { CloseProgressDialog(); }

void PvProInterface::ShowProgressDialog(LPCTSTR text, CWnd* parent) {
    const char* shown = text ? text : "";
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
    if (!window_.IsWindow()) return;
    window_.DestroyWindow();
    pv::ui::CurrentProgressSink().Closed();
}

CString PvProInterface::GetShowInformation() const {
    CString text;
    window_.GetWindowText(text);
    return text;
}
