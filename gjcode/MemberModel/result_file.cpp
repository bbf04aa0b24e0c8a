// The project's "result.gr": the component tree as the class library's archive
// lays it out. Writing goes through a temporary file and a rename, so a failed
// write never leaves a half-written file; a file that could not be read is never
// overwritten by what was left of it.

#include <string>

#include "MemberModel/FaceUser.h"
#include "PartTypeReg/CompTypeMng.h"
#include "PvProjectStore/ModelHooks.h"
#include "ShareFacts/ComData.h"
#include "mfc/archive.h"
#include "mfc/exceptions.h"
#include "mfc/file.h"
#include "model_root.h"
#include "structure.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace {

struct FileState {
    // The folder whose file the model holds; LoadFile reads again when it changes.
    CString loadedFolder;
    // A folder whose file could not be read: its file is left as it is.
    CString unreadableFolder;
};

FileState& Files() {
    static FileState state;
    return state;
}

CString ResultPath(const CString& folder) { return folder + "\\result.gr"; }

bool FileExists(const CString& path) {
    CFileStatus status;
    return CFile::GetStatus(path, status) && !(status.m_attribute & CFile::directory);
}

// The tree as the bytes of its file.
std::string TreeBytes() {
    CMemFile memory(1 << 16);
    CArchive ar(&memory, CArchive::store, 4096);
    CFaceUser2::Serialize(ar, 0, CString(), CString());
    ar.Close();
    const std::vector<BYTE>& bytes = memory.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

bool WriteTree(const CString& path) {
    return pv::win32::ReplaceFileAtomically(pv::path::ToNative(path.view()), TreeBytes()) == 0;
}

// Reads the tree from an existing file; false when it cannot be opened or is
// damaged (the model then holds what was read whole).
bool ReadTree(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        CFaceUser2::Serialize(ar, 0, CString(), CString());
        ar.Close();
    } catch (const CException&) {
        file.Close();
        return false;
    }
    file.Close();
    return true;
}

// Creates the first data and writes it where no file exists yet.
bool CreateTreeFile(const CString& path) {
    CFaceUser2::CreateFirstData();
    return WriteTree(path);
}

// Loading or writing a project's tree is what the project's life cycle asks of us.
struct HookRegistration {
    HookRegistration() {
        ProjectModelHooks hooks = GetProjectModelHooks();
        hooks.loadResultFile = [](const CString& folder) { return CFaceUser2::LoadFile(folder, true); };
        hooks.writeResultFile = [] { return CFaceUser::WriteResultFile(); };
        RegisterProjectModelHooks(hooks);
    }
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
    if (folder.IsEmpty() || folder == Files().unreadableFolder) return false;
    CMyTop::GetInstance();
    return WriteTree(ResultPath(folder));
}

bool CFaceUser2::LoadFile(const CString& folder, bool refreshFloors) {
    if (folder.IsEmpty()) return false;
    InitComponentTypeXml();
    FileState& files = Files();
    if (folder == files.loadedFolder) {
        if (refreshFloors) CFaceUser::UpdateFloorAry();
        return true;
    }
    CFaceUser::Clear();
    const CString path = ResultPath(folder);
    if (!FileExists(path)) {
        if (!CreateTreeFile(path)) return false;
        files.loadedFolder = folder;
        if (files.unreadableFolder == folder) files.unreadableFolder.Empty();
        return true;
    }
    if (!ReadTree(path)) {
        // What was read of a damaged file is not the project's tree: it is
        // neither answered as loaded again nor saved over the file.
        files.unreadableFolder = folder;
        return false;
    }
    if (refreshFloors) CFaceUser::UpdateFloorAry();
    files.loadedFolder = folder;
    if (files.unreadableFolder == folder) files.unreadableFolder.Empty();
    return true;
}

bool CFaceUser::OpenResultFile(const CString& fullPath) {
    CFaceUser2::InitComponentTypeXml();
    if (!FileExists(fullPath)) return CreateTreeFile(fullPath);
    return ReadTree(fullPath);
}

bool CFaceUser::InitResultStru() {
    CFaceUser2::InitComponentTypeXml();
    CreateFirstData();
    return true;
}

void CFaceUser::Clear() {
    CMyTop::Clear();
    // The model no longer holds any project's tree.
    Files().loadedFolder.Empty();
}

void CFaceUser2::Clear() { CFaceUser::Clear(); }

void CFaceUser::CreateFirstData() {
    CMyTop::GetBuilding()->UpdateFloors();
}

void CFaceUser2::CreateFirstData() { CFaceUser::CreateFirstData(); }

void CFaceUser::UpdateFloorAry() { CMyTop::GetBuilding()->UpdateFloors(); }
