// Copying between galleries: blocks, holders with their equipment, slides and node
// descriptions, and the refresh from the system gallery.
#include <filesystem>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "PackWrap/PackWrap.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/EquipTypeFiles.h"
#include "PvDetailDesk/GalleryCopy.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "XmlNodeStore/child_walk.h"
#include "PvProjectStore/PackedGallery.h"
#include "PvProjectStore/Project.h"
#include "PvSysStore/SysData.h"
#include "drawing_access.h"
#include "gallery_boxes.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace gallery {

namespace {

using detail::OpenBlockTable;

struct IndexPair {
    CString source;
    CString target;
    CString name;  // the equipment's name in the project, when it was just added
};

constexpr const char* kSuffixes[] = {"@0", "@1"};

// The blocks of each pair copied from one open drawing into another.
void CopyBlocks(AcDbDatabase& source, AcDbDatabase& target, const std::vector<IndexPair>& pairs) {
    OpenBlockTable table(source, AcDb::kForRead);
    if (!table) return;
    for (const IndexPair& pair : pairs) {
        for (const char* suffix : kSuffixes) {
            const AcDbObjectId block = table.BlockId(pair.source + suffix);
            if (!block.isNull()) detail::CopyBlockAs(source, block, target, pair.target + suffix);
        }
    }
}

// Reads both drawings (the target made when missing), copies the pairs' blocks and
// saves the target.
void CopyBlocksBetween(const CString& sourceDrawing, const CString& targetDrawing, const std::vector<IndexPair>& pairs,
                       bool makeMissingTarget) {
    const std::unique_ptr<AcDbDatabase> source = detail::ReadDrawing(sourceDrawing);
    if (source == nullptr) return detail::Warn("InsertBlock open dwgfile error");
    std::unique_ptr<AcDbDatabase> target = detail::ReadDrawing(targetDrawing);
    if (target == nullptr && makeMissingTarget && !PathExists(targetDrawing))
        target = std::make_unique<AcDbDatabase>(true, true);
    if (target == nullptr) return detail::Warn("open Aimdwgfile error");
    CopyBlocks(*source, *target, pairs);
    target->saveAs(pv::path::ToNative(targetDrawing.view()).c_str());
}

// The equipment of the source holder added below the project node; the node indexes
// they had and got.
std::vector<IndexPair> AddEquipmentOf(CReadEqu& source, const CString& sourcePath, const CString& targetPath) {
    std::vector<IndexPair> pairs;
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    if (!source.GetAllEquipment(sourcePath, records)) return pairs;
    for (const EQUIPMENT::InfoStruct* record : records) {
        const CString name = CIEquipmentData::AddNewType(targetPath, record->m_strNodeName, EQUIPMENT::EquRec);
        EQUIPMENT::InfoStruct added;
        if (name.IsEmpty() || !CIEquipmentData::GetEquipmentInfo(targetPath + "\\" + name, added)) continue;
        CopyNodeDescription(source, sourcePath + "\\" + record->m_strNodeName, targetPath + "\\" + name);
        pairs.push_back({record->m_strNodeIndex, added.m_strNodeIndex, name});
    }
    return pairs;
}

const CSldFileData* FindNamed(const CSlbFileData& library, const CString& name) {
    for (const CSldFileData* slide : library.GetSlbData())
        if (slide->GetName() == name) return slide;
    return nullptr;
}

// The holder's libraries laid out again in the order of its equipment list: each
// equipment's own slide, or for one just brought the source's slide of its old index,
// or a blank one.
void ArrangeSlides(const CString& holderPath, const HolderFiles& target, const HolderFiles& source,
                   const std::vector<IndexPair>& pairs) {
    struct Library {
        CString targetPath;
        CString sourcePath;
    };
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    CIEquipmentData::GetAllEquipment(holderPath, records);
    for (const Library& paths :
         {Library{target.slides2d, source.slides2d}, Library{target.slides3d, source.slides3d}}) {
        CSlbFileData old, brought, arranged;
        old.ReadSlb(FindIgnoringCase(paths.targetPath));
        brought.ReadSlb(FindIgnoringCase(paths.sourcePath));
        for (const EQUIPMENT::InfoStruct* record : records) {
            const CSldFileData* slide = FindNamed(old, record->m_strNodeIndex);
            for (const IndexPair& pair : pairs)
                if (pair.target == record->m_strNodeIndex) slide = FindNamed(brought, pair.source);
            auto* copy = new CSldFileData;
            if (slide != nullptr) slide->CopyData(*copy);
            copy->SetName(record->m_strNodeIndex);
            arranged.AddSldData(copy);
        }
        arranged.SaveAs(paths.targetPath);
    }
}

CString JoinName(const CString& parent, const CString& name) { return parent.IsEmpty() ? name : parent + "\\" + name; }

// The files of the project holder and of the source holder; false when either library
// gives no file key for its path.
bool FilesOfBoth(const CString& targetFolderSlash, const CString& targetPath, const CString& sourceFolder,
                 const CString& sourcePath, CReadEqu& source, HolderFiles& target, HolderFiles& from) {
    return HolderFilesOf(targetFolderSlash, NameToFileKey(targetPath), target) &&
           HolderFilesOf(sourceFolder + "/", SourceFileKey(source, sourcePath), from);
}

bool CopyHolder(const CString& targetFolderSlash, const CString& targetPath, const CString& sourceFolder,
                const CString& sourcePath, CReadEqu& source) {
    HolderFiles target, from;
    if (!FilesOfBoth(targetFolderSlash, targetPath, sourceFolder, sourcePath, source, target, from)) return false;
    const std::vector<IndexPair> pairs = AddEquipmentOf(source, sourcePath, targetPath);
    CIEquipmentData::Save();
    // Equipment whose source holder lost its drawing comes without blocks, and the
    // user is told which (a type holding none needs no drawing yet).
    const bool drawn = PathExists(from.drawing);
    if (drawn) {
        CopyBlocksBetween(from.drawing, target.drawing, pairs, true);
    } else if (!pairs.empty()) {
        std::vector<CString> names;
        for (const IndexPair& pair : pairs) names.push_back(pair.name);
        SayEquipmentWithoutDrawing(targetPath, SourceFileKey(source, sourcePath), names);
    }
    ArrangeSlides(targetPath, target, from, pairs);
    return drawn || pairs.empty();
}

// The source equipment whose graphics each project equipment takes back: the one of
// the same name, else (renamed since) the one at the same place in the list, unless
// that one went to an equipment of its name; the source's node index and the project's.
std::vector<IndexPair> RestorableEquipment(CReadEqu& source, const CString& sourcePath, const CString& targetPath) {
    std::vector<IndexPair> pairs;
    ObjArrayPtr<EQUIPMENT::InfoStruct> from, to;
    if (!source.GetAllEquipment(sourcePath, from) || !CIEquipmentData::GetAllEquipment(targetPath, to)) return pairs;
    const auto targets = static_cast<std::size_t>(to.GetSize()), sources = static_cast<std::size_t>(from.GetSize());
    const auto at = [](const ObjArrayPtr<EQUIPMENT::InfoStruct>& list, std::size_t i) {
        return list[static_cast<INT_PTR>(i)];
    };
    std::vector<std::size_t> match(targets, sources);  // `sources`: none
    std::vector<bool> taken(sources, false);
    for (std::size_t i = 0; i < targets; ++i)
        for (std::size_t j = 0; j < sources && match[i] == sources; ++j)
            if (!taken[j] && at(from, j)->m_strNodeName == at(to, i)->m_strNodeName) {
                match[i] = j;
                taken[j] = true;
            }
    for (std::size_t i = 0; i < targets && i < sources; ++i)
        if (match[i] == sources && !taken[i]) {
            match[i] = i;
            taken[i] = true;
        }
    for (std::size_t i = 0; i < targets; ++i)
        if (match[i] < sources)
            pairs.push_back({at(from, match[i])->m_strNodeIndex, at(to, i)->m_strNodeIndex, CString()});
    return pairs;
}

}  // namespace

bool RestoreHolderFiles(const CString& targetFolderSlash, const CString& sourceFolder, const CString& holderPath,
                        const CString& sourcePath, CReadEqu& source) {
    HolderFiles target, from;
    if (!FilesOfBoth(targetFolderSlash, holderPath, sourceFolder, sourcePath, source, target, from)) return false;
    if (PathExists(target.drawing) || !PathExists(from.drawing)) return false;
    const std::vector<IndexPair> pairs = RestorableEquipment(source, sourcePath, holderPath);
    if (pairs.empty()) return false;
    CopyBlocksBetween(from.drawing, target.drawing, pairs, true);
    ArrangeSlides(holderPath, target, from, pairs);
    return PathExists(target.drawing);
}

void CopyNodeDescription(CReadEqu& source, const CString& sourceRecord, const CString& targetRecord) {
    CNodeTypeDesc* description = source.GetLibNodeTypeDesc(sourceRecord, true);
    if (description == nullptr) return;
    std::unique_ptr<CXMLBase> copy(description->Clone());
    auto* typed = pv::xmlstore::NodeAs<CNodeTypeDesc>(copy.get());
    if (typed != nullptr && CIEquipmentData::ChangeNodeTypeDesc(typed, targetRecord, true)) copy.release();
}

void CopyRecordBlocks(const CString& sourceName, const CString& targetName, const CString& sourceDrawing,
                      const CString& targetDrawing) {
    CopyBlocksBetween(sourceDrawing, targetDrawing, {{sourceName, targetName, CString()}}, false);
}

bool CopyTypeInto(const CString& targetFolderSlash, const CString& sourceFolder, const CString& holderPath,
                  CReadEqu& source) {
    return CopyHolder(targetFolderSlash, holderPath, sourceFolder, holderPath, source);
}

CString AddTypeInto(const CString& targetFolderSlash, const CString& sourceFolder, const CString& typePath,
                    CReadEqu& source) {
    // A type path must name its source key first: no file is named by an ending alone.
    if (SourceFileKey(source, typePath).IsEmpty()) return "";
    const int last = typePath.ReverseFind('\\');
    const CString parent = last > 0 ? typePath.Left(last) : CString();
    const CString name = last >= 0 ? typePath.Mid(last + 1) : typePath;
    const CString added = CIEquipmentData::AddNewType(parent, name, EQUIPMENT::EquItem);
    if (added.IsEmpty()) return "";
    CopyHolder(targetFolderSlash, JoinName(parent, added), sourceFolder, typePath, source);
    return added;
}

bool CopyTypeFromGallery(const CString& sourceFolder, const CString& holderPath, CReadEqu& source) {
    return CopyTypeInto(EquipDirSlash(), sourceFolder, holderPath, source);
}

CString AddTypeFromGallery(const CString& sourceFolder, const CString& typePath, CReadEqu& source) {
    return AddTypeInto(EquipDirSlash(), sourceFolder, typePath, source);
}

namespace {

constexpr const char* kNotRefreshed = ",工程图库没有更新,操作失败";

// Keeps the project's gallery as it stands now, edits since the last project save
// included, in the kept copy (written whole or not at all); a project without an
// unpacked gallery keeps its packed one. False, said with the reason, when it cannot be
// written: a kept copy an earlier refresh left stays then.
bool KeepProjectGallery(const GalleryPlaces& places, bool unpacked, const CString& kept) {
    const CString packed = places.projectFolder + "/equipment.Zpf";
    CString why;
    if (unpacked) {
        if (!CPvAzZip::PvAzZip(places.equipmentFolder, kept)) why = CPvAzZip::GetLastError();
    } else if (PathExists(packed)) {
        const pv::win32::FileContents contents =
            pv::win32::ReadWholeFile(pv::path::ToNative(packed.view()), kMaxGalleryBytes);
        int error = contents.error;
        if (error == 0) error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(kept.view()), contents.bytes);
        if (error != 0) why = "cannot copy " + packed + " to " + kept + ": " + std::strerror(error);
    }
    if (why.IsEmpty()) return true;
    WarnBox("工程图库不能暂存(" + why + ")" + kNotRefreshed);
    return false;
}

// What is wrong with the system gallery unpacked into the folder; empty when its
// library reads.
CString UnpackedSystemGalleryProblem(const CString& folder) {
    const CString library = folder + "/PvSteelEquipment.equ";
    CReadEqu read;
    if (read.Open(library)) return CString();
    CString why = PathExists(library) ? read.GetOpenError() : CString();
    // The reader names the library by its path in the project's scratch folder, which
    // tells the user nothing: the system gallery it came from is named.
    why.Replace(CString(pv::path::ToNative(library.view()).c_str()) + ": ", "");
    return "已损坏(没有可读的图库文件PvSteelEquipment.equ" + (why.IsEmpty() ? CString() : "：" + why) + ")";
}

}  // namespace

bool RefreshGallery(const GalleryPlaces& places) {
    const CString kept = places.projectFolder + "/temp.Zpf";
    const bool unpacked = PathExists(places.equipmentFolder + "/PvSteelEquipment.equ");
    if (!KeepProjectGallery(places, unpacked, kept)) return false;
    // Only the unpacked gallery changes: the project's gallery file stays as the project
    // was last saved until its next save packs the refreshed one, so leaving without a
    // save leaves the gallery last saved.
    const CString system = places.systemFolder + "/equipment.Zpf";
    CString problem;
    if (!UnpackIntoEmptiedFolder(system, places.equipmentFolder))
        problem = PackedGalleryProblem(CPvAzZip::GetLastUnpackFailure()) + "(" + CPvAzZip::GetLastError() + ")";
    else
        problem = UnpackedSystemGalleryProblem(places.equipmentFolder);
    if (!problem.IsEmpty()) {
        WarnBox("系统图库文件" + system + problem + kNotRefreshed);
        // The gallery it held goes back into the folder; the kept copy is not needed then.
        if (!unpacked) EmptyFolderFiles(places.equipmentFolder);
        if (!unpacked || UnpackIntoEmptiedFolder(kept, places.equipmentFolder)) {
            std::error_code error;
            fs::remove(pv::path::ToNative(kept.view()), error);
        }
        return false;
    }
    CIProject::SetFlagEquChange(true);
    return true;
}

bool RefreshFromSystemGallery() {
    const GalleryPlaces places{CISysdata::GetPVSysDir(), CIProject::GetPrjDir(), CIProject::GetCurEquioDir()};
    // Without an open project there is no gallery to refresh (the working folder is no
    // project's); a folder that lost holder files would be kept without them.
    if (!ProjectGalleryOrSay(places)) return false;
    // A gallery whose unpacked copy lost files since the open is read again from its
    // file, as the open reads it: the copy kept for the merge back is never a file that
    // changed since it was read or written, nor what a cleaner left of the folder.
    CIProject::ReadLostGalleryAgain();
    // The project's own equipment may be only in a file the open could not read: the
    // refresh could not bring it back, and a save of the refreshed gallery would leave
    // the next open to roll its back-up away.
    if (!UnreadGalleryKeptOrSay(CString("工程图库没有更新,操作失败"))) return false;
    if (PathExists(places.equipmentFolder + "/PvSteelEquipment.equ"))
        if (const CString problem = CIProject::GetGalleryFolderProblem(); !problem.IsEmpty()) {
            WarnBox("设备库文件夹" + places.equipmentFolder + "里" + problem + ",工程图库没有更新,操作失败");
            return false;
        }
    if (!RefreshGallery(places)) return false;
    CIProject::NoteGalleryFolderWhole();
    return true;
}

}  // namespace gallery
