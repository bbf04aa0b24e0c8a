// The "@window" directives of a script: the "@dialog" actions on a modeless window
// (a bar, a modeless dialog) while a command waits for input or between commands.

#include <functional>
#include <iostream>

#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "window_record.h"

namespace pv::ui {

namespace {

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

CWnd* FindInTree(CWnd* window, const std::function<bool(CWnd&)>& wanted) {
    if (wanted(*window)) return window;
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (CWnd* found = FindInTree(child, wanted)) return found;
    return nullptr;
}

// An open dialog built on the template (a bar inside the main window too), else a window
// with the caption: a dialog, or any window inside the top-level ones, newest first.
std::optional<DialogDriver> FindWindowByReference(const std::string& reference) {
    std::function<bool(CWnd&)> wanted;
    if (IsNumber(reference)) {
        const UINT templateId = static_cast<UINT>(std::stoul(reference));
        if (std::optional<DialogDriver> dialog = DialogDriver::Find(templateId)) return dialog;
        wanted = [templateId](CWnd& window) {
            const auto* dialog = dynamic_cast<const CDialog*>(&window);
            return dialog != nullptr && dialog->GetTemplateId() == templateId;
        };
    } else {
        if (std::optional<DialogDriver> dialog = DialogDriver::FindByCaption(reference)) return dialog;
        wanted = [&reference](CWnd& window) {
            CString text;
            window.GetWindowText(text);
            return text.str() == reference;
        };
    }
    const auto windows = mfc::WindowSystem::Get().TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (CWnd* found = FindInTree(CWnd::FromHandle(*it), wanted)) return DialogDriver(*found);
    return std::nullopt;
}

}  // namespace

void ApplyWindowDirective(const std::string& arguments) {
    const std::vector<std::string> words = SplitDirective(arguments);
    if (words.size() < 2) throw DriverError("usage: @window <template id>|<caption> <action> ...");
    const std::string& reference = words[0];
    std::optional<DialogDriver> window = FindWindowByReference(reference);
    const bool dump = words.size() == 2 && (words[1] == "dump" || words[1] == "DUMP");
    if (!window || !window->IsOpen()) {
        if (!dump) throw DriverError("no window " + reference + " is open");
        std::cout << "No window " << reference << " is open." << std::endl;
        return;
    }
    if (dump) {
        CString caption;
        window->Window().GetWindowText(caption);
        std::cout << "Window \"" << caption.str() << "\": " << (window->Window().IsWindowVisible() ? "shown" : "hidden")
                  << "\n"
                  << window->Dump() << std::flush;
        return;
    }
    // The rest is the action with its words, quoted again where they hold blanks.
    std::string action;
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string word = words[i];
        if (word.find_first_of(" \t\"") != std::string::npos || word.empty()) {
            std::string quoted = "\"";
            for (char ch : word) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            word = quoted + "\"";
        }
        action += (action.empty() ? "" : " ") + word;
    }
    ApplyDirective(*window, action);
}

}  // namespace pv::ui
