// Seeds for the module list harness, written by the module list writer: the shipped
// start-up list, names in code page 936 and with blanks and a percent sign, one
// name, and the empty list.
#include <string>
#include <vector>

#include "acrx/module_list.h"
#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const auto write = [&](const std::string& name, const std::vector<std::string>& modules) {
        pv::fuzz::WriteBytes(folder + "/" + name, acrx::ModuleListText(modules));
    };
    write("startup.rx", {"PvEntities.arx", "PvBaseTools.arx", "PvJointLayout.arx", "PvFinder.arx", "PvViewSwitch.arx",
                         "PvProjectCmd.arx"});
    write("odd-names.rx", {"钢结构\\模块.arx", " PvHub.arx ", "50%s.arx", "/opt/pvsteel/sys16/PvProjectCmd.arx"});
    write("one.rx", {"PvEntities.arx"});
    write("empty.rx", {});
    return 0;
}
