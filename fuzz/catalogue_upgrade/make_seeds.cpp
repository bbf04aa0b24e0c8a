// Seeds for the catalogue upgrade harness: older projects' catalogues, saved by the
// catalogue itself, whose welded types hold sizes of the user's, in the slots of the
// system copy and in other slots.
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "welded_catalogue.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string scratch = pv::fuzz::ScratchFile("project");
    std::filesystem::create_directories(scratch);
    const std::pair<pv::fuzz::WeldedCatalogue, const char*> seeds[] = {
        {pv::fuzz::WeldedCatalogue::kOldProject, "same-slots.sf"},
        {pv::fuzz::WeldedCatalogue::kShuffled, "other-slots.sf"},
    };
    for (const auto& [which, name] : seeds) {
        pv::fuzz::WriteWeldedCatalogue(scratch, which);
        pv::fuzz::WriteBytes(folder + "/" + name, pv::fuzz::ReadBytes(scratch + "/SectionFile.sf"));
    }
    return 0;
}
