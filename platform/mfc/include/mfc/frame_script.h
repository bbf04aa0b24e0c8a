#pragma once
// Frames that a script drives as a user would: a frame window (the component manager
// shown in place of the CAD window) lets a script pick tree items by their label path,
// expand and collapse them, run its commands, print its tree and grids, and close it.
// The "@frame" directive acts on the newest open frame that offers this.

#include <string>
#include <vector>

namespace pv::ui {

class ScriptableFrame {
public:
    enum Keys { kNoKeys = 0, kCtrl = 1, kShift = 2 };
    virtual ~ScriptableFrame() = default;
    // Each throws std::runtime_error with the reason when it cannot do what it is asked.
    // A path is the item labels from the top, separated by "\".
    virtual void ScriptSelect(const std::string& path, int keys) = 0;
    virtual void ScriptExpand(const std::string& path, bool expand) = 0;
    // Double-clicks the item's label: the first click selects it, the second is the
    // tree's double-click for its owner.
    virtual void ScriptDoubleClick(const std::string& path) = 0;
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
    // Any other action, with its words (the action first): the frame's own controls,
    // such as grid cells and pop-ups. Returns a line to print (empty for none); throws
    // std::runtime_error for an action the frame does not know.
    virtual std::string ScriptEdit(const std::vector<std::string>& words);
    // The frame's toolbars: titles, whether shown and where docked, and their buttons.
    virtual std::string ScriptDumpToolbars() { return "No toolbars.\n"; }
};

// "@frame" with its words after the keyword: select | ctrl | shift | expand | collapse
// | dblclick <path>, command <id or name>, state <id or name>, menu <path> <id or name>, dump, grid <name>,
// toolbars, close; any other action goes to the frame's ScriptEdit.
void ApplyFrameDirective(const std::string& arguments);

}  // namespace pv::ui
