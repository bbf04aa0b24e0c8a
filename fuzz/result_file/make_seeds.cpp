// Seeds for the component tree harness, written by the model in a new project of two
// floors: the tree of a new project, and a tree holding every kind of node and row (a
// member with steel, bolt and calculation rows, a folder with a hand-entered component).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "MemberModel/FaceUser.h"
#include "ShareFacts/ComData.h"
#include "fuzz_project.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

void Add(CStringArray& texts, std::initializer_list<const char*> values) {
    for (const char* value : values) texts.Add(value);
}

void Save(const std::string& path) {
    pv::fuzz::Require(CFaceUser::WriteResultFile(), "the tree writes");
    fs::copy_file(std::string(CComData::GetComParPrjDir().GetString()) + "/result.gr", path,
                  fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::NewScratchProject(PV_SYSDATA_DIR);
    CFaceUser::Clear();
    pv::fuzz::Require(CFaceUser::InitResultStru(), "a new tree");
    Save(folder + "/new-project.gr");

    CStringArray keys, steel, bolts, calc;
    Add(keys, {"SECTYPE", "1", "SECSIZE", "HN300*150"});
    Add(steel, {"1", "HN300*150", "1", "6000.0", "L*g", "220.200", "1.500", "1", "0", "0", "beam", "MATNAME", "Q235B",
                "BAK", "steel remark"});
    Add(bolts, {"3", "3", "7", "20.0", "60", "8", "", "MATNAME", "10.9S", "BAK", "bolt remark"});
    Add(calc, {"1A", "刷漆", "m2", "12.500000", "2*3", "1", "", "", "two coats", "BAK", "item bak"});
    pv::fuzz::Require(CFaceUser::CreatePicComponent("1", "钢结构\\梁\\主梁\\GL-1", "2A", "pos-2A", "", &keys, nullptr,
                                                    nullptr, &steel, &bolts, &calc) > 0,
                      "a member");
    CStringArray floorRows;
    CFaceUser::GetTreeStrAryByFloor1(&floorRows);
    const long folderId = CFaceUser::TreeNew(std::atol(floorRows[14]), PV_FOLDER);
    pv::fuzz::Require(folderId > 0, "a folder");
    CString name = "handmade";
    CStringArray pictures, plate;
    pictures.Add("pic.bmp");
    Add(plate, {"钢板", "10*200", "1000", "Q345", "2", "plate"});
    pv::fuzz::Require(CFaceUser::CreateWizCom(name, &pictures, &plate, nullptr, nullptr, folderId) > 0,
                      "a hand-entered component");
    Save(folder + "/every-node.gr");
    CFaceUser::Clear();
    return 0;
}
