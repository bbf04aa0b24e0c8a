// Bringing a packed gallery into the project (replacing a gallery that would not open,
// else adding what the project lacks), and packing the project's gallery for export.
#include <filesystem>
#include <system_error>

#include "PackWrap/PackWrap.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/EquipMngDlg.h"
#include "PvDetailDesk/GalleryCopy.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/PackedGallery.h"
#include "PvProjectStore/Project.h"
#include "gallery_boxes.h"
#include "gallery_rules.h"
#include "mfc/file_dialog.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace fs = std::filesystem;
using namespace gallery;

namespace {

const char kGalleryFilter[] = "图库文件(*.zpf)|*.zpf|";

fs::path Native(const CString& path) { return fs::path(pv::path::ToNative(path.view())); }

CString ToolboxFolder(const GalleryPlaces& places) {
    const CString folder = places.systemFolder + "/工具箱";
    std::error_code error;
    fs::create_directories(Native(folder), error);
    return folder;
}

// The folders of a source library below its root, without node descriptions: every
// folder whose subtree holds no further folder, as paths from the root's children.
void SourceLeafFolders(CReadEqu& source, CWnd& owner, CStringArray& leaves) {
    CStringArray listed, folders;
    source.GetTreeDir(listed, "");
    for (INT_PTR i = 0; i + 3 < listed.GetSize(); i += 4) {
        if (std::atoi(listed[i].GetString()) < 0) continue;
        for (int k = 0; k < 4; ++k) folders.Add(listed[i + k]);
    }
    CPvTreeCtrl helper;
    helper.Create(TVS_HASLINES, CRect(), &owner, ctl::kHidden);
    helper.ImpByIds(folders, TRUE, nullptr);
    if (const HTREEITEM root = helper.GetRootItem()) CPvTreeCtrl::GetLeafDirs(helper, "", root, leaves, FALSE);
    helper.DestroyWindow();
}

// The warning of a packed file the import refuses: what is wrong with it, and why.
CString SourceRefusal(pv::packwrap::UnpackFailure failure, const CString& reason) {
    if (failure == pv::packwrap::UnpackFailure::kUnreadable) return "源图库文件打开失败,操作失败";
    return "源图库文件" + PackedGalleryProblem(failure) + "(" + reason + "),操作失败";
}

const CSldFileData* SlideNamed(const CSlbFileData& library, const CString& name) {
    for (const CSldFileData* slide : library.GetSlbData())
        if (slide->GetName() == name) return slide;
    return nullptr;
}

}  // namespace

CString CEquipMngDlg::MakeTempFolder(const CString& name) {
    // Of this run alone: another process (or another run) never unpacks into it or
    // empties it.
    return pv::packwrap::MakeScratchFolder(name.str()).c_str();
}

void CEquipMngDlg::EmptyScratchFolder(const CString& folder) { pv::packwrap::RemoveFolder(folder); }

bool CEquipMngDlg::ImportGalleryFile(const CString& packedFile, OverUnloaded over) {
    const GalleryPlaces places = Places();
    // Without an open project there is no gallery to add to or to replace.
    if (!ProjectGalleryOrSay(places)) return false;
    // A gallery whose unpacked copy lost files while the manager showed it is read again
    // from the project's file first: the merge adds to the gallery saved, never to what
    // a cleaner of the temporary folder left of it.
    if (m_bGalleryLoaded && !CIProject::GetGalleryFolderProblem(places.equipmentFolder).IsEmpty() && !LoadGallery())
        return false;
    if (!m_bGalleryLoaded && over == OverUnloaded::kMergeOnly && !UnreadGalleryKeptOrSay("图库合并没有进行"))
        return false;
    const CString scratch = MakeTempFolder("equ");
    if (scratch.IsEmpty()) {
        WarnBox(SourceRefusal(pv::packwrap::UnpackFailure::kCannotWrite,
                              "临时文件夹" + CString(pv::packwrap::SystemTempFolder().c_str()) + "里不能建立文件夹"));
        return false;
    }
    CReadEqu source;
    bool readable = UnpackGallery(packedFile, scratch);
    if (!readable) {
        WarnBox(SourceRefusal(CPvAzZip::GetLastUnpackFailure(), CPvAzZip::GetLastError()));
    } else if (const CString library = scratch + "/PvSteelEquipment.equ"; !source.Open(library)) {
        // What is wrong with a library that is there (none is said of a missing one).
        const CString why = PathExists(library) ? source.GetOpenError() : CString();
        WarnBox(SourceRefusal(pv::packwrap::UnpackFailure::kDamaged,
                              "没有可读的图库文件PvSteelEquipment.equ" + (why.IsEmpty() ? CString() : "：" + why)));
        readable = false;
    }
    if (!readable) {
        EmptyScratchFolder(scratch);
        return false;
    }
    if (!m_bGalleryLoaded) {
        EmptyScratchFolder(scratch);
        // The chosen gallery becomes the unpacked one; the project's gallery file takes
        // it when the project is saved, so leaving without a save leaves the file as it was.
        if (!UnpackIntoEmptiedFolder(packedFile, places.equipmentFolder)) {
            WarnBox(SourceRefusal(CPvAzZip::GetLastUnpackFailure(), CPvAzZip::GetLastError()));
            return false;
        }
        CIProject::NoteGalleryReplacedWhole();
        const bool loaded = LoadGallery();
        MarkChanged();
        return loaded;
    }
    m_bMergeIncomplete = false;
    CStringArray leaves;
    SourceLeafFolders(source, *this, leaves);
    const HTREEITEM top = m_Tree.GetRootItem();
    if (top != nullptr) m_Tree.SelectItem(top);
    CString lastParent;
    for (INT_PTR i = 0; i < leaves.GetSize(); ++i) MergeLeaf(scratch, leaves[i], lastParent, source);
    EmptyScratchFolder(scratch);
    if (top != nullptr) {
        m_Tree.SelectItem(top);
        m_Tree.Expand(top, TVE_COLLAPSE);
        m_Tree.Expand(top, TVE_EXPAND);
    }
    CIEquipmentData::Save();
    MarkChanged();
    return !m_bMergeIncomplete;
}

void CEquipMngDlg::MergeLeaf(const CString& sourceFolder, const CString& leaf, CString& lastParent, CReadEqu& source) {
    const CString path = leaf.Left(1) == "\\" ? leaf.Mid(1) : leaf;
    const CString target = ProjectPathOfSourcePath(path);
    const HTREEITEM top = m_Tree.GetRootItem();
    const CString topText = top != nullptr ? m_Tree.GetItemText(top) : CString();
    const HTREEITEM item = m_Tree.GetItemByDir(TreeDirOfNamePath(m_strRootPath, topText, target));
    if (item == nullptr) {
        const CString added = AddTypeFromGallery(sourceFolder, path, source);
        // A type whose equipment came without a drawing (the source had none) was named.
        const CString under = ParentOfPath(path);
        if (!added.IsEmpty() && HoldsEquipmentWithoutDrawing(under.IsEmpty() ? added : under + "\\" + added))
            m_bMergeIncomplete = true;
        if (!added.IsEmpty())
            if (const HTREEITEM parentItem =
                    m_Tree.GetItemByDir(TreeDirOfNamePath(m_strRootPath, topText, ParentOfPath(path)))) {
                m_Tree.InsertItem(added, 6, 7, parentItem, TVI_LAST);
                m_Tree.Expand(parentItem, TVE_COLLAPSE);
            }
    } else {
        int image = 0, selected = 0;
        m_Tree.GetItemImage(item, image, selected);
        if (image / 2 == 2)
            MergeHolderOrCopy(sourceFolder, path, source);
        else
            MergeHolderRecords(sourceFolder, path, source);
    }
    // The parent may hold equipment of its own (a type with a folder below it too):
    // merged once for a run of siblings.
    const CString parent = ParentOfPath(path);
    if (parent.IsEmpty() || parent == lastParent) return;
    lastParent = parent;
    if (m_Tree.GetItemByDir(TreeDirOfNamePath(m_strRootPath, topText, parent)) == nullptr) return;
    MergeHolderOrCopy(sourceFolder, parent, source);
}

void CEquipMngDlg::MergeHolderOrCopy(const CString& sourceFolder, const CString& holderPath, CReadEqu& source) {
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    if (!source.GetAllEquipment(holderPath, records) || records.GetSize() == 0) return;
    const CString target = ProjectPathOfSourcePath(holderPath);
    // A holder that lists equipment but lost its drawing gets its files back from the
    // source in MergeHolderRecords; its equipment is not copied a second time.
    ObjArrayPtr<EQUIPMENT::InfoStruct> had;
    const bool holds = CIEquipmentData::GetAllEquipment(target, had) && had.GetSize() > 0;
    if (target == holderPath && !HolderDrawingExists(target) && !holds) {
        if (!CopyTypeFromGallery(sourceFolder, holderPath, source)) m_bMergeIncomplete = true;
        return;
    }
    if (!HolderDrawingExists(target) && !holds) m_TypeFiles.CreateType(NameToFileKey(target), EquipDirSlash());
    MergeHolderRecords(sourceFolder, holderPath, source);
}

void CEquipMngDlg::MergeHolderRecords(const CString& sourceFolder, const CString& holderPath, CReadEqu& source) {
    ObjArrayPtr<EQUIPMENT::InfoStruct> sourceRecords;
    if (!source.GetAllEquipment(holderPath, sourceRecords) || sourceRecords.GetSize() == 0) return;
    const CString sourceKey = SourceFileKey(source, holderPath);
    // The special category lands in the project's own name for it.
    const CString target = ProjectPathOfSourcePath(holderPath);
    ObjArrayPtr<EQUIPMENT::InfoStruct> targetRecords;
    if (!CIEquipmentData::GetAllEquipment(target, targetRecords)) return;
    const CString targetKey = NameToFileKey(target);
    if (sourceKey.IsEmpty() || targetKey.IsEmpty()) return;
    if (targetRecords.GetSize() > 0 && !HolderDrawingExists(target))
        RestoreHolderFiles(EquipDirSlash(), sourceFolder, target, holderPath, source);
    // Equipment added to a holder still without its drawing would have no blocks, and
    // its thumbnails would fall out of step with the equipment listed.
    if (targetRecords.GetSize() > 0 && !HolderDrawingExists(target)) {
        WarnBox("类型“" + target + "”缺少图形文件" + targetKey +
                ".dwg,合并的图库里没有可以补上的图形,该类型的构件没有合并");
        m_bMergeIncomplete = true;
        return;
    }
    CEquipTypeFiles from;
    from.LoadType(sourceKey, sourceFolder + "/");
    m_TypeFiles.Clear();
    m_TypeFiles.LoadType(targetKey, EquipDirSlash());
    const CString systemFolder = Places().systemFolder;
    const CString sourceDrawing = sourceFolder + "/" + sourceKey + ".dwg";
    const bool drawn = PathExists(sourceDrawing);
    std::vector<CString> withoutBlocks;
    for (const EQUIPMENT::InfoStruct* record : sourceRecords) {
        bool present = false;
        for (const EQUIPMENT::InfoStruct* had : targetRecords)
            present = present || had->m_strNodeName == record->m_strNodeName;
        if (present) continue;
        const CString name = CIEquipmentData::AddNewType(target, record->m_strNodeName, EQUIPMENT::EquRec);
        EQUIPMENT::InfoStruct added;
        if (name.IsEmpty() || !CIEquipmentData::GetEquipmentInfo(target + "\\" + name, added)) continue;
        CopyNodeDescription(source, holderPath + "\\" + record->m_strNodeName, target + "\\" + name);
        CIEquipmentData::Save();
        if (drawn)
            CopyRecordBlocks(record->m_strNodeIndex, added.m_strNodeIndex, sourceDrawing,
                             EquipDirSlash() + targetKey + ".dwg");
        else
            withoutBlocks.push_back(name);
        // Slides are named by node index, so the source's own thumbnails are found
        // whatever order its libraries hold them in.
        if (const CSldFileData* slide = SlideNamed(from.Slides2d(), record->m_strNodeIndex))
            m_TypeFiles.Add2dSlideCopy(added.m_strNodeIndex, *slide);
        else
            m_TypeFiles.Add2dSlide(added.m_strNodeIndex, systemFolder + "/SldTemp2d.sld");
        if (const CSldFileData* slide = SlideNamed(from.Slides3d(), record->m_strNodeIndex))
            m_TypeFiles.Add3dSlideCopy(added.m_strNodeIndex, *slide);
        else
            m_TypeFiles.Add3dSlide(added.m_strNodeIndex, systemFolder + "/SldTemp3d.sld");
        m_TypeFiles.SaveLibs();
    }
    from.Clear();
    m_TypeFiles.Clear();
    // The equipment is in, its thumbnails too; only its blocks could not come.
    if (!withoutBlocks.empty()) {
        SayEquipmentWithoutDrawing(target, sourceKey, withoutBlocks);
        m_bMergeIncomplete = true;
    }
}

bool CEquipMngDlg::MergeKeptGallery() {
    const CString kept = Places().projectFolder + "/temp.Zpf";
    if (!PathExists(kept)) return true;
    // The kept copy goes only once it is in: a failed merge leaves it for another try.
    if (!ImportGalleryFile(kept, OverUnloaded::kMergeOnly)) return false;
    std::error_code error;
    fs::remove(Native(kept), error);
    return true;
}

void CEquipMngDlg::OnImportGallery() {
    CFileDialog dialog(TRUE, "zpf", nullptr, OFN_HIDEREADONLY, kGalleryFilter, nullptr);
    const CString start = ToolboxFolder(Places());
    dialog.m_ofn.lpstrTitle = "打开";
    dialog.m_ofn.lpstrInitialDir = start.GetString();
    if (dialog.DoModal() != IDOK) return;
    if (!AskBox(ImportQuestion(m_bGalleryLoaded))) return;
    if (ImportGalleryFile(dialog.GetPathName())) ShowGalleryBox("图库操作成功", GalleryBox::Success);
}

void CEquipMngDlg::OnMergeSystemGallery() {
    if (!AskBox("确定要将系统图库合并到工程中")) return;
    if (ImportGalleryFile(Places().systemFolder + "/equipment.Zpf", OverUnloaded::kMergeOnly))
        ShowGalleryBox("图库操作成功", GalleryBox::Success);
}

void CEquipMngDlg::ExportGallery() {
    const GalleryPlaces places = Places();
    CFileDialog dialog(FALSE, "zpf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kGalleryFilter, nullptr);
    const CString start = ToolboxFolder(places);
    dialog.m_ofn.lpstrTitle = "另存为";
    dialog.m_ofn.lpstrInitialDir = start.GetString();
    if (dialog.DoModal() != IDOK) return;
    // The gallery as it stands now, not as the project last packed it; a library that
    // cannot be written, or a folder that lost its files, writes nothing over the
    // chosen file.
    if (m_bGalleryLoaded && !CIEquipmentData::Save()) {
        WarnBox("导出图库失败: 设备库" + LibraryFilePath() + "不能保存");
        return;
    }
    if (const CString problem = CIProject::GetGalleryFolderProblem(places.equipmentFolder); !problem.IsEmpty()) {
        WarnBox("导出图库失败: 设备库文件夹" + places.equipmentFolder + "里" + problem + "，" + dialog.GetPathName() +
                "保持原样");
        return;
    }
    if (!CPvAzZip::PvAzZip(places.equipmentFolder, dialog.GetPathName())) {
        WarnBox("导出图库失败: " + CPvAzZip::GetLastError());
        return;
    }
    ShowGalleryBox("导出图库成功", GalleryBox::Success);
}
