// The drawing half of a holder's files: the block definitions "<index>@0" (2D) and
// "<index>@1" (3D) of its drawing.

#include <memory>

#include "PvDetailDesk/EntsToSld.h"
#include "PvDetailDesk/EntsToblock.h"
#include "PvToolbox/EntSelect.h"
#include "aced/editor_input.h"
#include "PvDetailDesk/EquipTypeFiles.h"
#include "aced/command_runner.h"
#include "drawing_access.h"
#include "preview_dialog.h"
#include "win32/paths.h"

using gallery::detail::OpenBlockTable;
using gallery::detail::ReadDrawing;
using gallery::detail::Warn;

namespace {

// The methods below append these suffixes to a node index, so index "7" has the blocks "7@0" and
// "7@1".
constexpr const char* kSuffixes[] = {"@0", "@1"};

bool SaveDrawing(AcDbDatabase& database, const CString& path) {
    return database.saveAs(pv::path::ToNative(path.view()).c_str()) == Acad::eOk;
}

// Erases the block of that name when the drawing has it.
void EraseBlock(OpenBlockTable& table, const CString& name) {
    // getAt leaves the record open for writing. It has to be closed after the erase, or it stays
    // locked for later use.
    AcDbBlockTableRecord* block = nullptr;
    if (table->getAt(name, block, AcDb::kForWrite) != Acad::eOk) return;
    block->erase();
    block->close();
}

}  // namespace

bool CEquipTypeFiles::CreateType(const CString& key, const CString& folder) {
    if (key.IsEmpty()) return false;
    SetType(key, folder);
    return CreateTypeDrawing(m_strDwgPath);
}

bool CEquipTypeFiles::CreateTypeDrawing(const CString& path) {
    if (path.IsEmpty()) return false;
    // The first flag fills the database with the default drawing contents, and the second keeps it
    // apart from any open document.
    AcDbDatabase drawing(true, true);
    if (!SaveDrawing(drawing, path)) return false;
    // The path is taken over only after the save has succeeded.
    m_strDwgPath = path;
    return true;
}

int CEquipTypeFiles::CreateTempBlkDef(const CString& templatePath, const CString& nodeIndex) {
    // Both drawings are read before anything is changed, so a missing template or type drawing
    // gives -1 and leaves the file on disk as it was.
    const std::unique_ptr<AcDbDatabase> source = ReadDrawing(templatePath);
    if (source == nullptr) {
        Warn("CreateTempBlkDef pSourDb open dwgfile error");
        return -1;
    }
    const std::unique_ptr<AcDbDatabase> type = ReadDrawing(m_strDwgPath);
    if (type == nullptr) {
        Warn("CreateTempBlkDef pDeDb open dwgfile error");
        return -1;
    }
    // The template's two blocks go in under the node's own names. The refresh works on the drawing
    // in memory, and the save after the loop puts it on disk.
    for (const char* suffix : kSuffixes) CEntsToblock::ReFreshDbBlkDef(type.get(), source.get(), nodeIndex + suffix);
    SaveDrawing(*type, m_strDwgPath);
    return 0;
}

void CEquipTypeFiles::InsertBlock(const CString& nodeIndex, const CString& key, AcDbDatabase* target) {
    const std::unique_ptr<AcDbDatabase> type = ReadDrawing(m_strDwgPath);
    if (type == nullptr) return Warn("InsertBlock open dwgfile error");
    if (target == nullptr || key.IsEmpty()) return;
    const OpenBlockTable table(*type, AcDb::kForRead);
    if (!table) return;
    for (const char* suffix : kSuffixes) {
        const AcDbObjectId block = table.BlockId(nodeIndex + suffix);
        // The key goes in front of the block name, so key "A$B" and index "7" give "A$B$7@0" in
        // the target. This keeps equal indexes of different holders apart. A block the type
        // drawing lacks is skipped, and the other is still copied.
        if (!block.isNull()) gallery::detail::CopyBlockAs(*type, block, *target, key + "$" + nodeIndex + suffix);
    }
}

void CEquipTypeFiles::InsertBlockAndSave(const CString& nodeIndex, const CString& key, AcDbDatabase* target,
                                         const CString& path) {
    InsertBlock(nodeIndex, key, target);
    if (target == nullptr) return;
    // The path is used only for a database other than the working one.
    if (target != acdbHostApplicationServices()->workingDatabase()) {
        SaveDrawing(*target, path);
        return;
    }
    // The open drawing is saved by the host, under its own name. A drawing that has no
    // file yet keeps the blocks until its own first save, rather than asking for a name
    // in the middle of the edit.
    if (!gallery::detail::FileOfDrawing(*target).IsEmpty()) acedCommand(RTSTR, "qsave", RTNONE);
}

// Builds the block from picked entities in two steps: wblock copies them into a temporary database
// with the point as its origin, and that database then becomes the definition in typeDb. It
// returns 1 on success and -1 on failure, and saving typeDb is left to the caller.
int CEquipTypeFiles::ReplaceBlockFromIds(const AcGePoint3d& point, const AcDbObjectIdArray& ids,
                                         const CString& blockName, AcDbDatabase* typeDb) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    if (typeDb == nullptr || working == nullptr) return -1;
    AcDbDatabase* written = nullptr;
    if (working->wblock(written, ids, point) != Acad::eOk) return -1;
    // wblock allocates the new database and the caller must delete it, so it is owned from here
    // on, including on the early returns.
    const std::unique_ptr<AcDbDatabase> picked(written);
    CEntsToblock::ChangeTempDb(picked.get());
    {
        // The inner block ends the table's lifetime before ReFreshDbBlkDef works on the same
        // database. The old definition is erased first, which frees its name for the new one.
        OpenBlockTable table(*typeDb, AcDb::kForWrite);
        if (!table) return -1;
        EraseBlock(table, blockName);
    }
    return CEntsToblock::ReFreshDbBlkDef(typeDb, picked.get(), blockName) ? 1 : -1;
}

// Redefines one block of a node from entities the user picks: kind 0 is the 2D block, any other
// value the 3D one. The changes are made in a copy of the drawing in memory, so every return
// before the saves at the end leaves the drawing file as it was. It returns 1 only when the
// drawing has been saved.
int CEquipTypeFiles::ReDefBlk(const CString& nodeIndex, int kind, int mode) {
    const bool is2d = kind == 0;
    const CString blockName = nodeIndex + (is2d ? "@0" : "@1");
    const std::unique_ptr<AcDbDatabase> type = ReadDrawing(m_strDwgPath);
    if (type == nullptr) {
        Warn("ReDefBlk open dwgfile error");
        return 0;
    }
    EntSelect selection(CString(), is2d ? "\n选择二维图形" : "\n选择三维图形");
    if (!selection.doIt()) return 0;
    CEntsToSld slideMaker(selection.ids());
    slideMaker.ObjsPreDeal();
    ads_point picked;
    if (acedGetPoint(nullptr, "\n选择插入点：", picked) != RTNORM) return 0;
    const AcGePoint3d point(picked[0], picked[1], picked[2]);
    if (ReplaceBlockFromIds(point, selection.ids(), blockName, type.get()) == -1) return 0;
    // The slide is on disk before the preview opens: the preview shows the one just made.
    if (!slideMaker.PickEntsToSld(m_strTempSld, point.x, point.y, point.z, mode, is2d)) return 0;
    CEquipPreviewDlg preview;
    // m_strTempSld carries no extension, so it is added here for reading the slide back.
    preview.m_strSldFile = m_strTempSld + ".sld";
    if (preview.DoModal() != IDOK) return 0;  // the changed drawing is never saved
    // A node without a slide stops here, before either the libraries or the drawing are written.
    const int index = FindSlide(nodeIndex);
    if (index < 0) return 0;
    auto* slide = new CSldFileData;
    // The slide is read again into an object of its own, because the preview's one was given to
    // its view.
    slide->ReadSldFile(preview.m_strSldFile);
    if (is2d)
        Replace2dSlide(nodeIndex, index, slide);
    else
        Replace3dSlide(nodeIndex, index, slide);
    SaveLibs();
    return SaveDrawing(*type, m_strDwgPath) ? 1 : 0;
}

int CEquipTypeFiles::DeleteBlkDef(const CString& nodeIndex) {
    const std::unique_ptr<AcDbDatabase> type = ReadDrawing(m_strDwgPath);
    if (type == nullptr) {
        Warn("DeleteBlkDef open dwgfile error");
        return -1;
    }
    {
        // Both blocks must be there before either goes: nothing is half deleted.
        OpenBlockTable table(*type, AcDb::kForWrite);
        if (!table) return -1;
        for (const char* suffix : kSuffixes)
            if (table.BlockId(nodeIndex + suffix).isNull()) return -1;
        for (const char* suffix : kSuffixes) EraseBlock(table, nodeIndex + suffix);
    }
    // The slide goes only after both blocks were found and erased, so a node lacking a block keeps
    // its slide as well.
    DeleteSlide(nodeIndex);
    SaveDrawing(*type, m_strDwgPath);
    return 1;
}
