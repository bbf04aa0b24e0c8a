/*
 * Runs one @frame directive from a script against the newest scriptable window. The text is split
 * into words, the first names the action, and the matching ScriptableFrame method does the work,
 * with any output going to standard output. Actions not known here are passed to the frame's own
 * ScriptEdit, which rejects them unless overridden. Bad usage and failures reach the caller as
 * DriverError.
 */
#include "mfc/frame_script.h"

#include <iostream>
#include <stdexcept>
#include <vector>

#include "mfc/dialog_driver.h"
#include "mfc/wnd.h"
#include "window_record.h"
#include "win32/ascii_fold.h"

namespace pv::ui {

namespace {

// The newest top-level window that is a scriptable frame.
std::pair<CWnd*, ScriptableFrame*> NewestFrame() {
    const auto windows = mfc::WindowSystem::Get().TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        CWnd* window = CWnd::FromHandle(*it);
        // The cast goes from the window to a separate interface, so dialogs and other windows
        // without it give null and the search continues with the next older one.
        if (auto* frame = dynamic_cast<ScriptableFrame*>(window)) return {window, frame};
    }
    return {nullptr, nullptr};
}

}  // namespace

std::string ScriptableFrame::ScriptEdit(const std::vector<std::string>& words) {
    // Reads the first word unchecked, so the list must not be empty; ApplyFrameDirective makes
    // sure of that.
    throw DriverError("unknown @frame action \"" + words.front() + "\"");
}

void ApplyFrameDirective(const std::string& arguments) {
    const std::vector<std::string> words = SplitDirective(arguments);
    if (words.empty()) throw DriverError("usage: @frame <action> ...");
    // Only the action ignores case; the arguments are passed on as written.
    const std::string action = pv::win32::LowerAscii(words[0]);
    const auto [window, frame] = NewestFrame();
    if (frame == nullptr) {
        // A dump without a frame is a valid answer, so scripts can check that nothing is open; any
        // other action needs a frame.
        if (action != "dump") throw DriverError("no frame is open");
        std::cout << "No frame is open." << std::endl;
        return;
    }
    // Called only in the branches that take exactly one argument, so the word count is checked
    // there and the usage text names the action at hand.
    auto argument = [&words, &action]() -> const std::string& {
        if (words.size() != 2) throw DriverError("usage: @frame " + action + " <argument>");
        return words[1];
    };
    try {
        if (action == "select" || action == "ctrl" || action == "shift") {
            const int keys = action == "ctrl"    ? ScriptableFrame::kCtrl
                             : action == "shift" ? ScriptableFrame::kShift
                                                 : ScriptableFrame::kNoKeys;
            frame->ScriptSelect(argument(), keys);
        } else if (action == "dblclick") {
            frame->ScriptDoubleClick(argument());
        } else if (action == "expand" || action == "collapse") {
            frame->ScriptExpand(argument(), action == "expand");
        } else if (action == "command") {
            // An empty reply prints nothing, not even a blank line.
            if (const std::string said = frame->ScriptCommand(argument()); !said.empty())
                std::cout << said << std::endl;
        } else if (action == "state") {
            std::cout << frame->ScriptCommandState(argument()) << std::endl;
        } else if (action == "menu" && words.size() == 3) {
            std::cout << frame->ScriptContextMenu(words[1], words[2]) << std::endl;
        } else if (action == "dump" && words.size() == 1) {
            CString title;
            window->GetWindowText(title);
            std::cout << "Frame \"" << title.str() << "\": " << (window->IsWindowVisible() ? "shown" : "hidden") << "\n"
                      << frame->ScriptDumpTree() << std::flush;
        } else if (action == "grid") {
            std::cout << frame->ScriptDumpGrid(argument()) << std::flush;
        } else if (action == "toolbars" && words.size() == 1) {
            std::cout << frame->ScriptDumpToolbars() << std::flush;
        } else if (action == "close" && words.size() == 1) {
            frame->ScriptClose();
        } else {
            // Known actions with a word count their branch does not accept, such as "menu" with
            // one argument, also end up here. The frame gets the lower-case action but the
            // original arguments.
            std::vector<std::string> edit = words;
            edit[0] = action;
            if (const std::string said = frame->ScriptEdit(edit); !said.empty()) std::cout << said << std::endl;
        }
    } catch (const DriverError&) {
        // Passed on unchanged, while other standard exceptions are converted below, keeping their
        // message.
        throw;
    } catch (const std::exception& error) {
        throw DriverError(error.what());
    }
}

}  // namespace pv::ui
