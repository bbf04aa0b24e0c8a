// Equipment libraries as a packed gallery brings them: whatever the library holds, the
// gallery names no file outside its folder. A library is read whole or refused with a
// reason; every node of a library read has a file key of numbers joined by "$", every
// file the gallery names for it lies in the gallery's folder, and deleting the files of
// every node (as deleting a type does) removes nothing outside that folder. Packed into
// a project with a drawing and slide libraries for every holder, the gallery never
// packs or backs up fewer of them than were read, whichever of them go between the
// open and the save (project_gallery.h).
#include <cstdint>
#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "XmlNodeStore/child_walk.h"
#include "fuzz_support.h"
#include "project_gallery.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Every file below the folder by its relative name, with its bytes.
Files Listing(const fs::path& folder) {
    Files files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it); it.increment(error)) {
        const std::string name = fs::relative(it->path(), folder).generic_string();
        files[name] = it->is_regular_file(error) ? pv::fuzz::ReadBytes(it->path().string()) : std::string("<folder>");
    }
    pv::fuzz::Require(!error, "the scratch folder can be listed");
    return files;
}

// Files a crafted library would reach: another project's drawing and slide libraries
// beside the gallery's folder, and files above it.
void PlaceBait(const fs::path& root) {
    fs::create_directories(root / "elsewhere");
    for (const char* name : {"elsewhere/main.dwg", "elsewhere/main@2d.slb", "elsewhere/main@3d.slb", "1.dwg",
                             "1@2d.slb", "PvSteelEquipment.equ"})
        pv::fuzz::WriteBytes((root / name).string(), std::string("bait ") + name);
}

void RequireInside(const CString& path, const fs::path& folder) {
    const fs::path file = fs::path(path.GetString()).lexically_normal();
    pv::fuzz::Require(file.parent_path() == folder, "a holder file outside the gallery's folder: " + file.string());
}

// Checks the files the gallery names for the node and each node below it, and
// deletes them.
void VisitNodes(CReadEqu& library, CXMLBase& node, const fs::path& folder, const CString& folderSlash) {
    pv::xmlstore::ForEachChild(node, [&](CXMLBase& child) {
        const CString key = gallery::SourceFileKey(library, child.GetDir(CString()));
        gallery::HolderFiles files;
        if (gallery::HolderFilesOf(folderSlash, key, files)) {
            pv::fuzz::Require(gallery::IsFileKey(key), "a key that is no file key: " + key.str());
            for (const CString& path : {files.drawing, files.slides2d, files.slides3d}) RequireInside(path, folder);
            gallery::DeleteHolderFiles(folderSlash, key);
        } else {
            pv::fuzz::Require(key.IsEmpty(), "a key that names no files: " + key.str());
        }
        VisitNodes(library, child, folder, folderSlash);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pv::fuzz::QuietStandardStreams();
    galleryfuzz::MakeProject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The gallery's folder lies two levels below `root`, so an index climbing out of it
    // reaches the bait.
    static const fs::path root = pv::fuzz::ScratchFile("root");
    static const fs::path folder = root / "project" / "equipment";
    std::error_code error;
    fs::remove_all(root, error);
    pv::fuzz::Require(!error, "the scratch folder can be emptied");
    fs::create_directories(folder);
    PlaceBait(root);
    PlaceBait(root / "project");
    const fs::path libraryFile = folder / "PvSteelEquipment.equ";
    pv::fuzz::WriteBytes(libraryFile.string(), pv::fuzz::AsText(data, size));
    const Files before = Listing(root);

    CReadEqu library;
    if (!library.Open(libraryFile.c_str())) {
        pv::fuzz::Require(!library.GetOpenError().IsEmpty(), "a refused library says why");
    } else {
        VisitNodes(library, *library.GetBuild(), folder, (folder.string() + "/").c_str());
    }
    // Nothing outside the gallery's folder changed; inside it, only files went.
    Files after = Listing(root);
    for (const auto& [name, bytes] : before) {
        const auto found = after.find(name);
        if (name.starts_with("project/equipment/")) {
            pv::fuzz::Require(found == after.end() || found->second == bytes, "a gallery file changed: " + name);
            continue;
        }
        pv::fuzz::Require(found != after.end(), "a file outside the gallery's folder was removed: " + name);
        pv::fuzz::RequireSame(bytes, found->second, "a file outside the gallery's folder: " + name);
    }
    for (const auto& [name, bytes] : after) pv::fuzz::Require(before.count(name) == 1, "a file was written: " + name);
    const std::string text(pv::fuzz::AsText(data, size));
    galleryfuzz::CheckNothingLessIsPacked(text, std::hash<std::string>{}(text));
    return 0;
}
