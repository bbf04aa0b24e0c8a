// A module of probe commands for the equipment gallery: GALLERYPUT copies an equipment
// of the project's gallery into the drawing, as "<key>$<index>@0" and "@1", and places
// its 2D block; GALLERYBLOCKS lists the drawing's blocks. GALLERYMANAGE opens the
// gallery manager as an outside module does (browsing, choosing, editing, or browsing
// without graphics editing) and prints the key it gives back; GALLERYTREE prints the
// project gallery's folders and equipment; GALLERYREFRESH refreshes the project
// gallery from the system gallery; GALLERYPICK3D opens the 3D chooser on a part of the
// gallery and prints what it hands back; GALLERYVANISH removes the project's unpacked
// gallery folder, as a cleaner of the temporary folder does, and GALLERYSTRIP its
// drawings and slide libraries, the library left; GALLERYFLIP changes one bit of the open
// project's gallery file, as a failing disk does; GALLERYCOUNT counts the entries of a
// packed gallery by kind.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "PackWrap/PackWrap.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvDetailDesk/IPVEquPic.h"
#include "PvProjectStore/GalleryHolders.h"
#include "PvProjectStore/Project.h"
#include "PvWidgets/SldFileData.h"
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

// Places a reference of the drawing's block at a point the user gives.
void PlaceBlock(const CString& block) {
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
    PlaceBlock(key + "$" + info.m_strNodeIndex + "@0");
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
            acutPrintf("Block \"%s\": %d entities\n", record->name().c_str(),
                       static_cast<int>(record->entityIds().size()));
        record->close();
    }
    delete it;
    table->close();
}

void GalleryManage() {
    acedInitGet(0, "Browse Choose Edit Nographics");
    ACHAR form[64] = "Edit";
    const int answer = acedGetKword("Form [Browse/Choose/Edit/Nographics] <Edit>: ", form);
    if (answer != RTNORM && answer != RTNONE) return;
    if (answer == RTNONE) std::snprintf(form, sizeof form, "Edit");
    ACHAR root[512] = "", key[512] = "";
    if (acedGetString(1, "Root path <whole gallery>: ", root, sizeof root) != RTNORM) return;
    if (acedGetString(1, "Equipment key to preselect: ", key, sizeof key) != RTNORM) return;
    const std::string chosen = form;
    CString result;
    if (chosen == "Browse") result = CIPVEquPic::ShowEquipMngDlg(root, 0, key);
    if (chosen == "Choose") result = CIPVEquPic::ShowEquipMngDlg(root, 1, key);
    if (chosen == "Edit") result = CIPVEquPic::ShowEquipMngDlgEdit(root, 0, key);
    if (chosen == "Nographics") result = CIPVEquPic::ShowEquipMngDlg(root, true, 0, key);
    acutPrintf("Equipment key: \"%s\"\n", result.GetString());
    if (chosen == "Choose" && !result.IsEmpty()) PlaceBlock(result + "@0");
}

void PrintFolder(const CString& path, int depth) {
    CStringArray names;
    CIEquipmentData::GetSubNodeNames(path, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString child = path.IsEmpty() ? names[i] : path + "\\" + names[i];
        EQUIPMENT::InfoStruct info;
        const bool equipment = CIEquipmentData::GetEquipmentInfo(child, info);
        if (!equipment && CIEquipmentData::GetIndexPath(child).IsEmpty()) continue;
        acutPrintf("%s%s%s\n", std::string(depth * 2, ' ').c_str(), names[i].GetString(), equipment ? " *" : "");
        if (!equipment) PrintFolder(child, depth + 1);
    }
}

void GalleryTree() { PrintFolder("", 0); }

void GalleryPick3d() {
    ACHAR root[512] = "", last[512] = "";
    if (acedGetString(1, "Root path: ", root, sizeof root) != RTNORM) return;
    if (acedGetString(1, "Equipment chosen last time <none>: ", last, sizeof last) != RTNORM) return;
    CString key, namePath = last, nodeIndex = "0";
    std::shared_ptr<CSldFileData> slide;
    CIPVEquPic::GetLastSelDwgName(root, key, namePath, nodeIndex, slide);
    if (slide == nullptr) {
        acutPrintf("Nothing chosen.\n");
        return;
    }
    acutPrintf("Chosen \"%s\" (holder key \"%s\", node index %s, slide \"%s\")\n", namePath.GetString(),
               key.GetString(), nodeIndex.GetString(), slide->GetName().GetString());
}

void GalleryRefresh() {
    acutPrintf(CIPVEquPic::ImportSYSGallery() ? "The project gallery was refreshed.\n"
                                              : "The project gallery could not be refreshed.\n");
}

void GalleryVanish() {
    const CString folder = CIProject::GetCurEquioDir();
    std::error_code error;
    std::filesystem::remove_all(folder.str(), error);
    acutPrintf(folder.IsEmpty() || error ? "No gallery folder was removed.\n" : "The unpacked gallery is gone.\n");
}

// The files a cleaner of old temporary files takes: every drawing and slide library of
// the unpacked gallery, the library left.
void GalleryStrip() {
    const CString folder = CIProject::GetCurEquioDir();
    int removed = 0;
    std::error_code error;
    for (const std::string& name : FolderFileNames(folder)) {
        const CString ending = CString(name.c_str()).Right(4);
        if ((ending.CompareNoCase(".dwg") == 0 || ending.CompareNoCase(".slb") == 0) &&
            std::filesystem::remove(std::filesystem::path(folder.str()) / name, error))
            ++removed;
    }
    acutPrintf("Removed %d drawings and slide libraries from the unpacked gallery.\n", removed);
}

// The bit changed is the lowest of the file's middle byte.
void GalleryFlip() {
    const std::string packed = (std::filesystem::path(CIProject::GetPrjDir().str()) / "equipment.Zpf").string();
    std::FILE* file = std::fopen(packed.c_str(), "r+b");
    std::error_code error;
    const auto size = std::filesystem::file_size(packed, error);
    bool flipped = false;
    if (file && !error && size > 0) {
        const long middle = static_cast<long>(size / 2);
        const int byte = std::fseek(file, middle, SEEK_SET) == 0 ? std::fgetc(file) : EOF;
        flipped = byte != EOF && std::fseek(file, middle, SEEK_SET) == 0 && std::fputc(byte ^ 1, file) != EOF;
    }
    if (file) flipped = std::fclose(file) == 0 && flipped;
    acutPrintf(flipped ? "One bit of the project's gallery file changed.\n"
                       : "The project's gallery file was not changed.\n");
}

void GalleryCount() {
    ACHAR path[512];
    if (acedGetString(1, "Packed gallery: ", path, sizeof path) != RTNORM) return;
    std::vector<std::string> names;
    if (!CPvAzZip::PvAzList(path, names)) {
        acutPrintf("\"%s\" is no packed gallery.\n", path);
        return;
    }
    int drawings = 0, slides = 0, libraries = 0;
    for (const std::string& name : names) {
        const CString ending = CString(name.c_str()).Right(4);
        drawings += ending.CompareNoCase(".dwg") == 0;
        slides += ending.CompareNoCase(".slb") == 0;
        libraries += name == "PvSteelEquipment.equ";
    }
    acutPrintf("\"%s\": %d entries, %d drawings, %d slide libraries, %d library.\n", path,
               static_cast<int>(names.size()), drawings, slides, libraries);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        acedRegCmds->addCommand(kGroup, "GALLERYPUT", "GALLERYPUT", ACRX_CMD_MODAL, GalleryPut);
        acedRegCmds->addCommand(kGroup, "GALLERYBLOCKS", "GALLERYBLOCKS", ACRX_CMD_MODAL, GalleryBlocks);
        acedRegCmds->addCommand(kGroup, "GALLERYMANAGE", "GALLERYMANAGE", ACRX_CMD_MODAL, GalleryManage);
        acedRegCmds->addCommand(kGroup, "GALLERYTREE", "GALLERYTREE", ACRX_CMD_MODAL, GalleryTree);
        acedRegCmds->addCommand(kGroup, "GALLERYREFRESH", "GALLERYREFRESH", ACRX_CMD_MODAL, GalleryRefresh);
        acedRegCmds->addCommand(kGroup, "GALLERYPICK3D", "GALLERYPICK3D", ACRX_CMD_MODAL, GalleryPick3d);
        acedRegCmds->addCommand(kGroup, "GALLERYVANISH", "GALLERYVANISH", ACRX_CMD_MODAL, GalleryVanish);
        acedRegCmds->addCommand(kGroup, "GALLERYSTRIP", "GALLERYSTRIP", ACRX_CMD_MODAL, GalleryStrip);
        acedRegCmds->addCommand(kGroup, "GALLERYCOUNT", "GALLERYCOUNT", ACRX_CMD_MODAL, GalleryCount);
        acedRegCmds->addCommand(kGroup, "GALLERYFLIP", "GALLERYFLIP", ACRX_CMD_MODAL, GalleryFlip);
    }
    if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
    return AcRx::kRetOK;
}
