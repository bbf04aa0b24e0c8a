#pragma once
// The window's 41 commands as one table: name, id, caption, what each does and when it is
// enabled. Every row becomes one command object of the command manager.

#include "command_manager.h"
#include "command_rules.h"

namespace memberbrowser {

enum class CommandAction {
    NewComponent,
    NewFolder,
    ExpandLevel,
    CollapseLevel,
    Copy,
    Cut,
    Paste,
    CopyHere,
    Delete,
    Help,
    Forum,
    CompanySite,
    Save,
    DisplaySetting,
    MoveUp,
    MoveDown,
    Find,
    ReverseLookup,
    GraphicMethod,
    AtlasWizard,
    CustomWizard,
    AddSteel,
    AddBolt,
    AddAnchorBolt,
    Rename,
    OpenReport,
    ToolbarSetting,
    ShowText,  // a message box with the row's text, nothing else
    Nothing,
};

struct CommandRow {
    const char* name;
    UINT id;
    const char* caption;
    CommandAction action;
    CommandRule rule;
    const char* text;  // the message of ShowText
};

// Runs a row's action in the window (command_actions.cpp).
void RunCommandAction(const CommandRow& row);
// The facts the enabled rules read, gathered from the window (command_actions.cpp).
CommandFacts GatherCommandFacts();

// Creates the table's commands in table order and registers each with the manager.
void RegisterWindowCommands(CCmdMng& manager);

}  // namespace memberbrowser
