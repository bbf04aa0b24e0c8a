// Section catalogue files: a catalogue that loads saves to a file that loads and saves
// to the same bytes. A damaged file may end the load with an archive or file
// exception, which reaches the caller by design.
#include <cstdint>
#include <string>

#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "fuzz_support.h"
#include "mfc/exceptions.h"

namespace {

const std::string& CatalogueFile() {
    static const std::string file = pv::fuzz::ScratchFile("SectionFile.sf");
    return file;
}

// Saves the catalogue into a file of its own (the save does not truncate).
std::string SaveFresh() {
    pv::fuzz::Remove(CatalogueFile());
    pv::fuzz::Require(PvSteelSecMgr::Save(), "a loaded catalogue saves");
    return pv::fuzz::ReadBytes(CatalogueFile());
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
    const std::string first = SaveFresh();
    try {
        pv::fuzz::Require(PvSteelSecMgr::Load(), "a saved catalogue loads");
    } catch (const CException& e) {
        pv::fuzz::Fail(std::string("a saved catalogue loads: ") + e.what());
    }
    pv::fuzz::RequireSame(first, SaveFresh(), "a saved catalogue saves the same");
    PvSteelSecMgr::Clear(nullptr);
    return 0;
}
