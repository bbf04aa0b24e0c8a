#pragma once
// The window's toolbar file ("GjData\ToolBar\ToolBar.xml" of the module folder): the
// toolbars in file order, each with its title, its three image files and its buttons
// named by command; and the setting that writes back which toolbars are shown.

#include <vector>

#include "command_manager.h"

namespace memberbrowser {

struct ToolBarButton {
    CString commandName;
    UINT commandId = 0;  // 0 when no command has that name: the button does nothing
    bool dropDown = false;
};

struct ToolBarEntry {
    CString name;  // the toolbar's title; it names the toolbar when the file is written
    CString normalImage, hotImage, disabledImage;  // files in the toolbar folder
    bool shown = false;
    std::vector<ToolBarButton> buttons;
};

// The toolbars of the file; none when it is missing or unreadable.
std::vector<ToolBarEntry> ReadToolBarFile(const CString& path, const CCmdMng& commands);

// "1" when a toolbar of that exact title is shown, else "0".
CString ShownFlag(const std::vector<ToolBarEntry>& toolbars, const CString& name);

// Writes each toolbar's SHOW and nothing else; the user is told when the file cannot be
// made writable or saved (false).
bool WriteToolBarShowFlags(const CString& path, const std::vector<ToolBarEntry>& toolbars);

// The tops of the setting dialog's check boxes: the first at 20, each next one lower by
// (dialog height - 80) / number of toolbars.
std::vector<int> CheckBoxTops(int dialogHeight, int toolbarCount);

}  // namespace memberbrowser
