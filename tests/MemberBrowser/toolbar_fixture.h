#pragma once
// A frame window with the window's commands and a module folder, for the toolbars.

#include <string>

#include "command_table.h"
#include "main_frame.h"

namespace memberbrowser {

class FrameWithModuleFolder : public IFrameService {
public:
    // Without a window the toolbars have nowhere to go.
    explicit FrameWithModuleFolder(std::string folder, bool withWindow = true) : folder_(std::move(folder)) {
        RegisterWindowCommands(commands_);
        if (withWindow) window_.Create("Frame", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 1280, 1024), nullptr, 0);
    }
    CWnd* GetFrameWnd() override { return window_.IsWindow() ? &window_ : nullptr; }
    CString GetModuleDir() override { return folder_.c_str(); }
    CCmdMng* GetCmdMng() override { return &commands_; }
    CFrameWnd& Window() { return window_; }

private:
    std::string folder_;
    CCmdMng commands_;
    CFrameWnd window_;
};

}  // namespace memberbrowser
