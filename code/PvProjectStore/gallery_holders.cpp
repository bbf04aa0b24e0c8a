// The holder files a gallery's library names, and the guard that keeps a folder which
// lost them from being packed.
#include "PvProjectStore/GalleryHolders.h"

#include <filesystem>
#include <system_error>

#include "PvDetailData/ReadEqu.h"
#include "PvProjectStore/Project.h"
#include "project_document.h"
#include "project_files.h"
#include "win32/ascii_fold.h"
#include "win32/files.h"
#include "win32/paths.h"

namespace fs = std::filesystem;
using namespace pv::project;

namespace {

// NamedHolderFiles lowers a name's case before it is matched against these, so each ending must
// itself be lower case. ForgetGalleryHolderFiles uses the same list, so an ending added here
// counts for both.
constexpr const char* kHolderEndings[] = {".dwg", "@2d.slb", "@3d.slb"};
constexpr std::size_t kNamedInMessage = 4;

// The index path a holder file's name stands for; empty when it is no holder file.
CString IndexPathOfHolderFile(const std::string& lowerName) {
    for (const std::string_view ending : kHolderEndings) {
        if (lowerName.size() <= ending.size() || !lowerName.ends_with(ending)) continue;
        const std::string key = lowerName.substr(0, lowerName.size() - ending.size());
        // A holder's levels are parted by "$", so a key with a path separator in it names no
        // holder file.
        if (key.find_first_of("/\\") != std::string::npos) return CString();
        CString indexPath(key.c_str());
        indexPath.Replace("$", "\\");
        return indexPath;
    }
    return CString();
}

// Whether the project's unpacked library names the index path, read from its file.
KnownIndexPath KnownTo(CReadEqu& library) {
    // The library is captured by reference: the returned function must not be called after that
    // CReadEqu is gone.
    return [&library](const CString& indexPath) { return !library.GetNamePath(indexPath).IsEmpty(); };
}

// The empty part appended to each path makes "equipment" and "equipment\" normalise to the same
// text. Two empty paths are not the same folder, so a project without a folder matches nothing.
// Only the text is compared; the disk is not asked.
bool SameFolder(const CString& first, const CString& second) {
    const auto normal = [](const CString& path) {
        return (fs::path(pv::path::ToNative(path.view())) / "").lexically_normal();
    };
    return !first.IsEmpty() && !second.IsEmpty() && normal(first) == normal(second);
}

}  // namespace

namespace pv::project {

// The reason is added only when the library file exists; for a missing file the message just says
// there is no readable library.
CString NoReadableLibrary(const CString& equipment, const CString& reason) {
    const bool there = pv::win32::FileExists(JoinPath(equipment, kLibraryName));
    return CString("没有可读的设备库") + kLibraryName + (there && !reason.IsEmpty() ? "：" + reason : CString());
}

}  // namespace pv::project

// The names come back in lower case, so two sets made here can be compared exactly even if the
// files' case on disk has changed since.
HolderFileSet NamedHolderFiles(const std::vector<std::string>& names, const KnownIndexPath& known) {
    HolderFileSet named;
    for (const std::string& name : names) {
        const std::string lower = pv::win32::LowerAscii(name);
        const CString indexPath = IndexPathOfHolderFile(lower);
        if (!indexPath.IsEmpty() && known(indexPath)) named.insert(lower);
    }
    return named;
}

// Errors go into a code instead of being thrown. A folder that cannot be opened gives an empty
// list, and a listing that breaks off gives the names read so far.
std::vector<std::string> FolderFileNames(const CString& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = fs::directory_iterator(pv::path::ToNative(folder.view()), error);
         !error && it != fs::directory_iterator(); it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    return names;
}

// The earlier names are first cut down to those the library still names. If "a.dwg" and "b.dwg"
// were noted and only "a.dwg" is there, "b.dwg" is missing only while the library knows index path
// "b"; once its entry is gone, nothing is missing.
HolderFileSet MissingHolderFiles(const HolderFileSet& had, const HolderFileSet& has, const KnownIndexPath& known) {
    HolderFileSet missing;
    for (const std::string& name : NamedHolderFiles({had.begin(), had.end()}, known))
        if (!has.contains(name)) missing.insert(name);
    return missing;
}

CString DescribeMissingHolderFiles(const HolderFileSet& missing) {
    CString names;
    std::size_t listed = 0;
    for (const std::string& name : missing) {
        // With six files missing, the message gives the count 6, four names and "…". With exactly
        // four the loop ends before this test, so no "…" follows.
        if (listed == kNamedInMessage) {
            names += "…";
            break;
        }
        names += (listed++ == 0 ? "" : "、") + CString(name.c_str());
    }
    CString text;
    text.Format("缺少设备库列出的%d个文件（%s）", static_cast<int>(missing.size()), names.GetString());
    return text;
}

CString CIProject::GetGalleryFolderProblem(const CString& folder) {
    CReadEqu library;
    if (folder.IsEmpty() || !library.Open(JoinPath(folder, kLibraryName)))
        return NoReadableLibrary(folder, library.GetOpenError());
    // The files noted are those of the project's folder.
    if (!SameFolder(folder, GetCurEquioDir())) return CString();
    const KnownIndexPath known = KnownTo(library);
    // Both sides are filtered by the same open library, so a file it does not name can neither be
    // missed nor make up for one.
    const HolderFileSet missing = MissingHolderFiles(ProjectDocument::Get().galleryHolders,
                                                     NamedHolderFiles(FolderFileNames(folder), known), known);
    return missing.empty() ? CString() : DescribeMissingHolderFiles(missing);
}

CString CIProject::GetGalleryFolderProblem() { return GetGalleryFolderProblem(GetCurEquioDir()); }

void CIProject::NoteGalleryFolderWhole() {
    const CString equipment = GetCurEquioDir();
    CReadEqu library;
    HolderFileSet& holders = ProjectDocument::Get().galleryHolders;
    // Emptied before the library is opened: if that fails, no names from an earlier state stay
    // behind to be reported as missing.
    holders.clear();
    if (!equipment.IsEmpty() && library.Open(JoinPath(equipment, kLibraryName)))
        holders = NamedHolderFiles(FolderFileNames(equipment), KnownTo(library));
}

// Setting galleryReadWhole also makes GetUnreadGalleryKept return empty from here on.
void CIProject::NoteGalleryReplacedWhole() {
    NoteGalleryFolderWhole();
    ProjectDocument::Get().galleryReadWhole = true;
    ProjectDocument::Get().galleryReplaced = true;
}

CString CIProject::GetGalleryBackup() {
    const CString folder = GetPrjDir();
    if (folder.IsEmpty()) return CString();
    const CString backup = BackupPath(JoinPath(folder, "equipment.Zpf"), kGalleryBackup);
    return pv::win32::FileExists(backup) ? backup : CString();
}

CString CIProject::GetUnreadGalleryKept() {
    const CString folder = GetPrjDir();
    if (ProjectDocument::Get().galleryReadWhole || folder.IsEmpty()) return CString();
    const CString packed = JoinPath(folder, "equipment.Zpf");
    CString kept;
    // Only files that exist are named; when both do, the result is the two paths joined by "和".
    for (const CString& path : {packed, BackupPath(packed, kGalleryBackup)})
        if (pv::win32::FileExists(path)) kept += (kept.IsEmpty() ? "" : "和") + path;
    return kept;
}

void CIProject::ForgetGalleryHolderFiles(const CString& key) {
    HolderFileSet& holders = ProjectDocument::Get().galleryHolders;
    for (const char* ending : kHolderEndings) holders.erase(pv::win32::LowerAscii(key.str() + ending));
}
