// The project life cycle: close, new, open, save and the packed equipment gallery.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "CustomDefs/CustomDefs.h"
#include "PackWrap/PackWrap.h"
#include "PvAttribStore/AttData.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvProfiles/SectionDialogs.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/GalleryHolders.h"
#include "PvProjectStore/ModelHooks.h"
#include "PvProjectStore/PackedGallery.h"
#include "PvProjectStore/Project.h"
#include "PvProjectStore/ResultFileMessages.h"
#include "PvProjectStore/ResultFileName.h"
#include "PvRuleStore/PvRuleStore.h"
#include "PvSolids/SolidFactory.h"
#include "PvSysStore/SysData.h"
#include "ShareFacts/ComData.h"
#include "digest_list.h"
#include "mfc/app.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"
#include "msxml/msxml.h"
#include "project_creation.h"
#include "project_document.h"
#include "project_files.h"
#include "sha256.h"
#include "win32/file_io.h"
#include "win32/files.h"
#include "win32/paths.h"
#include "win32/profile.h"

using namespace pv::project;

namespace {

constexpr int kDataVersion = 16;

ProjectDocument& Document() { return ProjectDocument::Get(); }

CString SysFile(const char* name) { return JoinPath(CISysdata::GetPVSysDir(), name); }

// The data version the file declares (the root element's "Version", any letter
// case); `version` keeps its value when the file declares none. False when the file
// is not a project file: not XML, or its root element is not "工程数据".
bool ProbeProjectFile(const CString& path, int& version) {
    const MSXML2::IXMLDOMDocumentPtr probe = MSXML2::CreateDOMDocument();
    if (!probe || !probe->load(path.view())) return false;
    const MSXML2::IXMLDOMNodePtr root = probe->selectSingleNode("工程数据");
    if (!root) return false;
    if (const MSXML2::IXMLDOMNamedNodeMapPtr attributes = root->attributes()) {
        for (long at = 0; at < attributes->length(); ++at) {
            const MSXML2::IXMLDOMNodePtr attribute = attributes->item(at);
            if (attribute && CString(attribute->nodeName()).CompareNoCase("Version") == 0)
                version = static_cast<int>(std::atol(attribute->nodeValue().c_str()));
        }
    }
    return true;
}

// Every item of every speciality gets a fresh index, in order.
void RenumberSystemCodes() {
    CSysCodeNode* codes = Document().FindCodeNode("系统编号");
    if (!codes) return;
    pv::xmlstore::ForEachChildOf<CSysCodeSpec>(*codes, [](CSysCodeSpec& spec) {
        pv::xmlstore::ForEachChildOf<CSysCodeItem>(spec, [](CSysCodeItem& item) { item.SetNodeIndex("0"); });
        pv::xmlstore::ForEachChildOf<CSysCodeItem>(
            spec, [&spec](CSysCodeItem& item) { item.SetNodeIndex(spec.GetUniqueIndex()); });
    });
}

// The file was read whole: its opening back-up is written now (unless its bytes
// are not those its last write left there), of bytesRead when its reader kept them,
// and the close writes its closing one.
void BackUpReadFile(const CString& path, const std::string* bytesRead = nullptr) {
    if (Document().readOnly) return;
    std::string digest;
    WriteBackup(path, kOpeningBackup, &digest, bytesRead);
    if (!digest.empty()) Document().digestsRead[path] = digest;
    Document().wholeFiles.insert(path);
}

constexpr std::initializer_list<const char*> kBackups = {kOpeningBackup, kClosingBackup};

// "，备份X保留不变" for a file that could not be read, when it has back-ups.
CString KeptBackups(const CString& path, std::initializer_list<const char*> tags = kBackups) {
    const CString names = ExistingBackupNames(path, tags);
    return names.IsEmpty() ? CString() : "，备份" + names + "保留不变";
}

// Whether the file no longer holds the bytes its last write left there (its digest
// differs from the one kept): then a message names it as damaged and says what
// follows, and it is treated as a file that cannot be read.
// `advice` (how to recover) ends the message.
bool DamagedSinceWritten(const CString& path, const char* what, const char* consequence,
                         std::initializer_list<const char*> tags = kBackups, const CString& advice = CString()) {
    if (CheckFileDigest(path) != FileDigestCheck::kDiffers) return false;
    Warn(CString(what) + path + "已损坏（与上次写入时记下的SHA-256校验值不符），" + consequence +
         KeptBackups(path, tags) + advice);
    return true;
}

// The user definitions and frames of the project; none when its file is missing or
// cannot be read (the project life cycle never writes the file, so it stays as it is).
void ReadUserDefinitions(const CString& folder) {
    CFaceUserDef::Clear();
    const CString path = JoinPath(folder, "userdef.dat");
    if (!pv::win32::FileExists(path)) return;
    CFile file;
    CString reason;
    if (file.Open(path, CFile::modeRead)) {
        try {
            CArchive archive(&file, CArchive::load, 4096);
            CFaceUserDef::Serialize(archive);
            return;
        } catch (const CException& e) {
            reason = e.what();
        }
    } else {
        reason = "文件打不开";
    }
    Warn("用户定义文件" + path + "不能读入（" + reason + "），工程不带用户定义数据打开，该文件保持原样");
}

// A file read whole that the digest list does not name yet is named by the next save,
// while it holds the bytes read now.
void NoteReadWhole(const CString& path) {
    if (Document().readOnly) return;
    const pv::win32::FileContents contents =
        pv::win32::ReadWholeFile(pv::path::ToNative(path.view()), kMaxProjectFileBytes);
    if (contents.exists && contents.error == 0) Document().digestsRead[path] = Sha256Hex(contents.bytes);
}

// The calculation rules; none when the file is missing, cannot be read or is damaged
// since it was written (only the item settings write it, and not after a failed read).
void ReadRules(const CString& folder) {
    const CString path = JoinPath(folder, "SysDefRule.xml");
    if (CFaceSysRule::InitXMLData(path)) {
        NoteReadWhole(path);
        return;
    }
    if (!pv::win32::FileExists(path)) return;
    Warn("规则文件" + path + "不能读入（" + CFaceSysRule::GetLastError() + "），工程不带计算规则打开，该文件保持原样");
}

// What follows a packed gallery that cannot be read: the gallery is empty, said in
// the words of the road that read it, and the file stays as it is.
constexpr const char* kOpensWithEmptyGallery = "工程以空设备库打开";
constexpr const char* kRereadsNoGallery = "临时文件夹里的设备库不能重新读入，设备库为空";
constexpr const char* kKeptUntilSaved = "，保存修改过的设备库之前该文件保持原样";
constexpr const char* kResultFileKept = "计算结果不能保存，该文件保持原样";

// How a project whose result file cannot be read gets one again: a calculation of the
// whole project replaces the file (its back-ups stay as they are), or a back-up is
// copied over it while the project is closed.
CString ResultRecovery(const CString& path) {
    // What is no file (a folder under its name) no calculation can replace.
    if (!pv::win32::FileExists(path)) return "。把它移走，计算时会写新的结果文件";
    CString advice = "。全楼层、勾选全部构件类型计算（gcl）时，新的计算结果会替换它，备份保持原样";
    if (!ExistingBackupNames(path, kBackups).IsEmpty()) advice += "；也可以关闭工程，把备份复制到它的位置，再打开工程";
    return advice;
}

// Unpacks the project's packed gallery into its emptied equipment folder and reads it
// whole: its library read and no holder file its back-up holds missing. Then the
// document notes its holder files and marks it read whole; otherwise the folder is
// left empty, the message says why, what follows (`emptyGallery`) and that the file
// and its back-up stay as they are until the user saves a changed gallery.
bool ReadPackedGallery(const CString& packed, const CString& equipment, const CString& emptyGallery) {
    ProjectDocument& document = Document();
    document.galleryReadWhole = false;
    document.galleryHolders.clear();
    pv::packwrap::RemoveFolder(equipment);
    if (!pv::win32::FileExists(packed)) {
        Warn("设备库文件" + packed + "不存在，" + emptyGallery);
        return false;
    }
    const CString consequence = emptyGallery + kKeptUntilSaved;
    if (DamagedSinceWritten(packed, "设备库文件", consequence.GetString(), {kGalleryBackup})) return false;
    // A file of no bytes holds no gallery (an empty gallery packs to an archive of its
    // own): it is damaged, and its back-up keeps the good copy.
    std::error_code error;
    if (std::filesystem::file_size(pv::path::ToNative(packed.view()), error) == 0 && !error) {
        Warn("设备库文件" + packed + "已损坏（文件是空的），" + consequence + KeptBackups(packed, {kGalleryBackup}));
        return false;
    }
    if (!UnpackGallery(packed, equipment)) {
        pv::packwrap::RemoveFolder(equipment);
        Warn("设备库文件" + packed + PackedGalleryProblem(CPvAzZip::GetLastUnpackFailure()) + "，不能读入（" +
             CPvAzZip::GetLastError() + "），" + consequence + KeptBackups(packed, {kGalleryBackup}));
        return false;
    }
    // Read whole only once its library has been read: an archive holding no readable
    // library (an empty one, a library cut short, node indexes that are no numbers)
    // is damaged, and its back-up keeps the good copy.
    if (!CIEquipmentData::Open(JoinPath(equipment, kLibraryName))) {
        const CString problem = NoReadableLibrary(equipment, CIEquipmentData::GetOpenError());
        pv::packwrap::RemoveFolder(equipment);
        Warn("设备库文件" + packed + "已损坏（" + problem + "），" + consequence +
             KeptBackups(packed, {kGalleryBackup}));
        return false;
    }
    // A gallery that lacks holder files its back-up holds and its library names (what
    // an older save left of a folder a cleaner had emptied) is not whole: it would roll
    // the drawings and thumbnails out of the back-up.
    const KnownIndexPath known = [](const CString& indexPath) {
        return !CIEquipmentData::GetNamePath(indexPath).IsEmpty();
    };
    const HolderFileSet held = NamedHolderFiles(FolderFileNames(equipment), known);
    std::vector<std::string> backedUp;
    // A gallery the user chose to replace one that could not be read is no later state
    // of the gallery its back-up holds: their holder files are not compared.
    if (!ReplacedOverBackups(packed) && CPvAzZip::PvAzList(BackupPath(packed, kGalleryBackup), backedUp)) {
        const HolderFileSet missing = MissingHolderFiles(NamedHolderFiles(backedUp, known), held, known);
        if (!missing.empty()) {
            pv::packwrap::RemoveFolder(equipment);
            Warn("设备库文件" + packed + "已损坏（" + DescribeMissingHolderFiles(missing) + "，备份里有这些文件），" +
                 consequence + KeptBackups(packed, {kGalleryBackup}));
            return false;
        }
    }
    document.galleryHolders = held;
    document.galleryReadWhole = true;
    return true;
}

// Unpacks the gallery into the project's temporary folder and backs it up once read
// whole. A gallery that cannot be read leaves that folder empty: the project opens with
// an empty gallery, and the file and its back-up stay as they are until the user saves
// a changed gallery.
void UnpackEquipment(const CString& folder) {
    const CString packed = JoinPath(folder, "equipment.Zpf");
    const CString equipment = CIProject::GetCurEquioDir();
    if (equipment.IsEmpty()) {
        Warn("设备库文件" + packed + "不能解包（临时文件夹" + CString(pv::packwrap::SystemTempFolder().c_str()) +
             "里不能建立本工程的文件夹），工程以空设备库打开，该文件保持原样");
        return;
    }
    if (!ReadPackedGallery(packed, equipment, kOpensWithEmptyGallery)) return;
    std::string digest;
    if (WriteBackup(packed, kGalleryBackup, &digest)) NoteReplacedOverBackups(packed, false);
    if (!digest.empty()) Document().digestsRead[packed] = digest;
}

// What a hook of the component model says of the result file; empty when none is registered.
CString HookProblem(const std::function<CString()>& problem) { return problem ? problem() : CString(); }

// A result file whose tree holds no component, where a back-up of it holds other
// bytes: that back-up may hold the results the file lost (a run over a drawing that
// could not be read wrote empty ones), so the empty file never replaces it. A back-up
// of the same bytes (a project never calculated) is written as any other.
bool KeepsResultBackups(const CString& path) {
    const ProjectModelHooks& hooks = GetProjectModelHooks();
    if (!hooks.resultHoldsComponents || pv::path::FileName(path.view()) != kResultFileName) return false;
    if (hooks.resultHoldsComponents()) return false;
    const std::string file = DigestOfFile(path);
    for (const char* tag : kBackups) {
        const CString backup = BackupPath(path, tag);
        if (pv::win32::FileExists(backup) && DigestOfFile(backup) != file) return true;
    }
    return false;
}

// The component tree of the result file, when a component model is loaded and the
// file exists: a tree that cannot be read is neither backed up nor written over.
void ReadResultFile(const CString& folder) {
    const ProjectModelHooks& hooks = GetProjectModelHooks();
    const CString path = JoinPath(folder, kResultFileName);
    std::error_code error;
    if (!hooks.loadResultFile || !std::filesystem::exists(pv::path::ToNative(path.view()), error)) return;
    std::string bytesRead;
    if (hooks.loadResultFile(folder, &bytesRead)) {
        if (!KeepsResultBackups(path)) BackUpReadFile(path, bytesRead.empty() ? nullptr : &bytesRead);
        return;
    }
    Document().unreadResult = path;
    Document().unreadResultDigest = DigestOfFile(path);
    const CString consequence = CString("不能读入，") + kResultFileKept;
    if (!DamagedSinceWritten(path, "结果文件", consequence.GetString(), kBackups, ResultRecovery(path)))
        Warn("结果文件" + path + "不能读入（" + HookProblem(hooks.resultLoadProblem) + "），" + kResultFileKept +
             KeptBackups(path) + ResultRecovery(path));
}

void ChooseCurrentFloor() {
    if (!ComPar.CurFloor.IsEmpty()) return;
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    for (const FloorItemInfo* floor : floors)
        if (floor->m_strName == "1") ComPar.CurFloor = floor->m_strName;
    if (ComPar.CurFloor.IsEmpty() && !floors.IsEmpty()) ComPar.CurFloor = floors[floors.GetSize() - 1]->m_strName;
}

// Notes the file the open could not read, which refuses it; its back-ups stay as
// they are. False.
bool NoteUnreadFile(const CString& path) {
    Document().unreadFile = path;
    return false;
}

// Loads the section catalogue the data version calls for. The catalogue of the
// project opened before is dropped first, so it can never answer for this one.
bool LoadCatalogue(const CString& folder, int dataVersion) {
    PvSteelSecMgr::Clear(nullptr);
    try {
        if (dataVersion >= kDataVersion) {
            const CString path = JoinPath(folder, "SectionFile.sf");
            if (DamagedSinceWritten(path, "截面库文件", "工程不能打开")) return NoteUnreadFile(path);
            CFile file;
            if (!file.Open(path, CFile::modeRead) || file.GetLength() == 0) return NoteUnreadFile(path);
            file.Close();
            if (PvSteelSecMgr::Load()) {
                BackUpReadFile(path);
                return true;
            }
            // A damaged catalogue is said so; the project does not open over it.
            if (const CString error = PvSteelSecMgr::GetLoadError(); !error.IsEmpty()) Warn(error + KeptBackups(path));
            return NoteUnreadFile(path);
        }
        if (dataVersion == 15) {
            // The upgrade takes every size from the system's catalogue into the project's,
            // which the project's list then signs: only one the system's list vouches for.
            const CString unfit =
                SystemFileUnfitForProject(CheckSystemFileDigest(CISysdata::GetPVSysDir(), "SectionFile.sf"));
            if (!unfit.IsEmpty()) {
                Warn("系统文件" + SysFile("SectionFile.sf") + unfit + "，不能用它升级截面库，工程不能打开。" +
                     SystemDigestWayOut(CISysdata::GetPVSysDir()));
                return false;
            }
            if (PvSteelSecMgr::Load1()) return true;
            Warn("升级截面库失败");
            return false;
        }
        return true;
    } catch (const CException&) {
        return false;
    }
}

// Nothing of the project stays current: no path, no project folder, no catalogue
// (nor its tree in the section library), no component tree (the next open reads its
// result file as it is then, not the tree this one held).
void ForgetCurrentProject() {
    if (const ProjectModelHooks& hooks = GetProjectModelHooks(); hooks.forgetResultFile) hooks.forgetResultFile();
    Document().currentPath.Empty();
    Document().wholeFiles.clear();
    Document().digestsRead.clear();
    Document().readOnly = false;
    Document().unreadResult.Empty();
    Document().unreadResultDigest.clear();
    Document().unreadDrawing.Empty();
    Document().openDrawing.Empty();
    CComData::SetComParPrjDir(CString());
    CComData::SetPrjName(CString());
    ExportFunction::ResetSectionDlg();
}

// A damaged digest list is said once, with the files it disagrees with. Neither side
// is taken on trust: those files are read as files the list does not name (their own
// checks still refuse what they cannot read) but not backed up, and the list stays as
// it is for the user to judge.
void WarnOfDamagedList(const CString& projectPath) {
    const std::string folder = NativeFolder(projectPath.view());
    const DigestList list = ReadDigestList(folder);
    if (!list.damaged) return;
    const std::string disputed = JoinedNames(FilesADamagedListDisputes(folder, list));
    CString text = "工程文件的校验值清单" + JoinPath(CString(folder.c_str()), kFileDigestListName) +
                   "已损坏（与清单自身记下的SHA-256校验值不符），不能据它判断文件是否损坏";
    if (!disputed.empty()) text += CString("：与清单不符的文件") + disputed.c_str() + "照常读入，不做备份";
    Warn(text + "；清单和文件都保持原样，保存时不改写清单。核对文件无误后删除该清单，下次保存时重新记下校验值");
}

// Ends a failed open: no project stays open, so none stays locked.
bool FailOpen() {
    ForgetCurrentProject();
    Document().lock.Release();
    return false;
}

// Takes the lock of the project at `path` into `lock` unless this program holds it
// already as the open project's; false when another program holds it.
bool LockProject(const CString& path, ProjectLock& lock) {
    ProjectDocument& document = Document();
    document.lockNote = ProjectLockNote{};
    if (document.lock.Holds(path)) {
        document.lockNote.file = ProjectLock::FileOf(path).c_str();
        return true;
    }
    document.lockNote = lock.Take(path);
    return !document.lockNote.Refuses();
}

void CloseProject() {
    ProjectDocument& document = Document();
    document.previousPath = document.currentPath;
    if (document.previousPath.IsEmpty() || document.readOnly) return;
    CIProject::Save();
    CIProject::SaveSecLib();
    CIProject::SaveCalResult();
    for (const CString& path : document.wholeFiles)
        if (!KeepsResultBackups(path)) WriteBackup(path, kClosingBackup);
}

// The steps of an open, each file backed up as soon as it has been read whole, so
// that a damaged file never replaces the copy its back-up holds.
bool OpenProject(const CString& path, bool loadAll, bool closeAndCheck, bool readOnly = false) {
    int dataVersion = kDataVersion;
    ProjectDocument& document = Document();
    document.unreadFile.Empty();
    // Another program's project is neither read nor written, and the one open stays.
    ProjectLock opening;
    if (!readOnly && !LockProject(path, opening)) return false;
    // A project whose creation was cut short is not whole: its next creation takes back
    // what it wrote.
    if (closeAndCheck && CIProject::IsCreationCutShort(path)) return false;
    if (closeAndCheck) {
        CloseProject();
        if (DamagedSinceWritten(path, "工程文件", "工程不能打开")) {
            NoteUnreadFile(path);
            return FailOpen();
        }
        // Not a project file: nothing of it is read.
        if (!ProbeProjectFile(path, dataVersion)) return FailOpen();
        if (dataVersion > kDataVersion) {
            Warn("该工程为高版本创建，不能打开");
            return false;
        }
        if (dataVersion <= 12 && !readOnly)
            WritePrivateProfileStringA("CADVERSION", "SysCodeNeedRefresh", "1",
                                       JoinPath(CString(pv::path::Folder(path.view())), "version.ini"));
    }
    WarnOfDamagedList(path);
    // A project's reading takes the system folder's files as its damaged list allows.
    if (closeAndCheck) WarnOfUnsoundSystemList(CComData::GetComParSysDir());
    // Nothing of the project open before stays: its catalogue goes (and the section
    // library's tree with it, before the catalogue it shows), and a gallery changed
    // there is not this project's to pack.
    ForgetCurrentProject();
    document.equipmentChanged = false;
    document.galleryReadWhole = false;
    document.galleryReplaced = false;
    document.galleryHolders.clear();
    document.currentPath = path;
    document.readOnly = readOnly;
    const CString folder = CIProject::GetPrjDir();
    // What a save cut short left in the folder goes before anything is read.
    if (!readOnly) pv::win32::RemoveLeftoverTemporaries(pv::path::ToNative(folder.view()));
    if (!document.Top().InitXMLData(path, false)) {
        NoteUnreadFile(path);
        return FailOpen();
    }
    BackUpReadFile(path);
    const CString store = JoinPath(folder, "PvAttribStore.xml");
    if (DamagedSinceWritten(store, "属性库文件", "工程不能打开") || !CIAttDataFile::Open(store)) {
        NoteUnreadFile(store);
        return FailOpen();
    }
    BackUpReadFile(store);
    ReadRules(folder);
    if (loadAll) {
        ReadUserDefinitions(folder);
        UnpackEquipment(folder);
    }
    ChooseCurrentFloor();
    if (!readOnly) WritePrivateProfileStringA("CADVERSION", "当前CAD版本", "2006", JoinPath(folder, "version.ini"));
    if (std::atol(document.Root().Version) < 12) RenumberSystemCodes();
    const CString equipment = CIProject::GetCurEquioDir();
    if (!equipment.IsEmpty()) CIEquipmentData::Open(JoinPath(equipment, kLibraryName));
    CComData::SetComParPrjDir(folder);
    CComData::SetPrjName(CIProject::GetPrjName());
    if (!LoadCatalogue(folder, dataVersion)) return FailOpen();
    // The section library, when open, shows the catalogue just loaded.
    ExportFunction::ResetSectionDlg();
    ReadResultFile(folder);
    // The project's solids are built in its own mode (a number outside 0 to 2 names
    // none and leaves the one in force).
    if (const std::optional<SolidFactory::Mode> mode = CIProject::GetSolidMode()) SolidFactory::SetMode(*mode);
    // The project open before is no longer locked; one only read is not locked at all.
    if (readOnly)
        document.lock.Release();
    else if (!document.lock.Holds(path))
        document.lock = std::move(opening);
    return true;
}

// A file a new project starts with: where the system folder keeps it, and its name in
// the project.
struct StartingFile {
    const char* source;
    const char* name;
};
// What a project made from the system folder copies from it; it needs every one.
constexpr StartingFile kSystemStartingFiles[] = {
    {"PvAttribStore.xml", "PvAttribStore.xml"},
    {"SectionFile.sf", "SectionFile.sf"},
    {"rule/SysDefRule.xml", "SysDefRule.xml"},
    {"equipment.Zpf", "equipment.Zpf"},
    {"userdef.dat", "userdef.dat"},
    {"materialTable.mdb", "materialTable.mdb"},
    {"TranDb.mdb", "TranDb.mdb"},
    {"PvJointSchema.xml", "PvJointSchema.xml"},
    {"DuctVavleData.xml", "DuctVavleData.xml"},
};
// What a project made from a user's template still copies from the system folder.
constexpr StartingFile kSystemFilesBesideTemplate[] = {
    {"TranDb.mdb", "TranDb.mdb"},
    {"SectionFile.sf", "SectionFile.sf"},
    {"PvJointSchema.xml", "PvJointSchema.xml"},
};

std::span<const StartingFile> SystemStartingFiles(const CString& userTemplate) {
    if (userTemplate.IsEmpty()) return kSystemStartingFiles;
    return kSystemFilesBesideTemplate;
}

// Names the system file a new project could not take, and why; it is the creation's
// unread file (CIProject::GetUnreadFile). False.
bool RefuseStartingFile(const CString& source, const CString& why) {
    Document().unreadFile = source;
    Warn("系统文件" + source + why + "，不能新建工程。请恢复该文件（重新安装程序，恢复系统文件夹）后再新建");
    return false;
}

// Whether the system folder can give every file the new project starts with: the first
// that is missing or cannot be read is named, before anything is written.
bool StartingFilesReadable(const CString& userTemplate) {
    for (const StartingFile& file : SystemStartingFiles(userTemplate)) {
        const CString source = SysFile(file.source);
        const pv::win32::FileContents contents =
            pv::win32::ReadWholeFile(pv::path::ToNative(source.view()), kMaxProjectFileBytes);
        if (!contents.exists) return RefuseStartingFile(source, "不存在");
        if (contents.error != 0)
            return RefuseStartingFile(source, "不能读取（" + CString(contents.Problem().c_str()) + "）");
    }
    return true;
}

// Names a file of the new project's folder that cannot be written, and why; it is the
// creation's unwritten file (CIProject::GetUnwrittenFile). False.
bool RefuseUnwritten(const CString& file, const CString& reason) {
    Document().unwrittenFile = file;
    Document().unwrittenReason = reason;
    Warn("文件" + file + "不能写入（" + reason + "），不能新建工程");
    return false;
}

// The system's reason in what a failed write of the XML file at `path` says.
CString WriteFailureReason(const CString& path, const CString& text) {
    const std::string said = "cannot write " + pv::path::ToNative(path.view()) + ": ";
    return text.str().starts_with(said) ? CString(text.str().substr(said.size()).c_str()) : text;
}

// Copies the project's own files from the system folder, or from a user template
// unpacked into a scratch folder inside the new project's folder (TemplateScratchOf; a
// file the template lacks is not copied); a system file that cannot be copied is named.
bool CopyStartingFiles(const CString& folder, const CString& scratch, const CString& userTemplate) {
    CString reason;
    CString failed;
    if (!userTemplate.IsEmpty()) {
        pv::packwrap::RemoveFolder(scratch);
        bool copied = CPvAzZip::PvAzUnZip(userTemplate, scratch);
        const char* database =
            pv::win32::FileExists(JoinPath(scratch, "materialTable.mdb")) ? "materialTable.mdb" : "PipeSpec.xml";
        for (const char* name :
             {"PvAttribStore.xml", "userdef.dat", "equipment.Zpf", "SysDefRule.xml", database, "DuctVavleData.xml"}) {
            if (!copied || !pv::win32::FileExists(JoinPath(scratch, name))) continue;
            copied = CopyIntoProject(JoinPath(scratch, name), JoinPath(folder, name), reason, failed);
            if (!copied && failed == JoinPath(folder, name))
                RefuseUnwritten(failed, reason);
            else if (!copied)
                Warn("用户模板" + userTemplate + "里的" + name + "不能复制到" + folder + "（" + reason +
                     "），不能新建工程");
        }
        pv::packwrap::RemoveFolder(scratch);
        if (!copied) return false;
    }
    for (const StartingFile& file : SystemStartingFiles(userTemplate)) {
        const CString target = JoinPath(folder, file.name);
        if (CopyIntoProject(SysFile(file.source), target, reason, failed)) continue;
        // The system file was read whole before anything was written: a copy that fails
        // is mostly one the project's folder cannot take (a full disk).
        if (failed == target) return RefuseUnwritten(target, reason);
        return RefuseStartingFile(SysFile(file.source), "不能复制到" + target + "（" + reason + "）");
    }
    return true;
}

// The system file a project's starting file at `path` was copied from; empty for
// another file.
CString StartingFileSource(const CString& folder, const CString& path, const CString& userTemplate) {
    for (const StartingFile& file : SystemStartingFiles(userTemplate))
        if (JoinPath(folder, file.name) == path) return SysFile(file.source);
    return CString();
}

// The system folder's files a new project would start from (a user's template supplies
// its own store and rules, never its catalogue) that the folder's digest list does not
// vouch for: one that no longer holds the bytes the list names, one a damaged list (cut
// short, or failing its own check) cannot tell, or any when the folder holds no list that
// can be read. The project copies them as its own and its list would sign them as good,
// so none of them is taken.
std::vector<CIProject::UnvouchedFile> StartingFilesUnvouched(const CString& userTemplate) {
    const CString folder = CISysdata::GetPVSysDir();
    std::vector<const char*> names = {"DefPrjData.pvs", "SectionFile.sf"};
    if (userTemplate.IsEmpty()) names.insert(names.end(), {"PvAttribStore.xml", "rule/SysDefRule.xml"});
    std::vector<CIProject::UnvouchedFile> unvouched;
    for (const char* name : names)
        if (const FileDigestCheck check = CheckSystemFileDigest(folder, name);
            !SystemFileUnfitForProject(check).IsEmpty())
            unvouched.push_back({SysFile(name), check});
    return unvouched;
}

// Why a new project cannot start from those files, naming each, grouped by why, with the
// ways out.
CString StartingFilesRefused(const std::vector<CIProject::UnvouchedFile>& unvouched) {
    CString why;
    for (const FileDigestCheck check :
         {FileDigestCheck::kDiffers, FileDigestCheck::kListDamaged, FileDigestCheck::kNoList}) {
        CString files;
        for (const CIProject::UnvouchedFile& file : unvouched)
            if (file.check == check) files += (files.IsEmpty() ? "" : "、") + file.path;
        if (!files.IsEmpty())
            why += (why.IsEmpty() ? "" : "，") + CString("系统文件") + files + SystemFileUnfitForProject(check);
    }
    return why + (unvouched.size() == 1 ? "，不能用它新建工程。" : "，不能用它们新建工程。") +
           SystemDigestWayOut(CISysdata::GetPVSysDir());
}

}  // namespace

bool CIProject::New(const CString& path, CString& text, const CString& userTemplate) {
    ProjectDocument& document = Document();
    document.unreadFile.Empty();
    document.unwrittenFile.Empty();
    document.unwrittenReason.Empty();
    document.unvouchedStarting.clear();
    ProjectLock creating;
    if (!LockProject(path, creating)) return false;
    // The new project's files would replace another project's of the same names.
    CStringArray others;
    GetOtherProjectFiles(path, others);
    if (!others.IsEmpty()) {
        Warn("文件夹" + CString(pv::path::Folder(path.view())) + "里已有别的工程的文件（" + others[0] +
             (others.GetSize() > 1 ? "等" : "") + "），不能在这里新建工程");
        return false;
    }
    WarnOfUnsoundSystemList(CComData::GetComParSysDir());
    // A damaged system file would start the project with other quantities than the
    // system's: refused before the project open now is closed.
    document.unvouchedStarting = StartingFilesUnvouched(userTemplate);
    if (!document.unvouchedStarting.empty()) {
        Warn(StartingFilesRefused(document.unvouchedStarting));
        return false;
    }
    if (!StartingFilesReadable(userTemplate)) return false;
    CloseProject();
    // From here on the tree in memory is no longer the closed project's, and the lock
    // held is the new project's.
    document.currentPath.Empty();
    if (!document.lock.Holds(path)) document.lock = std::move(creating);
    const ProjectLockNote found = document.lockNote;
    const CString templateFile = SysFile("DefPrjData.pvs");
    if (CISysdata::GetPVSysDir().IsEmpty() || !document.Top().InitXMLData(templateFile, false)) {
        Warn("无法读取工程模板" + templateFile);
        document.lock.Release();
        return false;
    }
    // What an earlier creation of the project cut short left goes first (PRJNEW takes it
    // back before, naming what it removed): the record is this creation's alone.
    if (IsCreationCutShort(path)) TakeBackCreation(path);
    // Begun before the first file is written, the record notes each file as it is
    // written: a creation that fails removes every file it wrote, and one cut short is
    // taken back by the next (TakeBackCutShortCreation).
    CreationRecord record;
    if (const int error = record.Begin(path); error != 0) {
        RefuseUnwritten(CString(CreationRecordOf(path).c_str()), std::strerror(error));
        document.lock.Release();
        return false;
    }
    const auto fail = [&] {
        record.TakeBack();
        return FailOpen();
    };
    if (!document.Top().SaveXMLData(path)) {
        RefuseUnwritten(path, WriteFailureReason(path, document.Top().GetLastErrorText()));
        return fail();
    }
    // Written before it was the open project's file: no digest was taken of it.
    ForgetFileDigest(path);
    document.currentPath = path;
    if (userTemplate.IsEmpty()) text.Empty();
    const CString folder = GetPrjDir();
    const bool opened =
        CopyStartingFiles(folder, TemplateScratchOf(path), userTemplate) && OpenProject(path, true, false);
    // The open found the lock this creation took: what the creation found stands.
    document.lockNote = found;
    if (!opened) {
        // A starting file the open could not read is the system file it was copied from.
        if (const CString source = StartingFileSource(folder, document.unreadFile, userTemplate); !source.IsEmpty())
            document.unreadFile = source;
        return fail();
    }
    record.Finish();
    return true;
}

bool CIProject::IsCreationCutShort(const CString& path) {
    std::error_code error;
    return std::filesystem::exists(CreationRecordOf(path), error);
}

bool CIProject::TakeBackCutShortCreation(const CString& path, CStringArray& removed) {
    removed.RemoveAll();
    if (!IsCreationCutShort(path)) return false;
    // Whoever holds the project's lock may be making it now.
    ProjectLock taking;
    if (!Document().lock.Holds(path) && taking.Take(path).Refuses()) return false;
    for (const std::string& name : TakeBackCreation(path)) removed.Add(name.c_str());
    return true;
}

bool CIProject::Open(const CString& path, bool loadAll) { return OpenProject(path, loadAll, true); }

bool CIProject::OpenToRead(const CString& path) { return OpenProject(path, false, true, true); }

bool CIProject::IsOpenToRead() { return Document().readOnly; }

void CIProject::Close() {
    if (Document().currentPath.IsEmpty()) return;
    CloseProject();
    ForgetCurrentProject();
    Document().lock.Release();
}

bool CIProject::Save() {
    if (Document().currentPath.IsEmpty() || Document().readOnly) return false;
    const bool storeSaved = CIAttDataFile::Save();
    const bool fileSaved = SaveAs(Document().currentPath);
    // Files read whole that the digest list does not name yet (of an older project,
    // or written by another program) are named now, unless they changed since.
    for (const auto& [path, digest] : Document().digestsRead) NameUnlistedFile(path, digest);
    return storeSaved && fileSaved;
}

bool CIProject::SaveAs(const CString& path) {
    if (pv::win32::FileExists(path)) SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    if (Document().Top().SaveXMLData(path)) return true;
    CString message;
    message.Format("保存%s失败!", path);
    Warn(message);
    return false;
}

bool CIProject::SaveZip() {
    ProjectDocument& document = Document();
    if (!document.equipmentChanged) return true;
    const CString folder = GetPrjDir();
    const CString equipment = GetCurEquioDir();
    if (folder.IsEmpty() || equipment.IsEmpty()) return true;
    for (const char* pattern : {"*.bak", "*.tmp"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(JoinPath(equipment, pattern), &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA(JoinPath(equipment, found.cFileName));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    const CString packed = JoinPath(folder, "equipment.Zpf");
    // A folder without a readable library (gone from the temporary folder, emptied by
    // a cleaner) holds no gallery: packing it would put an empty gallery over the
    // file and its back-up. Both stay; the changes went with the folder, so this save
    // says so and the next has nothing left to pack.
    // A folder that lost holder files the library names (the cleaner took the drawings
    // and slide libraries, left the library) would put a gallery without them over both
    // as well.
    if (const CString problem = GetGalleryFolderProblem(); !problem.IsEmpty()) {
        document.equipmentChanged = false;
        Warn("设备库文件夹" + equipment + "里" + problem + "，设备库没有保存，" + packed + "保持原样" +
             KeptBackups(packed, {kGalleryBackup}));
        return false;
    }
    if (pv::win32::FileExists(packed)) SetFileAttributesA(packed, FILE_ATTRIBUTE_NORMAL);
    // A gallery that could not be packed stays marked as changed, so the next save tries again.
    if (!CPvAzZip::PvAzZip(equipment, packed)) return false;
    NoteGalleryFolderWhole();
    // A gallery that could not be read at the open keeps the good copy of its back-up;
    // so does one the user's import replaced, until the project is next opened: the
    // back-up may hold equipment of the project's own that can still be copied back.
    // The list notes which gallery replaced it, so the next open does not take its
    // back-up for an earlier state of it.
    NoteReplacedOverBackups(packed, document.galleryReplaced);
    if (document.galleryReadWhole && !document.galleryReplaced) WriteBackup(packed, kGalleryBackup);
    document.equipmentChanged = false;
    return true;
}

bool CIProject::ReadLostGalleryAgain() {
    ProjectDocument& document = Document();
    const CString equipment = GetCurEquioDir();
    if (!document.galleryReadWhole || document.readOnly || equipment.IsEmpty()) return false;
    const CString problem = GetGalleryFolderProblem();
    if (problem.IsEmpty()) return false;
    // No save could pack that folder: the changes since the last save went with what
    // it lost. The folder holds the file again, so the next save has nothing to pack.
    const bool changed = document.equipmentChanged;
    document.equipmentChanged = false;
    const CString packed = JoinPath(GetPrjDir(), "equipment.Zpf");
    if (!ReadPackedGallery(packed, equipment, kRereadsNoGallery)) return false;
    Warn("临时文件夹里本工程的设备库" + equipment + "不完整（" + problem + "），已从" + packed + "重新读入" +
         (changed ? "；上次保存以后对设备库的修改已丢失" : ""));
    return true;
}

bool CIProject::SaveCalResult() {
    Document().unsavedResultReason.Empty();
    const CString folder = CComData::GetComParPrjDir();
    if (folder.IsEmpty()) {
        Document().unsavedResultReason = "没有打开的工程";
        return false;
    }
    const ProjectModelHooks& hooks = GetProjectModelHooks();
    // Without a component model there is no result to write.
    if (!hooks.loadResultFile || !hooks.writeResultFile) return true;
    const CString path = JoinPath(folder, kResultFileName);
    if (!hooks.loadResultFile(folder, nullptr)) {
        // The very bytes the open could not read, and said so: no tree was read from
        // them, nor has one replaced them since, so no result is held that this save
        // could lose.
        if (path == Document().unreadResult && DigestOfFile(path) == Document().unreadResultDigest) return true;
        AfxMessageBox(ResultFileNotLoaded(folder, "计算结果不能保存"));
        Document().unsavedResultReason = HookProblem(hooks.resultLoadProblem);
        return false;
    }
    if (!hooks.writeResultFile()) {
        Document().unsavedResultReason = HookProblem(hooks.resultWriteProblem);
        return false;
    }
    // A file that replaced one the open could not read does not replace its back-ups.
    if (path != Document().unreadResult) Document().wholeFiles.insert(path);
    return true;
}

bool CIProject::SaveSecLib() {
    try {
        if (PvSteelSecMgr::Save()) return true;
    } catch (const CException&) {
        return false;
    }
    if (const CString why = PvSteelSecMgr::GetSaveError(); !why.IsEmpty())
        Warn("截面库文件" + JoinPath(GetPrjDir(), "SectionFile.sf") + "写不进去（" + why + "），截面库没有保存");
    return false;
}

CString CIProject::GetUnreadFile() { return Document().unreadFile; }

CString GetUnsavedResultReason() { return Document().unsavedResultReason; }

std::vector<CIProject::UnvouchedFile> CIProject::GetUnvouchedStartingFiles() { return Document().unvouchedStarting; }

CString CIProject::GetUnwrittenFile(CString& reason) {
    reason = Document().unwrittenReason;
    return Document().unwrittenFile;
}

ProjectLockNote CIProject::GetLockNote() { return Document().lockNote; }

CString CIProject::GetBackupPath(const CString& filePath, bool closing) {
    return BackupPath(filePath, closing ? kClosingBackup : kOpeningBackup);
}

void CIProject::NoteDrawingRead(const CString& drawingPath) {
    if (Document().currentPath.IsEmpty()) return;
    BackUpReadFile(drawingPath);
}

void CIProject::NoteDrawingWritten(const CString& drawingPath) {
    if (Document().currentPath.IsEmpty()) return;
    Document().wholeFiles.insert(drawingPath);
    if (drawingPath == Document().unreadDrawing) Document().unreadDrawing.Empty();
}

void CIProject::NoteDrawingUnread(const CString& drawingPath) {
    if (Document().currentPath.IsEmpty()) return;
    Document().unreadDrawing = drawingPath;
}

CString CIProject::GetUnreadDrawing() { return Document().unreadDrawing; }

void CIProject::NoteDrawingOpen(const CString& drawingPath) {
    if (Document().currentPath.IsEmpty()) return;
    Document().openDrawing = drawingPath;
}

void CIProject::NoteDrawingClosed() { Document().openDrawing.Empty(); }

CString CIProject::GetOpenDrawing() { return Document().openDrawing; }

void CIProject::GetKeptCopies(const CString& filePath, CStringArray& paths) {
    paths.RemoveAll();
    for (const CString& copy : KeptCopies(filePath)) paths.Add(copy);
}

bool CIProject::IsKeptCopyName(const CString& name, const CString& filePath) {
    return IsCopyName(name.view(), pv::path::FileName(filePath.view()));
}

void CIProject::GetDrawingAsidePlan(const CString& drawingPath, bool withFile, CStringArray& from, CStringArray& to) {
    from.RemoveAll();
    to.RemoveAll();
    for (const AsideMove& move : DrawingAsidePlan(drawingPath, withFile)) {
        from.Add(move.from);
        to.Add(move.to);
    }
}

bool CIProject::SetDrawingAside(const CString& drawingPath, bool withFile, CStringArray& from, CStringArray& to,
                                CString& reason) {
    from.RemoveAll();
    to.RemoveAll();
    if (Document().currentPath.IsEmpty() || Document().readOnly) {
        reason = "没有打开的工程";
        return false;
    }
    std::vector<AsideMove> done;
    const bool setAside = pv::project::SetDrawingAside(drawingPath, withFile, done, reason);
    for (const AsideMove& move : done) {
        from.Add(move.from);
        to.Add(move.to);
    }
    return setAside;
}

bool CIProject::IsDrawingLost(const CString& drawingPath) {
    if (Document().currentPath.IsEmpty()) return false;
    if (ReadDigestList(NativeFolder(drawingPath.view())).Names(NameOf(drawingPath.view()))) return true;
    return !KeptCopies(drawingPath).empty() || pv::win32::FileExists(JoinPath(GetPrjDir(), kResultFileName));
}

CString CIProject::GetDrawingNoFileReason(const CString& drawingPath) {
    const std::string path = pv::path::ToNative(drawingPath.view());
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)) ||
        std::filesystem::is_regular_file(std::filesystem::status(path, error)))
        return CString();
    return pv::win32::ReadWholeFile(path, 0).Problem().c_str();
}

bool CIProject::TakeDrawingAsItIs(const CString& drawingPath) {
    if (Document().currentPath.IsEmpty() || Document().readOnly) return false;
    const std::string digest = DigestOfFile(drawingPath);
    if (digest.empty()) return false;
    const std::string folder = NativeFolder(drawingPath.view());
    DigestList list = ReadDigestList(folder);
    if (list.damaged) return false;
    list.files[NameOf(drawingPath.view())] = digest;
    list.writing.erase(NameOf(drawingPath.view()));
    return WriteDigestList(folder, list) == 0;
}

CString CIProject::GetCurEquioDir() {
    if (Document().currentPath.IsEmpty()) return CString();
    // A project file named ".pvs", "..pvs" or "...pvs" has a name that is no folder's
    // ("", ".", ".."): its gallery gets a folder all the same.
    CString name = GetPrjName();
    if (name.IsEmpty() || name.SpanIncluding(".") == name) name = "_" + name;
    if (!CFaceZip::InitTempDir("parvexsteel1\\" + name)) return CString();
    return JoinPath(CFaceZip::GetTempDir(), "equipment");
}
