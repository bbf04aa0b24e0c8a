/*
 * Routes message boxes to a replaceable sink. One atomic pointer names the sink in force and
 * starts at a headless one, which prints the box and answers with its default button; a recording
 * sink keeps the requests and gives queued answers instead. A scoped object swaps a sink in and
 * puts the previous one back.
 */
#include "win32/message_sink.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <stdexcept>

#include "win32/message_box.h"

namespace pv::ui {
namespace {

HeadlessMessageSink& Headless() {
    static HeadlessMessageSink sink;
    return sink;
}

std::atomic<MessageSink*>& Installed() {
    // The pointer owns nothing, so an installed sink must outlive its installation.
    static std::atomic<MessageSink*> sink{&Headless()};
    return sink;
}

// Line breaks inside the text would split the one-line transcript entry.
std::string OneLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The \r of a \r\n pair is dropped so that the pair becomes one space, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += (text[i] == '\n' || text[i] == '\r') ? ' ' : text[i];
    }
    return out;
}

}  // namespace

std::vector<int> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

int DefaultButtonOf(UINT type) {
    const std::vector<int> buttons = ButtonsOf(type);
    // The default-button bits count in steps of 0x100, so MB_DEFBUTTON2 (0x100) shifts down to
    // index 1, which is IDNO for MB_YESNO.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    // A default beyond the last button falls back to the first, as on Windows.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int HeadlessMessageSink::Show(const MessageRequest& request) {
    std::cout << OneLine(request.caption) << ": " << OneLine(request.text) << std::endl;
    return DefaultButtonOf(request.type);
}

void RecordingMessageSink::QueueAnswer(int buttonId) {
    std::lock_guard lock(mutex_);
    answers_.push_back(buttonId);
}

int RecordingMessageSink::Show(const MessageRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (answers_.empty()) return DefaultButtonOf(request.type);
    const int answer = answers_.front();
    answers_.pop_front();
    const std::vector<int> buttons = ButtonsOf(request.type);
    // When this throws, the request is already recorded and the answer has left the queue, so a
    // later box gets the next answer.
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
        throw std::logic_error("scripted answer " + std::to_string(answer) + " is not a button of the box \"" +
                               request.text + "\"");
    return answer;
}

std::vector<MessageRequest> RecordingMessageSink::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> RecordingMessageSink::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& request : requests_) texts.push_back(request.text);
    return texts;
}

std::size_t RecordingMessageSink::PendingAnswers() const {
    std::lock_guard lock(mutex_);
    return answers_.size();
}

MessageSink& CurrentMessageSink() { return *Installed().load(); }

// Null selects the headless sink, so the pointer never holds null and CurrentMessageSink can
// dereference it unchecked.
MessageSink* SetMessageSink(MessageSink* sink) { return Installed().exchange(sink ? sink : &Headless()); }

void ResetMessageSink() { SetMessageSink(nullptr); }

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(SetMessageSink(&sink)) {}

// Nested scopes must end in the reverse order of their start, since each puts back the sink it
// found.
ScopedMessageSink::~ScopedMessageSink() { SetMessageSink(previous_); }

}  // namespace pv::ui
