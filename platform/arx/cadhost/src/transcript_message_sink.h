#pragma once
// Message boxes in cadhost: each box is printed on the command line with its buttons
// and the button chosen. The running script chooses with a directive line
// "@msgbox <button>" (ok, cancel, yes, no, abort, retry, ignore) right after the line
// that led to the box; without one the default button answers. A button the box does
// not have is a fault of the script.

#include "win32/message_sink.h"

namespace cadhost {

class TranscriptMessageSink : public pv::ui::MessageSink {
public:
    int Show(const pv::ui::MessageRequest& request) override;
};

// The button's name as printed ("Yes"); "?" for an unknown id.
const char* ButtonName(int buttonId);

}  // namespace cadhost
