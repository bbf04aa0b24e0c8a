#include "window_directive.h"

#include <cstdio>
#include <exception>

#include "aced/editor_input.h"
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

}  // namespace aced
