// Seeds for the toolbar file harness: the file the installation ships, and the same
// file after the toolbar setting wrote its show flags back.
#include <string>

#include "command_table.h"
#include "fuzz_support.h"
#include "toolbar_file.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string shipped = pv::fuzz::ReadBytes(PV_SHIPPED_TOOLBAR_FILE);
    pv::fuzz::WriteBytes(folder + "/shipped.xml", shipped);
    const std::string rewritten = folder + "/rewritten.xml";
    pv::fuzz::WriteBytes(rewritten, shipped);
    memberbrowser::CCmdMng commands;
    memberbrowser::RegisterWindowCommands(commands);
    std::vector<memberbrowser::ToolBarEntry> toolbars = memberbrowser::ReadToolBarFile(rewritten.c_str(), commands);
    for (memberbrowser::ToolBarEntry& toolbar : toolbars) toolbar.shown = !toolbar.shown;
    return memberbrowser::WriteToolBarShowFlags(rewritten.c_str(), toolbars) ? 0 : 1;
}
