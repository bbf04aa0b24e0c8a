// Seeds for the project file harness, saved by the project store: the file of a new
// project (from the system folder's template) and the same project after edits that
// reach every node class: the description, ground levels, display settings, view depth
// clipping, an option value and a version record.
#include <filesystem>
#include <string>

#include "PvProjectStore/Options.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/VersionRecord.h"
#include "fuzz_project.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

void SaveAs(const std::string& path) {
    pv::fuzz::Require(CIProject::Save(), "the project saves");
    fs::copy_file(CIProject::GetPrjPath().GetString(), path, fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::NewScratchProject(PV_SYSDATA_DIR);
    SaveAs(folder + "/new-project.pvs");

    CStringArray description;
    description.Add("厂房 A");
    description.Add("a line with \"quotes\" & <marks>");
    pv::fuzz::Require(CIProject::SetPrjDesc(description), "a description");
    CIProject::SetOutLevel(-0.45);
    CIProject::SetNatualLevel(-1.25e-3);
    CIProject::SetTextHeight(250);
    CIProject::SetNameStyle(2);
    pv::fuzz::Require(CIProject::SetViewSet(true, 1500.5, 200), "view depth clipping");
    pv::fuzz::Require(CIOptions::SetOptionValue("显示选项", "AM_GJMC", "0"), "an option value");
    CIVersionRecord::UpDateVersionRecord();
    SaveAs(folder + "/edited-project.pvs");
    CIProject::Close();
    return 0;
}
