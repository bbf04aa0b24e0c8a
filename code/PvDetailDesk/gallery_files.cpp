// The files of a gallery folder, named by the holders' file keys.
#include <filesystem>
#include <system_error>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/PackedGallery.h"
#include "PvProjectStore/Project.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace gallery {

// A key is runs of digits joined by single '$' signs: "3$12" passes, while "", "$3", "3$$1" and
// "3$" fail, since a '$' must follow a digit and the last character must be a digit. Refusing
// everything else also keeps separators and dots out of the file names built from a key.
bool IsFileKey(const CString& key) {
    bool digitBefore = false;
    for (const char c : key.view()) {
        if (c == '$' && digitBefore)
            digitBefore = false;
        else if (c >= '0' && c <= '9')
            digitBefore = true;
        else
            return false;
    }
    return digitBefore;
}

// The index path "3\12" becomes the key "3$12". A path that gives no valid key yields an empty
// string, which callers test for.
CString FileKeyOfIndexPath(const CString& indexPath) {
    CString key = indexPath;
    key.Replace("\\", "$");
    return IsFileKey(key) ? key : CString();
}

CString NameToFileKey(const CString& namePath) { return FileKeyOfIndexPath(CIEquipmentData::GetIndexPath(namePath)); }

CString SourceFileKey(CReadEqu& source, const CString& namePath) {
    return FileKeyOfIndexPath(source.GetIndexPath(namePath));
}

CString EquipDirSlash() { return CIProject::GetCurEquioDir() + "/"; }

CString LibraryFilePath() { return EquipDirSlash() + "PvSteelEquipment.equ"; }

bool HolderFilesOf(const CString& folderSlash, const CString& key, HolderFiles& files) {
    // Cleared before the key is tested, so a refused key does not leave the names of an earlier
    // holder in the result.
    files = HolderFiles{};
    if (!IsFileKey(key)) return false;
    files.drawing = folderSlash + key + ".dwg";
    files.slides2d = folderSlash + key + "@2d" + ".slb";
    files.slides3d = folderSlash + key + "@3d" + ".slb";
    return true;
}

// The exact spelling wins; otherwise the parent folder is searched for a name that differs in case
// alone. With no match the path comes back unchanged, so the caller still has to test that the
// result exists.
CString FindIgnoringCase(const CString& path) {
    const fs::path native = pv::path::ToNative(path.view());
    std::error_code error;
    if (fs::exists(native, error)) return path;
    const std::string wanted = native.filename().string();
    const fs::path folder = native.parent_path().empty() ? fs::path(".") : native.parent_path();
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (pv::path::EqualNoCase(it->path().filename().string(), wanted))
            return CString((native.parent_path() / it->path().filename()).string().c_str());
    }
    return path;
}

void DeleteHolderFiles(const CString& folderSlash, const CString& key) {
    HolderFiles files;
    if (!HolderFilesOf(folderSlash, key, files)) return;
    std::error_code error;
    fs::remove(pv::path::ToNative(files.drawing.view()), error);
    for (const CString& library : {files.slides2d, files.slides3d}) {
        // Whatever the case of the ending, every spelling that is there goes.
        for (CString found = FindIgnoringCase(library); PathExists(found); found = FindIgnoringCase(library)) {
            // Stopping on a failed removal keeps the loop finite, because the same file would be
            // found again on the next pass.
            if (!fs::remove(pv::path::ToNative(found.view()), error)) break;
        }
    }
}

// Names are appended to what the array already holds. An error ends the listing without a report,
// so a folder that cannot be opened adds nothing.
void ListFolderEntries(const CString& folder, CStringArray& names) {
    std::error_code error;
    for (auto it = fs::directory_iterator(pv::path::ToNative(folder.view()), error);
         !error && it != fs::directory_iterator(); it.increment(error))
        names.Add(CString(it->path().filename().string().c_str()));
}

bool PathExists(const CString& path) {
    std::error_code error;
    return !path.IsEmpty() && fs::exists(pv::path::ToNative(path.view()), error);
}

void EmptyFolderFiles(const CString& folder) {
    // The names are collected before anything is removed, so the folder is not changed while it is
    // being iterated. Subfolders stay, with their contents.
    CStringArray entries;
    ListFolderEntries(folder, entries);
    std::error_code error;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const fs::path entry = fs::path(pv::path::ToNative(folder.view())) / entries[i].GetString();
        if (!fs::is_directory(entry, error)) fs::remove(entry, error);
    }
}

// Emptying first keeps files that the new package lacks from surviving beside its own. The removal
// is not undone when unpacking fails, so after a false result the earlier files are gone as well.
bool UnpackIntoEmptiedFolder(const CString& packedFile, const CString& folder) {
    EmptyFolderFiles(folder);
    return UnpackGallery(packedFile, folder);
}

}  // namespace gallery
