// The system folder's files whose bytes decide a figure have no check of their own in
// their formats: the component types and the system attribute tree (the kinds every
// component is filed under), the default rules and option lists, the project template
// (kSystemFilesDigested), the component wizards' data (page lists, page files, rule
// files, atlas lists and inputs) and the dialogs' pictures below "sect" (which dimension
// a value typed at a place of them sets). The platform's readers (XML, the component
// types, pictures) read a file of these that the system folder's digest list names only
// when it still holds the bytes the list recorded, and otherwise name it as one they
// cannot read, with this reason. The kinds' files they read only when the list vouches
// for them, whole or damaged; without a list, never (kSystemKindFiles).

#include <filesystem>
#include <string>
#include <string_view>

#include "PvProjectStore/FileDigests.h"
#include "ShareFacts/ComData.h"
#include "digest_list.h"
#include "win32/installed_file_check.h"
#include "win32/paths.h"

namespace {

// The file's path in the system folder when it is one of kSystemFilesDigested or lies
// below one of the checked folders; empty for any other file.
std::string CheckedDataName(const CString& systemFolder, const std::string& nativePath) {
    const std::filesystem::path root =
        std::filesystem::path(pv::path::ToNative(systemFolder.view())).lexically_normal();
    const std::string name =
        std::filesystem::path(nativePath).lexically_normal().lexically_relative(root).generic_string();
    for (const char* listed : kSystemFilesDigested)
        if (name == listed) return name;
    for (const char* folder : {kSystemWizardData, kDialogPictures})
        if (name.starts_with(std::string(folder) + "/")) return name;
    return std::string();
}

std::string RefuseDamagedInstalledData(const std::string& nativePath, std::string_view bytes) {
    const CString system = CComData::GetComParSysDir();
    if (system.IsEmpty()) return std::string();
    const std::string name = CheckedDataName(system, nativePath);
    if (name.empty()) return std::string();
    FileDigestCheck check = CheckSystemFileDigest(system, name.c_str(), bytes);
    // A damaged list disputes a file it does not accept, and a missing one every file: the
    // file is read as one it does not name, but for the kinds' files, which are taken only
    // when the list vouches.
    if ((check == FileDigestCheck::kListDamaged || check == FileDigestCheck::kNoList) &&
        !pv::project::IsSystemKindFile(name))
        check = FileDigestCheck::kUnlisted;
    return SystemFileRefusedReason(check, system).str();
}

// The platform's readers may outlive this library (they are linked below it): the check
// goes with us.
struct CheckRegistration {
    CheckRegistration() { pv::win32::SetInstalledFileCheck(RefuseDamagedInstalledData); }
    ~CheckRegistration() { pv::win32::SetInstalledFileCheck(nullptr); }
    CheckRegistration(const CheckRegistration&) = delete;
    CheckRegistration& operator=(const CheckRegistration&) = delete;
};

const CheckRegistration installedDataCheckRegistration;

}  // namespace
