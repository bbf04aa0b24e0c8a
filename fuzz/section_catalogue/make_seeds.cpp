// Seeds for the section catalogue harness, saved by the catalogue itself: a root type
// and a node with a type, with visible and hidden parameters and a few sizes.
#include <string>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "fuzz_support.h"

namespace {

PvSteelSecType* AddType(const PvSecTypeID& node, secTypeAttdId kind, const char* name, const char* prefix) {
    PvSteelSecType* type = nullptr;
    pv::fuzz::Require(PvSteelSecMgr::AddSecType(node, kind, type), std::string("cannot add the type ") + name);
    type->SetSecTypeName(name);
    type->SetTypePreName(prefix);
    type->SetAllowAddSecSize(true);
    return type;
}

void AddSize(PvSteelSecType& type, const char* name, std::initializer_list<std::pair<const char*, double>> values) {
    PvSteelSec* size = nullptr;
    pv::fuzz::Require(PvSteelSecType::NewSteelSec(size), "cannot make a size");
    size->SetSizeName(name);
    for (const auto& [key, value] : values) size->SetParamValue(key, value);
    pv::fuzz::Require(type.InsertSecSize(size), std::string("cannot add the size ") + name);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    CComData::SetComParPrjDir(pv::fuzz::ScratchFolder().c_str());
    PvSteelSecMgr::Load();  // no file yet: an empty catalogue, loaded

    PvSteelSecType* box = AddType(PvSecTypeID(), kSecWeldedH, "焊接H型钢", "WH");
    box->InsertParam("H", "高度", true);
    box->InsertParam("B", "宽度", true);
    box->InsertParam("g", "理论重量(kg/m)", false);
    AddSize(*box, "WH300x200x6x8", {{"H", 300}, {"B", 200}, {"g", 37.3}});
    AddSize(*box, "WH400x200x8x12", {{"H", 400}, {"B", 200}, {"g", 56.7}});

    char index = 0;
    pv::fuzz::Require(PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index), "cannot add a node");
    PvSecTypeID node;
    node.SetSecTypeId(0, index);
    PvSteelSecMgr::SetTypeNodeName(node, "钢管");
    PvSteelSecType* tube = AddType(node, kSecSeamlessTube, "热轧无缝钢管", "D");
    tube->InsertParam("D", "外径", true);
    tube->InsertParam("t", "壁厚", true);
    AddSize(*tube, "D89x4", {{"D", 89}, {"t", 4}});

    pv::fuzz::Require(PvSteelSecMgr::Save(), "cannot save the catalogue");
    pv::fuzz::WriteBytes(folder + "/catalogue.sf", pv::fuzz::ReadBytes(pv::fuzz::ScratchFile("SectionFile.sf")));
    return 0;
}
