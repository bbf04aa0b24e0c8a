// The component wizards' data in the system folder (page lists, page files, rule files,
// atlas lists and inputs) decides the rows a wizard component bills, and the dialogs'
// pictures below "sect" decide which dimension a value typed at a place of them sets;
// neither format has a check of its own: every file below those folders that the system
// folder's digest list names is read by the platform's readers (XML and pictures) only
// when it still holds the bytes the list recorded. The readers then name the file as
// one they cannot read, with this reason.

#include <filesystem>
#include <string>
#include <string_view>

#include "PvProjectStore/FileDigests.h"
#include "ShareFacts/ComData.h"
#include "win32/installed_file_check.h"
#include "win32/paths.h"

namespace {

// The file's path in the system folder when it lies below one of the checked folders;
// empty for any other file.
std::string CheckedDataName(const CString& systemFolder, const std::string& nativePath) {
    const std::filesystem::path root =
        std::filesystem::path(pv::path::ToNative(systemFolder.view())).lexically_normal();
    const std::string name =
        std::filesystem::path(nativePath).lexically_normal().lexically_relative(root).generic_string();
    for (const char* folder : {kSystemWizardData, kDialogPictures})
        if (name.starts_with(std::string(folder) + "/")) return name;
    return std::string();
}

std::string RefuseDamagedInstalledData(const std::string& nativePath, std::string_view bytes) {
    const CString system = CComData::GetComParSysDir();
    if (system.IsEmpty()) return std::string();
    const std::string name = CheckedDataName(system, nativePath);
    if (name.empty() || CheckSystemFileDigest(system, name.c_str(), bytes) != FileDigestCheck::kDiffers)
        return std::string();
    return ("已损坏，" + SystemDigestMismatch() + "；" + SystemDigestWayOut(system)).str();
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
