// The upgrade of an older project's section catalogue (PvSteelSecMgr::Load1): the
// input is the project's old "SectionFile.sf", upgraded over a fixed system copy whose
// welded types it may carry sizes into. A damaged file ends the upgrade with an archive
// or file exception (the caller's answer: the project does not open); an upgrade that
// succeeds saves a catalogue that loads and saves the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>

#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "fuzz_catalogue.h"
#include "fuzz_support.h"
#include "mfc/exceptions.h"
#include "welded_catalogue.h"

namespace {

const std::string& ProjectFolder() {
    static const std::string folder = pv::fuzz::ScratchFile("project");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    const std::string system = pv::fuzz::ScratchFile("system");
    std::filesystem::create_directories(system);
    std::filesystem::create_directories(ProjectFolder());
    pv::fuzz::WriteWeldedCatalogue(system, pv::fuzz::WeldedCatalogue::kSystem);
    CComData::SetComParSysDir(system.c_str());
    CComData::SetComParPrjDir(ProjectFolder().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pv::fuzz::WriteBytes(ProjectFolder() + "/SectionFile.sf", pv::fuzz::AsText(data, size));
    try {
        if (!PvSteelSecMgr::Load1()) {
            PvSteelSecMgr::Clear(nullptr);
            return 0;
        }
    } catch (const CException&) {
        PvSteelSecMgr::Clear(nullptr);
        return 0;
    }
    pv::fuzz::CheckCatalogueRoundTrip(ProjectFolder() + "/SectionFile.sf");
    return 0;
}
