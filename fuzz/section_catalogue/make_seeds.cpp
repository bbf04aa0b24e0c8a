// Seeds for the section catalogue harness, saved by the catalogue itself: a root type
// and a node with a type, with visible and hidden parameters and a few sizes.
#include <string>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "fuzz_catalogue.h"
#include "fuzz_support.h"

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    CComData::SetComParPrjDir(pv::fuzz::ScratchFolder().c_str());
    PvSteelSecMgr::Load();  // no file yet: an empty catalogue, loaded

    PvSteelSecType* box = pv::fuzz::AddSectionType(PvSecTypeID(), kSecWeldedH, "焊接H型钢", "WH");
    box->InsertParam("H", "高度", true);
    box->InsertParam("B", "宽度", true);
    box->InsertParam("g", "理论重量(kg/m)", false);
    pv::fuzz::AddSectionSize(*box, "WH300x200x6x8", {{"H", 300}, {"B", 200}, {"g", 37.3}});
    pv::fuzz::AddSectionSize(*box, "WH400x200x8x12", {{"H", 400}, {"B", 200}, {"g", 56.7}});

    const PvSecTypeID node = pv::fuzz::AddSectionNode("钢管");
    PvSteelSecType* tube = pv::fuzz::AddSectionType(node, kSecSeamlessTube, "热轧无缝钢管", "D");
    tube->InsertParam("D", "外径", true);
    tube->InsertParam("t", "壁厚", true);
    pv::fuzz::AddSectionSize(*tube, "D89x4", {{"D", 89}, {"t", 4}});

    pv::fuzz::Require(PvSteelSecMgr::Save(), "cannot save the catalogue");
    pv::fuzz::WriteBytes(folder + "/catalogue.sf", pv::fuzz::ReadBytes(pv::fuzz::ScratchFile("SectionFile.sf")));
    return 0;
}
