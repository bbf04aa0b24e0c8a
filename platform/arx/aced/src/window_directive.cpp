#include "window_directive.h"

#include <cstdio>
#include <exception>

#include "aced/editor_input.h"
#include "aced/main_frame.h"
#include "mfc/control_bar.h"
#include "mfc/dialog_driver.h"
#include "mfc/frame_script.h"
#include "text_util.h"

namespace aced {

namespace {
constexpr const char* kKeyword = "@window";
// The frame shown in place of the CAD window takes its own directive.
constexpr const char* kFrameKeyword = "@frame";
}  // namespace

bool isWindowDirective(const std::string& line) {
    const std::vector<std::string> words = splitWords(line);
    return !words.empty() && (equalNoCase(words.front(), kKeyword) || equalNoCase(words.front(), kFrameKeyword));
}

bool applyWindowDirective(const std::string& line) {
    const std::string text = trim(line);
    const bool frame = equalNoCase(splitWords(text).front(), kFrameKeyword);
    try {
        if (frame)
            pv::ui::ApplyFrameDirective(text.substr(std::string(kFrameKeyword).size()));
        else
            pv::ui::ApplyWindowDirective(text.substr(std::string(kKeyword).size()));
        std::fflush(stdout);
        return true;
    } catch (const std::exception& error) {
        // A window action may open a dialog whose script fault ends up here too.
        AcEdInputQueue::instance().fail(error.what());
        return false;
    }
}

void takeFocusBack() {
    CWnd* main = acedGetAcadFrame();
    if (main == nullptr || !main->IsWindow()) return;
    const CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr || focus == main) return;
    try {
        main->SetFocus();
    } catch (const std::exception& error) {
        // A box that answers its focus loss with a dialog the script answers wrongly.
        AcEdInputQueue::instance().fail(error.what());
    }
}

}  // namespace aced
