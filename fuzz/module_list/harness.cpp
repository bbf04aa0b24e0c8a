// Module lists ("acad.rx"): whatever a list holds reads to names that write to a list
// reading back the same names, and writing those again gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "acrx/module_list.h"
#include "fuzz_support.h"

namespace {

std::string Listing(const std::vector<std::string>& modules) {
    std::string listing;
    for (const std::string& module : modules) listing += module + "\n";
    return listing;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> modules = acrx::ModuleList(std::string(pv::fuzz::AsText(data, size)));
    for (const std::string& module : modules) {
        pv::fuzz::Require(!module.empty(), "no module name is empty");
        pv::fuzz::Require(module.find('\n') == std::string::npos, "a module name is one line");
    }
    const std::string written = acrx::ModuleListText(modules);
    const std::vector<std::string> reread = acrx::ModuleList(written);
    pv::fuzz::RequireSame(Listing(modules), Listing(reread), "a written module list reads back the same names");
    pv::fuzz::RequireSame(written, acrx::ModuleListText(reread), "a module list writes the same");
    return 0;
}
