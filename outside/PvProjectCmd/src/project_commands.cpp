#include "project_commands.h"

#include <optional>
#include <string>

#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "project_session.h"

namespace pvprojectcmd {

namespace {

constexpr const char* kGroup = "PVPROJECT";

// The file name typed at the prompt, without surrounding blanks; none for an empty
// answer or a cancel.
std::optional<std::string> AskFileName(const char* prompt) {
    ACHAR buffer[1024];
    if (acedGetString(1, prompt, buffer, sizeof buffer) != RTNORM) return std::nullopt;
    std::string name = buffer;
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    name = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    return name;
}

void NewProjectCommand() {
    if (const auto name = AskFileName("Enter name of project file to create: ")) CreateProject(*name);
}

void OpenProjectCommand() {
    if (const auto name = AskFileName("Enter name of project file to open: ")) OpenProject(*name);
}

void SaveProjectCommand() { SaveProject(); }

void CloseProjectCommand() { CloseProject(); }

struct ProjectCommand {
    const char* name;
    AcRxFunctionPtr handler;
    Adesk::Int32 flags;
};

// Commands that replace the drawing run outside any drawing's command, as NEW and OPEN do.
constexpr ProjectCommand kCommands[] = {
    {"PRJNEW", NewProjectCommand, ACRX_CMD_SESSION},
    {"PRJOPEN", OpenProjectCommand, ACRX_CMD_SESSION},
    {"PRJSAVE", SaveProjectCommand, ACRX_CMD_MODAL},
    {"PRJCLOSE", CloseProjectCommand, ACRX_CMD_SESSION},
};

}  // namespace

void RegisterProjectCommands() {
    for (const ProjectCommand& command : kCommands) {
        const std::string global = std::string("_") + command.name;
        acedRegCmds->addCommand(kGroup, global.c_str(), command.name, command.flags, command.handler);
    }
}

void RemoveProjectCommands() { acedRegCmds->removeGroup(kGroup); }

}  // namespace pvprojectcmd
