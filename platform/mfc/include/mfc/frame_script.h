#pragma once
// Frames that a script drives as a user would: a frame window (the component manager
// shown in place of the CAD window) lets a script pick tree items by their label path,
// expand and collapse them, run its commands, print its tree and grids, and close it.
// The "@frame" directive acts on the newest open frame that offers this.

#include <string>

namespace pv::ui {

class ScriptableFrame {
public:
    enum Keys { kNoKeys = 0, kCtrl = 1, kShift = 2 };
    virtual ~ScriptableFrame() = default;
    // Each throws std::runtime_error with the reason when it cannot do what it is asked.
    // A path is the item labels from the top, separated by "\".
    virtual void ScriptSelect(const std::string& path, int keys) = 0;
    virtual void ScriptExpand(const std::string& path, bool expand) = 0;
    // A command by its id or its name; a disabled one is not run. Returns a line to print
    // (empty when there is nothing to say).
    virtual std::string ScriptCommand(const std::string& command) = 0;
    // The command's name, id, caption and whether it is enabled now, as one line.
    virtual std::string ScriptCommandState(const std::string& command) = 0;
    virtual std::string ScriptDumpTree() = 0;
    virtual std::string ScriptDumpGrid(const std::string& grid) = 0;
    virtual void ScriptClose() = 0;
    // Right-clicks the item and picks the command (id or name) from its context menu;
    // returns a line saying which menu showed and what was picked.
    virtual std::string ScriptContextMenu(const std::string& path, const std::string& command) = 0;
    // The frame's toolbars: titles, whether shown and where docked, and their buttons.
    virtual std::string ScriptDumpToolbars() { return "No toolbars.\n"; }
};

// "@frame" with its words after the keyword: select | ctrl | shift | expand | collapse
// <path>, command <id or name>, state <id or name>, menu <path> <id or name>, dump, grid <name>,
// toolbars, close.
void ApplyFrameDirective(const std::string& arguments);

}  // namespace pv::ui
