#include "frame_command_hooks.h"

#include <map>

namespace memberbrowser {
namespace {

std::map<UINT, FrameCommandHandler>& Handlers() {
    static std::map<UINT, FrameCommandHandler> handlers;
    return handlers;
}

}  // namespace

bool RegisterFrameCommand(UINT id, FrameCommandHandler handler) {
    Handlers()[id] = handler;
    return true;
}

bool RunFrameCommand(UINT id) {
    const auto found = Handlers().find(id);
    if (found == Handlers().end() || found->second == nullptr) return false;
    found->second();
    return true;
}

}  // namespace memberbrowser
