/*
 * Gets a section for the bars by copying the system catalogue into the run's folder, loading it
 * through the section manager and walking one kind's sizes until a name matches.
 */
#include "bar_bench_support.h"

#include <cstdio>
#include <numbers>

#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "ShareFacts/ComData.h"
#include "scratch_folder.h"

namespace pv::bench {

bool FindCatalogueSection(const std::filesystem::path& folder, secTypeAttdId kind, const char* sizeName,
                          PvSectionID& section) {
    if (!CopyInput(PV_SYSTEM_CATALOGUE, folder / "SectionFile.sf")) return false;
    // The copy is in place and its folder set before Load, so that the sections come from this
    // run's catalogue.
    CComData::SetComParPrjDir(folder.string().c_str());
    PvSteelSecType* type = nullptr;
    if (PvSteelSecMgr::Load() && PvSteelSecMgr::GetSecTypeFromEnum(kind, type)) {
        const PvSteelSec* size = nullptr;
        for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size)) {
            if (size->SizeName() == sizeName) {
                section = size->SectionID();
                return true;
            }
        }
    }
    std::fprintf(stderr, "The catalogue has no %s\n", sizeName);
    return false;
}

AcGeMatrix3d RandomRotation(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(-1.0, 1.0), turn(0.0, 2 * std::numbers::pi);
    AcGeVector3d axis;
    // Points outside the unit ball are drawn again, which favours no direction: (0.9, 0.9, 0.9)
    // has length 1.56 and is refused. Very short ones go too, as normal() divides by the length.
    do axis.set(unit(random), unit(random), unit(random));
    while (axis.length() < 0.1 || axis.length() > 1.0);
    return AcGeMatrix3d::rotation(turn(random), axis.normal());
}

}  // namespace pv::bench
