/*
 * Collects the files of a run in one FileSetWriter per folder. The caller asks StagedPath for each
 * file, writes to the path it gets, and calls Commit once at the end, which goes through the
 * folders in the order they were first used.
 */
#include "bill_sets.h"

#include <cstdio>

#include "win32/file_io.h"
#include "win32/paths.h"

namespace sheetviewer {
namespace {

namespace fs = std::filesystem;

// Making the path absolute first lets "out" and "./out" meet in one identity. The weak form also
// accepts a folder that does not exist yet; it gives an empty path on an error, and then the
// spelling alone is normalised.
fs::path IdentityOf(const std::string& folder) {
    std::error_code ignored;
    const fs::path absolute = fs::absolute(folder, ignored);
    const fs::path canonical = fs::weakly_canonical(absolute, ignored);
    return canonical.empty() ? absolute.lexically_normal() : canonical;
}

// Older versions wrote each file beside its name: "<name>.part" for the spreadsheets
// and pages, "<name>.pvtmp.XXXXXX" for the tables. Such a file left by a killed run
// is removed once the set is in place.
void RemoveOlderLeftovers(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) std::remove(pv::path::Join(folder, name + ".part").c_str());
    pv::win32::RemoveLeftoverTemporaries(folder);
}

}  // namespace

std::string BillSets::StagedPath(const std::string& folder, const std::string& name, std::string& error) {
    const fs::path identity = IdentityOf(folder);
    auto known = folders_.begin();
    while (known != folders_.end() && known->identity != identity) ++known;
    if (known == folders_.end()) {
        auto set = std::make_unique<pv::win32::FileSetWriter>(folder);
        if (set->error() != 0) {
            error = set->problem();
            return std::string();
        }
        // Stored only once the writer has opened without error, so a folder that failed is tried
        // afresh by the next call.
        known = folders_.insert(folders_.end(), Folder{folder, identity, std::move(set), {}});
    }
    const std::string path = known->set->StagedPath(name);
    if (path.empty()) {
        error = known->set->problem();
        return path;
    }
    known->names.push_back(name);
    // Uses the folder's first spelling: after "./out", a file for "out" is listed under "./out"
    // too.
    paths_.push_back(pv::path::Join(known->given, name));
    return path;
}

bool BillSets::Commit(std::vector<std::string>& written, std::string& error) {
    for (Folder& folder : folders_) {
        // A failure leaves the folders before this one committed and `written` untouched.
        if (folder.set->Commit() != 0) {
            error = folder.set->problem();
            return false;
        }
        RemoveOlderLeftovers(folder.given, folder.names);
    }
    written = paths_;
    return true;
}

}  // namespace sheetviewer
