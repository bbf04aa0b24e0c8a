// pvsections: generates the system folder's section catalogue SectionFile.sf from
// its readable source (catalogue.tsv and the tables of standard sizes).
//
//   pvsections --build <source folder> <output SectionFile.sf>

#include <cstdio>
#include <filesystem>
#include <string>

#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "catalogue_builder.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: pvsections --build <source folder> <output SectionFile.sf>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "--build") return Usage();
    const std::filesystem::path source = argv[2];
    const std::filesystem::path output = std::filesystem::absolute(argv[3]);
    if (output.filename() != "SectionFile.sf") {
        std::fprintf(stderr, "pvsections: the catalogue file must be named SectionFile.sf\n");
        return 2;
    }
    try {
        const auto types = pv::sections::ReadCatalogueSource(source);
        // The catalogue writes without truncating: start from no file at all.
        std::filesystem::create_directories(output.parent_path());
        std::filesystem::remove(output);
        CComData::SetComParPrjDir(output.parent_path().c_str());
        PvSteelSecMgr::Load();  // an empty catalogue, loaded
        pv::sections::BuildCatalogue(types);
        if (!PvSteelSecMgr::Save()) {
            std::fprintf(stderr, "pvsections: cannot write %s\n", output.c_str());
            return 1;
        }
        PvSteelSecMgr::Clear(nullptr);
    } catch (const pv::sections::SourceError& error) {
        std::fprintf(stderr, "pvsections: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {  // file and archive exceptions too
        std::fprintf(stderr, "pvsections: %s\n", error.what());
        return 1;
    }
    return 0;
}
