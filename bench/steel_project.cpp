#include "steel_project.h"

#include "PvAttribStore/AttData.h"
#include "PvDetailData/EquipmentData.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/dynamic_linker.h"

namespace pv::bench {

namespace fs = std::filesystem;

bool OpenSteelProject(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path source(PV_SYSDATA_SOURCE);
    fs::copy_file(PV_SYSTEM_CATALOGUE, folder / "SectionFile.sf");
    fs::copy_file(source / "PvAttribStore.xml", folder / "PvAttribStore.xml");
    fs::copy_file(source / "equipment" / "PvSteelEquipment.equ", folder / "PvSteelEquipment.equ");
    CComData::SetComParPrjDir(folder.string().c_str());
    return PvSteelSecMgr::Load() && CIAttDataFile::Open((folder / "PvAttribStore.xml").c_str()) &&
           CIEquipmentData::Open((folder / "PvSteelEquipment.equ").c_str()) &&
           acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true);
}

Drawing::Drawing() : db_(std::make_unique<AcDbDatabase>()) {
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
}

Drawing::~Drawing() {
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace pv::bench
