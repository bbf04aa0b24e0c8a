/*
 * Copies the benchmark's inputs into one folder, points the libraries at the copies, and wraps a
 * database as the current drawing. OpenSteelProject runs as a chain that stops at the first
 * failing step, leaving what earlier steps copied or opened as it is. The project directory is set
 * before the catalogue is loaded, because Load is given no path of its own.
 */
#include "steel_project.h"

#include <cstdio>
#include <cstdlib>

#include "PvAttribStore/AttData.h"
#include "PvDetailData/EquipmentData.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/dynamic_linker.h"
#include "scratch_folder.h"

namespace pv::bench {

namespace fs = std::filesystem;

namespace {

// The result is false in every case, so a failing step can report and leave in one return
// statement.
bool Fail(const char* what, const fs::path& path) {
    std::fprintf(stderr, "The benchmark's project: %s (%s)\n", what, path.c_str());
    return false;
}

}  // namespace

bool OpenSteelProject(const fs::path& folder) {
    const fs::path source(PV_SYSDATA_SOURCE);
    if (!CopyInput(PV_SYSTEM_CATALOGUE, folder / "SectionFile.sf") ||
        !CopyInput(source / "PvAttribStore.xml", folder / "PvAttribStore.xml") ||
        !CopyInput(source / "equipment" / "PvSteelEquipment.equ", folder / "PvSteelEquipment.equ") ||
        !InputExists(PV_ENTITIES_MODULE))
        return false;
    // Settings the modules write stay in the run's folder too.
    setenv("PV_REGISTRY_DIR", (folder / "registry").c_str(), 1);
    CComData::SetComParPrjDir(folder.string().c_str());
    if (!PvSteelSecMgr::Load()) return Fail("the catalogue cannot be read", folder / "SectionFile.sf");
    if (!CIAttDataFile::Open((folder / "PvAttribStore.xml").c_str()))
        return Fail("the attribute store cannot be opened", folder / "PvAttribStore.xml");
    if (!CIEquipmentData::Open((folder / "PvSteelEquipment.equ").c_str()))
        return Fail("the equipment library cannot be opened", folder / "PvSteelEquipment.equ");
    if (!acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true))
        return Fail("the entity module cannot be loaded", PV_ENTITIES_MODULE);
    return true;
}

// The database becomes the working one before the message goes out, so a module that asks for the
// working database while handling it gets this one.
Drawing::Drawing() : db_(std::make_unique<AcDbDatabase>()) {
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
}

// Undoes the constructor: modules hear of the unloading while the database still exists, and db_
// frees it only after this body has cleared the working pointer. That pointer goes to null, not
// back to an earlier drawing, so two Drawings must not overlap.
Drawing::~Drawing() {
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace pv::bench
