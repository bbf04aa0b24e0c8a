#include "win32/message_box.h"

#include "win32/message_sink.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    pv::ui::MessageRequest request;
    request.owner = owner;
    request.text = text ? text : "";
    request.caption = caption ? caption : "Error";
    request.type = type;
    return pv::ui::CurrentMessageSink().Show(request);
}
