#pragma once
// The program's answers come from standard input, as directive lines: "@msgbox yes" or
// "@msgbox no" answers the offer, "@dialog ..." lines play the path dialog (the host's
// dialog directives). Without them the offer takes its default (Yes) and the dialog is
// cancelled, so the program never waits on a terminal for an answer it cannot show.
#include <deque>
#include <optional>
#include <string>

#include "win32/message_sink.h"
#include "win32/script_source.h"

namespace pv::discrunner {

class ConsoleScript : public pv::ui::ScriptSource {
public:
    std::optional<std::string> TakeDirective(std::string_view keyword) override;
    std::string Location() const override { return "stdin:" + std::to_string(taken_); }

private:
    // The next line that is not blank, read ahead and kept until taken.
    const std::optional<std::string>& Peek();

    std::optional<std::string> ahead_;
    bool haveAhead_ = false;
    int read_ = 0;
    int taken_ = 0;
};

// Prints each box as "caption: text" and answers with the "@msgbox" line of the script
// when one comes next (a button the box has not is the default), else its default.
class ConsoleMessageSink : public pv::ui::MessageSink {
public:
    int Show(const pv::ui::MessageRequest& request) override;
};

}  // namespace pv::discrunner
