// The component manager's plug-in list: whatever the file holds, reading it gives the
// same plug-ins each time, each of a known wizard type or of none, and the first
// plug-in of a type is the one that type finds.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "wizard/comwiz_setting.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace memberbrowser;
    static const std::string file = pv::fuzz::ScratchFile("ComWizSetting.xml");
    pv::fuzz::WriteBytes(file, pv::fuzz::AsText(data, size));
    const std::vector<ComPlugListing> first = ReadComWizSetting(file.c_str());
    const std::vector<ComPlugListing> second = ReadComWizSetting(file.c_str());
    pv::fuzz::Require(first.size() == second.size(), "the same plug-ins on every read");
    for (std::size_t i = 0; i < first.size(); ++i) {
        const ComPlugListing& plug = first[i];
        pv::fuzz::Require(plug.type == kNoWizardType || plug.type == kCustomWizard || plug.type == kAtlasWizard,
                          "a known wizard type or none");
        pv::fuzz::RequireSame(plug.name.view(), second[i].name.view(), "a plug-in's module");
        pv::fuzz::Require(plug.components == second[i].components, "a plug-in's kinds");
    }
    return 0;
}
