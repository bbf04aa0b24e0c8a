/*
 * Registers the host's built-in commands with the command stack by walking one constant table.
 * Each row pairs a command name with its handler and flags, and the registration function turns it
 * into an entry of the group "HOST". That group also serves as the mark that registration has been
 * done, so calling the function again changes nothing once the group has commands.
 */
#include "aced/host_commands.h"

#include "aced/command_stack.h"
#include "command_list.h"

namespace {

struct HostCommand {
    const char* name;
    AcRxFunctionPtr handler;
    Adesk::Int32 flags;
};

// A new command needs a row here and a handler declared in command_list.h. ZOOM is transparent, so
// it can run inside another command; NEW and OPEN carry the session flag, which runs a command in
// the application context instead of a document's.
constexpr HostCommand kHostCommands[] = {
    {"LINE", aced::commands::lineCommand, ACRX_CMD_MODAL},
    {"ARC", aced::commands::arcCommand, ACRX_CMD_MODAL},
    {"CIRCLE", aced::commands::circleCommand, ACRX_CMD_MODAL},
    {"PLINE", aced::commands::plineCommand, ACRX_CMD_MODAL},
    {"LAYER", aced::commands::layerCommand, ACRX_CMD_MODAL},
    {"COPY", aced::commands::copyCommand, ACRX_CMD_MODAL},
    {"MOVE", aced::commands::moveCommand, ACRX_CMD_MODAL},
    {"ERASE", aced::commands::eraseCommand, ACRX_CMD_MODAL},
    {"EXPLODE", aced::commands::explodeCommand, ACRX_CMD_MODAL},
    {"UNDO", aced::commands::undoCommand, ACRX_CMD_MODAL},
    {"REGEN", aced::commands::regenCommand, ACRX_CMD_MODAL},
    {"ZOOM", aced::commands::zoomCommand, ACRX_CMD_TRANSPARENT},
    {"NEW", aced::commands::newCommand, ACRX_CMD_SESSION},
    {"OPEN", aced::commands::openCommand, ACRX_CMD_SESSION},
    {"SAVE", aced::commands::saveCommand, ACRX_CMD_MODAL},
    {"QSAVE", aced::commands::saveCommand, ACRX_CMD_MODAL},  // the quick save: SAVE by its usual name
    {"SAVEAS", aced::commands::saveAsCommand, ACRX_CMD_MODAL},
    {"WBLOCK", aced::commands::wblockCommand, ACRX_CMD_MODAL},
    {"QUIT", aced::commands::quitCommand, ACRX_CMD_MODAL},
    {"SVGOUT", aced::commands::svgOutCommand, ACRX_CMD_MODAL},
    {"LINETYPE", aced::commands::linetypeCommand, ACRX_CMD_MODAL},
    {"UCS", aced::commands::ucsCommand, ACRX_CMD_MODAL},
    {"VIEW", aced::commands::viewCommand, ACRX_CMD_MODAL},
    {"MSLIDE", aced::commands::mslideCommand, ACRX_CMD_MODAL},
    {"PLAN", aced::commands::planCommand, ACRX_CMD_MODAL},
    {"VPOINT", aced::commands::vpointCommand, ACRX_CMD_MODAL},
    {"SHADE", aced::commands::shadeCommand, ACRX_CMD_MODAL},
    {"SHADEMODE", aced::commands::shadeModeCommand, ACRX_CMD_MODAL},
    {"-VPORTS", aced::commands::vportsCommand, ACRX_CMD_MODAL},
    {"MSPACE", aced::commands::mspaceCommand, ACRX_CMD_MODAL},
};

}  // namespace

void acedRegisterHostCommands() {
    // A group that already has commands means an earlier call filled it, so the rows are not added
    // twice.
    if (!acedRegCmds->groupCommands("HOST").empty()) return;
    for (const HostCommand& command : kHostCommands) {
        // The global name is the local one with an underscore in front: LINE gives "_LINE" and
        // -VPORTS gives "_-VPORTS".
        const std::string global = std::string("_") + command.name;
        acedRegCmds->addCommand("HOST", global.c_str(), command.name, command.flags, command.handler);
    }
}
