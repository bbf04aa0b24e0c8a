// The project's "result.gr": the component tree as the class library's archive
// lays it out. Writing goes through a temporary file and a rename, so a failed
// write never leaves a half-written file; a file that could not be read, or that
// is damaged since it was written, is never overwritten by what was left of it.

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "MemberModel/FaceUser.h"
#include "PartTypeReg/CompTypeMng.h"
#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/ModelHooks.h"
#include "PvProjectStore/ResultFileName.h"
#include "ShareFacts/ComData.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"
#include "count_check.h"
#include "model_root.h"
#include "result_tree.h"
#include "structure.h"
#include "win32/file_io.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace {

// Where the tree in memory came from, which decides what it may be written over.
enum class TreeOrigin {
    kCleared,  // nothing loaded since the last clear (or since start-up)
    kBuilt,  // first data built on purpose: a new project's tree
    kFile,  // read whole from, or last written to, `file`
};

struct FileState {
    TreeOrigin origin = TreeOrigin::kCleared;
    std::string file;
    // A file that could not be read: it is left as it is.
    std::string unreadableFile;
    // Why the last write wrote nothing.
    std::string writeProblem;
    // Why the last load read no tree.
    std::string loadProblem;
};

FileState& Files() {
    static FileState state;
    return state;
}

// One spelling per file, whatever separators the caller used.
std::string FileKey(const CString& path) {
    return std::filesystem::path(pv::path::ToNative(path.view())).lexically_normal().string();
}

CString ResultPath(const CString& folder) { return folder + "\\" + kResultFileName; }

// The tree now is the content of that file.
void HoldFile(const CString& path) {
    FileState& files = Files();
    files.origin = TreeOrigin::kFile;
    files.file = FileKey(path);
    if (files.unreadableFile == files.file) files.unreadableFile.clear();
}

bool HoldsFile(const CString& path) { return Files().origin == TreeOrigin::kFile && Files().file == FileKey(path); }

// A tree that was neither read whole nor built on purpose (a cleared tree, what
// was left of a damaged file) never replaces an existing file.
bool MayWriteOver(const CString& path) {
    const FileState& files = Files();
    if (FileKey(path) == files.unreadableFile) return false;
    return files.origin != TreeOrigin::kCleared || !pv::win32::FileExists(path);
}

// What an archive stores, collected in the text that is written to disk, so the
// bytes are not copied from a file in memory first. Only appending is asked of it.
class BytesSink : public CFile {
public:
    void Write(const void* data, UINT count) override { bytes.append(static_cast<const char*>(data), count); }
    ULONGLONG GetPosition() const override { return bytes.size(); }
    ULONGLONG GetLength() const override { return bytes.size(); }

    std::string bytes;
};

// The tree as the bytes of its file.
std::string TreeBytes() {
    // Room for a little more than the last tree written took: a file of tens of
    // megabytes is not grown by copying it again and again.
    static std::size_t lastSize = 0;
    BytesSink sink;
    sink.bytes.reserve(lastSize + lastSize / 8);
    CArchive ar(&sink, CArchive::store, 1 << 16);
    CFaceUser2::Serialize(ar, 0, CString(), CString());
    ar.Close();
    lastSize = sink.bytes.size();
    return std::move(sink.bytes);
}

bool WriteTree(const CString& path) {
    if (const int error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), TreeBytes()); error != 0) {
        Files().writeProblem = std::strerror(error);
        return false;
    }
    Files().writeProblem.clear();
    HoldFile(path);
    return true;
}

// The largest result file read, as for the project's other files.
constexpr std::size_t kMaxResultFileBytes = 1024 * pv::win32::kMiB;

// Reads the tree from the bytes of its file; false when they are damaged, hold bytes
// after the tree, or hold a count no count field takes (then *problem, when given,
// tells where).
bool ReadTree(std::string& bytes, std::string* problem = nullptr) {
    CMemFile file;
    file.Attach(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    bool whole = false;
    try {
        CArchive ar(&file, CArchive::load, 1 << 16);
        CFaceUser2::Serialize(ar, 0, CString(), CString());
        ar.Close();  // hands back what the archive read ahead
        whole = file.GetPosition() == file.GetLength();
    } catch (const CException&) {}
    file.Detach();
    if (!whole) return false;
    if (const std::optional<CString> count = FindCountOutOfRange(*CMyTop::GetBuilding())) {
        if (problem) *problem = count->GetString();
        return false;
    }
    return true;
}

// Replaces the tree by the file's, read once for its digest and its tree (its bytes
// then moved into *bytesRead, when given, for the back-up of a file read whole); when
// the file cannot be read, or no longer holds what its last write left there (its
// digest differs from the one the project keeps), the tree is left empty and cleared,
// and the file is marked so that nothing is written over it.
bool LoadTree(const CString& path, std::string* bytesRead = nullptr) {
    CFaceUser::Clear();
    pv::win32::FileContents contents = pv::win32::ReadWholeFile(pv::path::ToNative(path.view()), kMaxResultFileBytes);
    const bool read = contents.exists && contents.error == 0;
    const bool damaged = read && CheckFileDigest(path, contents.bytes) == FileDigestCheck::kDiffers;
    std::string heldProblem;
    if (read && !damaged && ReadTree(contents.bytes, &heldProblem)) {
        HoldFile(path);
        Files().loadProblem.clear();
        if (bytesRead) *bytesRead = std::move(contents.bytes);
        return true;
    }
    // What was read of the tree goes (nothing of a damaged or unread file was).
    if (read && !damaged) CFaceUser::Clear();
    Files().unreadableFile = FileKey(path);
    Files().loadProblem = !read     ? contents.Problem()
                          : damaged ? std::string("已损坏，与上次写入时记下的SHA-256校验值不符")
                          : heldProblem.empty() ? std::string("内容不是完整的构件树")
                                                : "已损坏：" + heldProblem;
    return false;
}

// A new tree of first data, written where no file exists yet.
bool CreateTreeFile(const CString& path) {
    CFaceUser::Clear();
    CFaceUser2::CreateFirstData();
    if (WriteTree(path)) {
        Files().loadProblem.clear();
        return true;
    }
    Files().loadProblem = Files().writeProblem;
    return false;
}

// Whether no file is there to read: nothing under the name, or a link to nothing (a
// new file replaces the link). A folder there is read, and refused as no file.
bool NothingToRead(const CString& path) {
    std::error_code error;
    return !std::filesystem::exists(pv::path::ToNative(path.view()), error) && !error;
}

// The project folder's tree, as CFaceUser2::LoadFile; *bytesRead as for LoadTree.
bool LoadProjectTree(const CString& folder, bool refreshFloors, std::string* bytesRead) {
    if (folder.IsEmpty()) {
        Files().loadProblem = "没有打开的工程";
        return false;
    }
    CFaceUser2::InitComponentTypeXml();
    const CString path = ResultPath(folder);
    if (HoldsFile(path)) {
        if (refreshFloors) CFaceUser::UpdateFloorAry();
        return true;
    }
    if (NothingToRead(path)) return CreateTreeFile(path);
    if (!LoadTree(path, bytesRead)) return false;
    if (refreshFloors) CFaceUser::UpdateFloorAry();
    return true;
}

}  // namespace

CBuilding* LoadedOrProjectTree() {
    if (Files().origin == TreeOrigin::kCleared) {
        const CString folder = CComData::GetComParPrjDir();
        const CString path = ResultPath(folder);
        if (!folder.IsEmpty() && FileKey(path) != Files().unreadableFile && pv::win32::FileExists(path))
            LoadProjectTree(folder, true, nullptr);
    }
    return CMyTop::GetBuilding();
}

namespace {

// Whether the tree holds any component, calculated or made by hand.
bool HoldsComponents() {
    const CBuilding* building = CMyTop::GetBuilding();
    return building != nullptr && (building->ContainsKind(PV_PICCOM) || building->ContainsKind(PV_ACCPICCOM) ||
                                   building->ContainsKind(PV_USERCOM));
}

// Loading or writing a project's tree is what the project's life cycle asks of us.
struct HookRegistration {
    HookRegistration() {
        ProjectModelHooks hooks = GetProjectModelHooks();
        hooks.loadResultFile = [](const CString& folder, std::string* bytesRead) {
            return LoadProjectTree(folder, true, bytesRead);
        };
        hooks.writeResultFile = [] { return CFaceUser::WriteResultFile(); };
        hooks.forgetResultFile = [] { CFaceUser::Clear(); };
        hooks.resultHoldsComponents = HoldsComponents;
        hooks.resultLoadProblem = CFaceUser::GetLoadProblem;
        hooks.resultWriteProblem = CFaceUser::GetWriteProblem;
        RegisterProjectModelHooks(hooks);
    }
    // The project library may outlive us (a module that links us is unloaded first):
    // it must not keep calling, or destroying, functions whose code is gone.
    ~HookRegistration() {
        ProjectModelHooks hooks = GetProjectModelHooks();
        hooks.loadResultFile = nullptr;
        hooks.writeResultFile = nullptr;
        hooks.forgetResultFile = nullptr;
        hooks.resultHoldsComponents = nullptr;
        hooks.resultLoadProblem = nullptr;
        hooks.resultWriteProblem = nullptr;
        RegisterProjectModelHooks(hooks);
    }
    HookRegistration(const HookRegistration&) = delete;
    HookRegistration& operator=(const HookRegistration&) = delete;
};
const HookRegistration hookRegistration;

}  // namespace

void CFaceUser2::InitComponentTypeXml() {
    const CString path = CComData::GetComParSysDir() + "\\ComponentType.xml";
    ICompTypeMngFactory::SetComTypeMangerXmlFile(path.GetString());
}

void CFaceUser2::SetSerializeType(int) {}

bool CFaceUser2::Serialize(CArchive& ar, int, const CString&, const CString&) {
    CMyTop::SerializeTree(ar);
    return true;
}

bool CFaceUser::WriteResultFile() {
    const CString folder = CComData::GetComParPrjDir();
    if (folder.IsEmpty()) {
        Files().writeProblem = "没有打开的工程";
        return false;
    }
    const CString path = ResultPath(folder);
    if (!MayWriteOver(path)) {
        Files().writeProblem = "该文件不能读入，保持原样";
        return false;
    }
    CMyTop::GetInstance();
    return WriteTree(path);
}

namespace {

// The tree a run may give up: its bytes and the state of its file.
struct KeptTree {
    std::string bytes;
    FileState files;
    CBuilding::FloorLevels floorLevels;  // not in the bytes
};

std::optional<KeptTree>& Kept() {
    static std::optional<KeptTree> kept;
    return kept;
}

}  // namespace

void CFaceUser::KeepTree() {
    CMyTop::GetInstance();
    Kept() = KeptTree{TreeBytes(), Files(), CMyTop::GetBuilding()->SyncedLevels()};
}

bool CFaceUser::PutBackKeptTree() {
    std::optional<KeptTree> kept = std::move(Kept());
    Kept().reset();
    if (!kept) return false;
    CFaceUser::Clear();
    // The bytes were written from a whole tree a moment ago: they read back whole. Were
    // they not to, the tree stays cleared: the next load reads the file again, and
    // nothing is written over it meanwhile.
    if (!ReadTree(kept->bytes)) {
        CFaceUser::Clear();
        return false;
    }
    CMyTop::GetBuilding()->SetSyncedLevels(std::move(kept->floorLevels));
    const std::string writeProblem = Files().writeProblem;
    Files() = std::move(kept->files);
    Files().writeProblem = writeProblem;
    return true;
}

void CFaceUser::ForgetKeptTree() { Kept().reset(); }

bool CFaceUser2::IsResultFileUnreadable(const CString& folder) {
    return !folder.IsEmpty() && Files().unreadableFile == FileKey(ResultPath(folder)) &&
           pv::win32::FileExists(ResultPath(folder));
}

bool CFaceUser2::StartOverUnreadableFile(const CString& folder) {
    if (!IsResultFileUnreadable(folder)) return false;
    CFaceUser::Clear();
    CreateFirstData();
    Files().origin = TreeOrigin::kBuilt;
    Files().unreadableFile.clear();
    CFaceUser::UpdateFloorAry();
    return true;
}

CString CFaceUser::GetWriteProblem() { return CString(Files().writeProblem.c_str()); }

CString CFaceUser::GetLoadProblem() { return CString(Files().loadProblem.c_str()); }

bool CFaceUser2::LoadFile(const CString& folder, bool refreshFloors) {
    return LoadProjectTree(folder, refreshFloors, nullptr);
}

bool CFaceUser::OpenResultFile(const CString& fullPath) {
    CFaceUser2::InitComponentTypeXml();
    if (NothingToRead(fullPath)) return CreateTreeFile(fullPath);
    return LoadTree(fullPath);
}

bool CFaceUser::InitResultStru() {
    CFaceUser2::InitComponentTypeXml();
    CreateFirstData();
    Files().origin = TreeOrigin::kBuilt;  // asked for: may replace the project's file
    return true;
}

void CFaceUser::Clear() {
    CMyTop::Clear();
    // The model no longer holds any project's tree.
    FileState& files = Files();
    files.origin = TreeOrigin::kCleared;
    files.file.clear();
}

void CFaceUser2::Clear() { CFaceUser::Clear(); }

void CFaceUser::CreateFirstData() {
    CMyTop::GetBuilding()->UpdateFloors();
    // First data on an empty tree is a new project's tree; on a loaded one it
    // stays that file's.
    if (Files().origin == TreeOrigin::kCleared) Files().origin = TreeOrigin::kBuilt;
}

void CFaceUser2::CreateFirstData() { CFaceUser::CreateFirstData(); }

void CFaceUser::UpdateFloorAry() { CMyTop::GetBuilding()->UpdateFloors(); }
