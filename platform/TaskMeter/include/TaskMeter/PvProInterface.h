#pragma once
// The progress window of long runs: shown with a text, its text replaced as the run
// goes on, closed at the end or when the object goes. Every step goes to the progress
// sink: on the console, one line per text shown; a test records the steps.

#include <string>
#include <vector>

#include "mfc/wnd.h"

namespace pv::ui {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Shown(const std::string& text) = 0;
    virtual void Changed(const std::string& text) = 0;
    virtual void Closed() = 0;
};

// Records the steps as "show <text>", "text <text>" and "close".
class RecordingProgressSink : public ProgressSink {
public:
    void Shown(const std::string& text) override { steps.push_back("show " + text); }
    void Changed(const std::string& text) override { steps.push_back("text " + text); }
    void Closed() override { steps.push_back("close"); }
    std::vector<std::string> steps;
};

// The sink in use: the one the host's progress style names (pv::ui::HostProgressStyle)
// unless another is installed (null restores it).
ProgressSink& CurrentProgressSink();
ProgressSink* SetProgressSink(ProgressSink* sink);

}  // namespace pv::ui

class PvProInterface {
public:
    PvProInterface() = default;
    ~PvProInterface();
    PvProInterface(const PvProInterface&) = delete;
    PvProInterface& operator=(const PvProInterface&) = delete;

    // Shows the window (again) with the text; the parent, when given, owns it.
    void ShowProgressDialog(LPCTSTR text, CWnd* parent = nullptr);
    void SetShowInformation(LPCTSTR text);
    void CloseProgressDialog();

    bool IsShown() const { return window_.IsWindow() != FALSE; }
    CString GetShowInformation() const;

private:
    CWnd window_;
};
