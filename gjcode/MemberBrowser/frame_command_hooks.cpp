/*
 * Keeps one table of handlers by command id and one list of close handlers, which the register
 * functions fill and the run functions read.
 */
#include "frame_command_hooks.h"

#include <map>
#include <vector>

namespace memberbrowser {
namespace {

std::map<UINT, FrameCommandHandler>& Handlers() {
    // Built on first use, so a static initialiser in another source file can register whatever the
    // order of initialisation.
    static std::map<UINT, FrameCommandHandler> handlers;
    return handlers;
}

std::vector<FrameCommandHandler>& CloseHandlers() {
    static std::vector<FrameCommandHandler> handlers;
    return handlers;
}

}  // namespace

bool RegisterFrameCommand(UINT id, FrameCommandHandler handler) {
    // A later registration for the same id replaces the earlier one.
    Handlers()[id] = handler;
    return true;
}

bool RunFrameCommand(UINT id) {
    const auto found = Handlers().find(id);
    if (found == Handlers().end() || found->second == nullptr) return false;
    found->second();
    return true;
}

bool RegisterFrameCloseHandler(FrameCommandHandler handler) {
    if (handler != nullptr) CloseHandlers().push_back(handler);
    return true;
}

void RunFrameCloseHandlers() {
    for (const FrameCommandHandler handler : CloseHandlers()) handler();
}

}  // namespace memberbrowser
