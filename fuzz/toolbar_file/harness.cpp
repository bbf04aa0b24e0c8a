// The component manager's toolbar file: whatever it holds, writing the show flags back
// changes nothing but them. Read again, the file gives the same toolbars and buttons,
// and a toolbar shows exactly when one of its title was chosen to show.
#include <cstdint>
#include <string>

#include "command_table.h"
#include "fuzz_support.h"
#include "toolbar_file.h"

namespace {

// Buttons are compared by position, so their order must hold as well; the size check first keeps
// the index in range for both lists.
void RequireSameButtons(const memberbrowser::ToolBarEntry& before, const memberbrowser::ToolBarEntry& after) {
    pv::fuzz::Require(before.buttons.size() == after.buttons.size(), "the same buttons");
    for (std::size_t j = 0; j < before.buttons.size(); ++j) {
        pv::fuzz::RequireSame(before.buttons[j].commandName.view(), after.buttons[j].commandName.view(),
                              "a button's command");
        pv::fuzz::Require(before.buttons[j].dropDown == after.buttons[j].dropDown, "a button's style");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = pv::fuzz::ScratchFile("ToolBar.xml");
    static memberbrowser::CCmdMng commands;
    // The command table outlives the inputs, so the commands are registered once, when this static
    // is first initialised, and not again for each input.
    static const bool registered = (memberbrowser::RegisterWindowCommands(commands), true);
    (void)registered;
    pv::fuzz::WriteBytes(file, pv::fuzz::AsText(data, size));
    std::vector<memberbrowser::ToolBarEntry> chosen = memberbrowser::ReadToolBarFile(file.c_str(), commands);
    // Alternating flags ask for both values in a single run: toolbars 0, 2 and 4 to show, 1 and 3
    // not to.
    for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i].shown = i % 2 == 0;
    // A file whose flags cannot be written back ends the run without a finding.
    if (!memberbrowser::WriteToolBarShowFlags(file.c_str(), chosen)) return 0;

    const std::vector<memberbrowser::ToolBarEntry> after = memberbrowser::ReadToolBarFile(file.c_str(), commands);
    // Both reads must agree in number before the loop indexes `chosen` by positions in `after`.
    pv::fuzz::Require(after.size() == chosen.size(), "the same toolbars");
    for (std::size_t i = 0; i < after.size(); ++i) {
        pv::fuzz::RequireSame(chosen[i].name.view(), after[i].name.view(), "a toolbar's title");
        pv::fuzz::RequireSame(chosen[i].normalImage.view(), after[i].normalImage.view(), "a toolbar's images");
        // The expected flag is looked up by title rather than taken from chosen[i].shown, because
        // titles can repeat. Two toolbars titled "A" at positions 0 and 1 are chosen as true and
        // false, yet both are checked against the one answer for "A".
        pv::fuzz::Require(after[i].shown == (memberbrowser::ShownFlag(chosen, after[i].name) == "1"),
                          "shown exactly when a toolbar of its title was chosen");
        RequireSameButtons(chosen[i], after[i]);
    }
    return 0;
}
