// Seeds for the toolbar file harness: a file as an installation ships it, and the same
// file after the toolbar setting wrote its show flags back.
#include <string>

#include "command_table.h"
#include "fuzz_support.h"
#include "toolbar_file.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string shipped = R"(<?xml version="1.0" encoding="UTF-8"?>
<TOOLBAR>
  <ITEM TYPE="0" NAME="标准" DOCKING="TOP" NORMALIMG="std.bmp" HOTIMG="std_hot.bmp" DISIMG="std_dis.bmp" SHOW="1">
    <ITEM CMDNAME="SSCMD_NEWCOM" TBStyle="TBSTYLE_DROPDOWN"/>
    <ITEM CMDNAME="SSCMD_SAVE"/>
  </ITEM>
  <ITEM TYPE="0" NAME="编辑" DOCKING="TOP" NORMALIMG="edit.bmp" HOTIMG="edit_hot.bmp" DISIMG="edit_dis.bmp" SHOW="0">
    <ITEM CMDNAME="SSCMD_COPY"/>
    <ITEM CMDNAME="SSCMD_PASTE"/>
  </ITEM>
</TOOLBAR>
)";
    pv::fuzz::WriteBytes(folder + "/shipped.xml", shipped);
    const std::string rewritten = folder + "/rewritten.xml";
    pv::fuzz::WriteBytes(rewritten, shipped);
    memberbrowser::CCmdMng commands;
    memberbrowser::RegisterWindowCommands(commands);
    std::vector<memberbrowser::ToolBarEntry> toolbars = memberbrowser::ReadToolBarFile(rewritten.c_str(), commands);
    for (memberbrowser::ToolBarEntry& toolbar : toolbars) toolbar.shown = !toolbar.shown;
    return memberbrowser::WriteToolBarShowFlags(rewritten.c_str(), toolbars) ? 0 : 1;
}
