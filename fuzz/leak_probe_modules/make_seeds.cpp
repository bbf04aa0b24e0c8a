// Seeds for the leak probe's module list, written by the profile functions as the
// probe's users edit the file: a list of three modules, one whose count is larger than
// the keys it has, one with keys out of order and a name in Chinese, and one whose module
// path is longer than a path may be (the harness and the reader once differed on it).
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "win32/profile.h"

namespace {

void WriteList(const std::string& path, const char* count,
               const std::vector<std::pair<const char*, const char*>>& keys) {
    if (pv::fuzz::Exists(path)) pv::fuzz::Remove(path);
    pv::fuzz::Require(WritePrivateProfileStringA("module_num", "num", count, path.c_str()), "the count is written");
    for (const auto& [key, name] : keys)
        pv::fuzz::Require(WritePrivateProfileStringA("module_name", key, name, path.c_str()), "a module is written");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    WriteList(folder + "/three-modules.ini", "3",
              {{"module1", "PvEntities.arx"}, {"module2", "PvBaseTools.arx"}, {"module3", "PvJointLayout.arx"}});
    WriteList(folder + "/count-beyond-the-keys.ini", "2000000000", {{"module1", "PvFinder.arx"}});
    WriteList(folder + "/keys-out-of-order.ini", "4",
              {{"module4", "构件模块.arx"}, {"MODULE2", "PvViewSwitch.arx"}, {"module1", ""}, {"other", "x.arx"}});
    const std::string longPath = "/opt/" + std::string(291, 'm') + ".arx";
    WriteList(folder + "/module-path-beyond-max-path.ini", "2",
              {{"module1", longPath.c_str()}, {"module2", "PvFinder.arx"}});
    return 0;
}
