// A module of probe commands for the equipment gallery: GALLERYPUT copies an equipment
// of the project's gallery into the drawing, as "<key>$<index>@0" and "@1", and places
// its 2D block; GALLERYBLOCKS lists the drawing's blocks.
#include <string>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvToolbox/DbTools.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdbgeom/block_reference.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"

namespace {

constexpr const char* kGroup = "GALLERY_PROBE";

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

void GalleryPut() {
    ACHAR path[512];
    if (acedGetString(1, "Equipment name path: ", path, sizeof path) != RTNORM) return;
    EQUIPMENT::InfoStruct info;
    if (!CIEquipmentData::GetEquipmentInfo(path, info)) {
        acutPrintf("The gallery has no equipment \"%s\".\n", path);
        return;
    }
    const CString key = gallery::NameToFileKey(info.m_strFolderPath);
    CEquipTypeFiles files;
    files.SetType(key, gallery::EquipDirSlash());
    files.InsertBlock(info.m_strNodeIndex, key, Working());
    const CString block = key + "$" + info.m_strNodeIndex + "@0";
    AcDbBlockTable* table = nullptr;
    AcDbObjectId blockId;
    if (Working()->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt(block, blockId);
        table->close();
    }
    if (blockId.isNull()) {
        acutPrintf("No block \"%s\" came.\n", block.GetString());
        return;
    }
    ads_point at;
    if (acedGetPoint(nullptr, "Insertion point: ", at) != RTNORM) return;
    addToModelSpace(new AcDbBlockReference(AcGePoint3d(at[0], at[1], at[2]), blockId));
    acutPrintf("Placed \"%s\".\n", block.GetString());
}

void GalleryBlocks() {
    AcDbBlockTable* table = nullptr;
    if (Working()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbBlockTableRecord* record = nullptr;
        if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        if (record->name().front() != '*')
            acutPrintf("Block \"%s\": %d entities\n", record->name().c_str(), static_cast<int>(record->entityIds().size()));
        record->close();
    }
    delete it;
    table->close();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "GALLERYPUT", "GALLERYPUT", ACRX_CMD_MODAL, GalleryPut);
        acedRegCmds->addCommand(kGroup, "GALLERYBLOCKS", "GALLERYBLOCKS", ACRX_CMD_MODAL, GalleryBlocks);
    }
    if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
    return AcRx::kRetOK;
}
