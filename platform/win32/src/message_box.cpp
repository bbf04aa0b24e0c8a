/*
 * Turns a MessageBoxA call into a request for the message sink in force and returns the button id
 * the sink answers with, after counting the call as a modal run.
 */
#include "win32/message_box.h"

#include <atomic>

#include "win32/message_sink.h"

namespace pv::ui {
namespace {
std::atomic<std::size_t> modalRuns{0};
}  // namespace

std::size_t ModalRunsStarted() { return modalRuns.load(); }
void NoteModalRun() { ++modalRuns; }

}  // namespace pv::ui

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    pv::ui::NoteModalRun();
    pv::ui::MessageRequest request;
    request.owner = owner;
    request.text = text ? text : "";
    // Only a null caption becomes "Error"; an empty one stays empty.
    request.caption = caption ? caption : "Error";
    request.type = type;
    return pv::ui::CurrentMessageSink().Show(request);
}
