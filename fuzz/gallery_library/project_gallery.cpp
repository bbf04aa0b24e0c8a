/*
 * Builds a gallery folder from fuzzed library text, packs it into a scratch project, and drives
 * open, save and close to see which holder files survive in the archives. MakeProject has to run
 * first, since the project file, packed file and back-up all take their paths from the folder it
 * sets. The names to be kept are fixed once from the source folder, and two rounds then delete the
 * same chosen subset at different points.
 */
#include "project_gallery.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "PackWrap/PackWrap.h"
#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/GalleryHolders.h"
#include "PvProjectStore/Project.h"
#include "XmlNodeStore/child_walk.h"
#include "fuzz_project.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace galleryfuzz {
namespace {

fs::path& ProjectFolder() {
    static fs::path folder;
    return folder;
}

fs::path Packed() { return ProjectFolder() / "equipment.Zpf"; }
fs::path BackUp() { return ProjectFolder() / "equipment_op.Zpfbak"; }

// A drawing and two slide libraries for every node the library gives a file key.
void WriteHolderFiles(CReadEqu& library, CXMLBase& node, const CString& folderSlash) {
    pv::xmlstore::ForEachChild(node, [&](CXMLBase& child) {
        gallery::HolderFiles files;
        if (gallery::HolderFilesOf(folderSlash, gallery::SourceFileKey(library, child.GetDir(CString())), files))
            for (const CString& path : {files.drawing, files.slides2d, files.slides3d})
                pv::fuzz::WriteBytes(path.str(), "holder file");
        // Recursion goes on below a node that has no files of its own; the node first passed in
        // gets none, only its descendants do.
        WriteHolderFiles(library, child, folderSlash);
    });
}

void Pack(const fs::path& folder, const fs::path& archive) {
    pv::fuzz::Require(CPvAzZip::PvAzZip(folder.c_str(), archive.c_str()), "the gallery packs");
}

// Puts the packed gallery in the project as a file no digest vouches for.
void PutPacked(const fs::path& folder) {
    Pack(folder, Packed());
    ForgetFileDigest(Packed().c_str());
}

void RequireHolds(const fs::path& archive, const HolderFileSet& read, const KnownIndexPath& known, const char* when) {
    std::error_code error;
    // An archive that does not exist has lost nothing, so it passes.
    if (!fs::exists(archive, error)) return;
    std::vector<std::string> entries;
    pv::fuzz::Require(CPvAzZip::PvAzList(archive.c_str(), entries), std::string("a packed gallery reads ") + when);
    const HolderFileSet missing = MissingHolderFiles(read, NamedHolderFiles(entries, known), known);
    // The test comes first because the message dereferences begin(), which an empty set does not
    // allow.
    if (!missing.empty())
        pv::fuzz::Require(false, archive.filename().string() + " lost " + *missing.begin() + " " + when);
}

void RemoveFiles(const fs::path& folder, const HolderFileSet& names) {
    std::error_code error;
    for (const std::string& name : names) fs::remove(folder / name, error);
}

}  // namespace

void MakeProject() {
    ProjectFolder() = pv::fuzz::NewScratchProject(PV_SYSDATA_DIR);
    CIProject::Close();
}

void CheckNothingLessIsPacked(const std::string& libraryText, std::size_t choice) {
    const fs::path source = pv::fuzz::ScratchFile("packed_gallery");
    std::error_code error;
    // Files left from an earlier input would otherwise be counted among the names read.
    fs::remove_all(source, error);
    fs::create_directories(source);
    const fs::path libraryFile = source / "PvSteelEquipment.equ";
    pv::fuzz::WriteBytes(libraryFile.string(), libraryText);
    CReadEqu library;
    if (!library.Open(libraryFile.c_str())) return;
    WriteHolderFiles(library, *library.GetBuild(), (source.string() + "/").c_str());
    // Holds the library by reference, so the library has to outlive every check below.
    const KnownIndexPath known = [&library](const CString& indexPath) {
        return !library.GetNamePath(indexPath).IsEmpty();
    };
    const HolderFileSet read = NamedHolderFiles(FolderFileNames(source.c_str()), known);
    HolderFileSet going;
    // Each name takes one bit of choice, in set order: 5 (binary 101) picks the first and third
    // names. Past the width of choice the bits repeat, so with 64 bits name 65 shares the fate of
    // name 1.
    std::size_t bit = 0;
    for (const std::string& name : read)
        if (choice >> (bit++ % (8 * sizeof choice)) & 1) going.insert(name);
    const CString projectFile = (ProjectFolder() / "p1.pvs").c_str();

    // The whole gallery is read; some of its files go before the save.
    PutPacked(source);
    // A back-up from an earlier input would be compared with the wrong names.
    fs::remove(BackUp(), error);
    pv::fuzz::Require(CIProject::Open(projectFile), "the project opens");
    RemoveFiles(CIProject::GetCurEquioDir().str(), going);
    CIProject::SetFlagEquChange(true);
    CIProject::SaveZip();
    RequireHolds(Packed(), read, known, "at the save");
    RequireHolds(BackUp(), read, known, "at the save");
    CIProject::Close();
    RequireHolds(Packed(), read, known, "at the close");
    RequireHolds(BackUp(), read, known, "at the close");

    // A packed file without them beside the whole back-up: the open keeps the back-up.
    Pack(source, BackUp());
    // Runs after the back-up is packed and before the packed file is, so only the latter is short.
    RemoveFiles(source, going);
    PutPacked(source);
    pv::fuzz::Require(CIProject::Open(projectFile), "the project opens");
    CIProject::Close();
    // The packed file is not checked here, as it was built without the chosen names.
    RequireHolds(BackUp(), read, known, "at the open");
}

}  // namespace galleryfuzz
