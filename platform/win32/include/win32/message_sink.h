#pragma once
// Where message boxes go. One process-wide sink receives every box: by default the
// headless sink, which prints "caption: text" as one line on standard output and
// answers the default button. A UI backend or a test installs its own sink.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "win32/types.h"

namespace pv::ui {

struct MessageRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = 0;  // MB_* flags
};

// The ids of the box's buttons, in the order they are shown.
std::vector<int> ButtonsOf(UINT type);
// The id of the button that answers when the user just presses Enter.
int DefaultButtonOf(UINT type);

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the box and returns the id of the button chosen.
    virtual int Show(const MessageRequest& request) = 0;
};

class HeadlessMessageSink : public MessageSink {
public:
    int Show(const MessageRequest& request) override;
};

// Records every box and answers from a queue of scripted answers, or with the default
// button once the queue is empty. A scripted answer that is not one of the box's
// buttons is a fault of the script and throws std::logic_error.
class RecordingMessageSink : public MessageSink {
public:
    void QueueAnswer(int buttonId);
    int Show(const MessageRequest& request) override;

    std::vector<MessageRequest> Requests() const;
    // The texts of the boxes shown so far, in order.
    std::vector<std::string> Texts() const;
    std::size_t PendingAnswers() const;

private:
    mutable std::mutex mutex_;
    std::vector<MessageRequest> requests_;
    std::deque<int> answers_;
};

// The sink in use; never null.
MessageSink& CurrentMessageSink();
// Installs a sink (not owned; it must outlive its use) and returns the one it
// replaces. Null restores the headless sink.
MessageSink* SetMessageSink(MessageSink* sink);
void ResetMessageSink();

// Installs a sink for a scope and puts the previous one back when the scope ends.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

}  // namespace pv::ui
