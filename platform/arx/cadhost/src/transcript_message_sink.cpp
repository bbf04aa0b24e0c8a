/*
 * Answers a message box without a window: it starts from the default button, lets an "@msgbox"
 * line of the running script replace it, and prints the box with the choice as one transcript
 * line. The button table serves both ways, from a script's word to an id and from an id to the
 * printed name. A wrong word raises a fault in the input queue, yet Show still prints and returns
 * the default.
 */
#include "transcript_message_sink.h"

#include <algorithm>
#include <string>

#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "win32/ascii_fold.h"
#include "win32/message_box.h"
#include "win32/script_source.h"

namespace cadhost {

namespace {

struct Button {
    int id;
    const char* name;
};

constexpr Button kButtons[] = {{IDOK, "OK"},         {IDCANCEL, "Cancel"}, {IDABORT, "Abort"}, {IDRETRY, "Retry"},
                               {IDIGNORE, "Ignore"}, {IDYES, "Yes"},       {IDNO, "No"}};

// Returns 0 for a name outside the table, the empty one included; button ids start at 1, so 0
// cannot be mistaken for a button.
int ButtonId(const std::string& name) {
    for (const Button& button : kButtons)
        if (pv::win32::EqualsNoCase(name, button.name)) return button.id;
    return 0;
}

std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

const char* ButtonName(int buttonId) {
    for (const Button& button : kButtons)
        if (button.id == buttonId) return button.name;
    return "?";
}

int TranscriptMessageSink::Show(const pv::ui::MessageRequest& request) {
    const std::vector<int> buttons = pv::ui::ButtonsOf(request.type);
    std::string list;
    for (int id : buttons) list += (list.empty() ? "" : "/") + std::string(ButtonName(id));
    int answer = pv::ui::DefaultButtonOf(request.type);
    if (pv::ui::ScriptSource* script = pv::ui::CurrentScriptSource()) {
        // The line is consumed only if its first word matches; otherwise it stays in the script
        // for the next prompt.
        if (const std::optional<std::string> directive = script->TakeDirective("@msgbox")) {
            // The line may start with spaces, so the "@" is searched for; 7 is the length of
            // "@msgbox". From "  @msgbox yes" the "@" is at 2, the rest from 9 is " yes", and
            // trimming leaves "yes".
            const std::string choice = directive->substr(directive->find("@") + 7);
            std::size_t start = choice.find_first_not_of(" \t");
            const std::string name = start == std::string::npos
                                         ? std::string()
                                         : choice.substr(start, choice.find_last_not_of(" \t") + 1 - start);
            const int id = ButtonId(name);
            // A known button must also be on this box: "cancel" is a fault for a box with only Yes
            // and No.
            if (id != 0 && std::find(buttons.begin(), buttons.end(), id) != buttons.end()) {
                answer = id;
            } else {
                AcEdInputQueue::instance().fail("the message box has no button \"" + name + "\" (it has " + list + ")");
            }
        }
    }
    const std::string caption = request.caption.empty() ? "Error" : request.caption;
    acutPrintf("Message box (%s): %s [%s] -> %s\n", oneLine(caption).c_str(), oneLine(request.text).c_str(),
               list.c_str(), ButtonName(answer));
    return answer;
}

}  // namespace cadhost
