// Section catalogue files: a catalogue that loads saves to a file that loads and saves
// to the same bytes. A damaged file may end the load with an archive or file
// exception, which reaches the caller by design.
#include <cstdint>
#include <string>

#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "fuzz_catalogue.h"
#include "fuzz_support.h"
#include "mfc/exceptions.h"

namespace {

const std::string& CatalogueFile() {
    static const std::string file = pv::fuzz::ScratchFile("SectionFile.sf");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    CComData::SetComParPrjDir(pv::fuzz::ScratchFolder().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pv::fuzz::WriteBytes(CatalogueFile(), pv::fuzz::AsText(data, size));
    try {
        // A root record with another id than the loaded root's leaves the catalogue
        // not loaded, and then it is not saved.
        if (!PvSteelSecMgr::Load() || !PvSteelSecMgr::IsLoaded()) return 0;
    } catch (const CException&) {
        PvSteelSecMgr::Clear(nullptr);
        return 0;
    }
    pv::fuzz::CheckCatalogueRoundTrip(CatalogueFile());
    return 0;
}
