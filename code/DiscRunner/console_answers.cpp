/*
 * Turns standard input into a script of answers and lets message boxes take theirs from it. The
 * script holds at most one line read ahead; a line leaves it only when its first word is the
 * keyword asked for, so directives are used strictly in input order.
 */
#include "console_answers.h"

#include <algorithm>
#include <iostream>
#include <sstream>

#include "win32/ascii_fold.h"
#include "win32/message_box.h"

namespace pv::discrunner {

namespace {

// The words of a line: the first and the second.
std::pair<std::string, std::string> FirstWords(const std::string& line) {
    std::istringstream words(line);
    std::string first, second;
    words >> first >> second;
    return {first, second};
}

// The table is in lower case because the name is lowered before comparing. An unknown or missing
// name gives 0, which Show then looks for among the box's buttons.
int ButtonNamed(const std::string& name) {
    static const std::pair<const char*, int> kButtons[] = {
        {"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
    for (const auto& [known, id] : kButtons)
        if (pv::win32::LowerAscii(name) == known) return id;
    return 0;
}

}  // namespace

// End of input is remembered too, as haveAhead_ set with ahead_ empty, so later calls do not read
// again.
const std::optional<std::string>& ConsoleScript::Peek() {
    while (!haveAhead_) {
        std::string line;
        if (!std::getline(std::cin, line)) {
            ahead_.reset();
            haveAhead_ = true;
            break;
        }
        // Counted before the skipping below, so blank and "#" lines count and Location gives the
        // true input line.
        ++read_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a "#" in the first column marks a comment; an indented one is kept as a line.
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
        ahead_ = line;
        haveAhead_ = true;
    }
    return ahead_;
}

std::optional<std::string> ConsoleScript::TakeDirective(std::string_view keyword) {
    const std::optional<std::string>& line = Peek();
    if (!line || !pv::win32::EqualsNoCase(FirstWords(*line).first, keyword)) return std::nullopt;
    // Only the flag is cleared: line still refers to ahead_, which is copied out by the return.
    haveAhead_ = false;
    taken_ = read_;
    return line;
}

int ConsoleMessageSink::Show(const pv::ui::MessageRequest& request) {
    std::cout << request.caption << ": " << request.text << std::endl;
    const int fallback = pv::ui::DefaultButtonOf(request.type);
    pv::ui::ScriptSource* script = pv::ui::CurrentScriptSource();
    const std::optional<std::string> directive = script ? script->TakeDirective("@msgbox") : std::nullopt;
    if (!directive) return fallback;
    const int answer = ButtonNamed(FirstWords(*directive).second);
    const std::vector<int> buttons = pv::ui::ButtonsOf(request.type);
    // A directive that names no button of this box has already been taken from the script, so it
    // will not answer a later box.
    if (std::find(buttons.begin(), buttons.end(), answer) != buttons.end()) return answer;
    std::cerr << script->Location() << ": \"" << *directive << "\" is not a button of the box; "
              << "it takes its default\n";
    return fallback;
}

}  // namespace pv::discrunner
