// The component wizards' data in the system folder (page lists, page files, rule files,
// atlas lists and inputs) decides the rows a wizard component bills, and its XML has
// no check of its own: every file below "sys16/GjData" that the system folder's
// digest list names is read by the platform's XML readers only when it still holds
// the bytes the list recorded. The wizards then name the file as one they cannot read,
// with this reason.

#include <filesystem>
#include <string>
#include <string_view>

#include "PvProjectStore/FileDigests.h"
#include "ShareFacts/ComData.h"
#include "win32/paths.h"
#include "win32/xml_text.h"

namespace {

// The file's path in the system folder when it lies below the wizards' data folder;
// empty for any other file.
std::string WizardDataName(const CString& systemFolder, const std::string& nativePath) {
    const std::filesystem::path root =
        std::filesystem::path(pv::path::ToNative(systemFolder.view())).lexically_normal();
    const std::string name =
        std::filesystem::path(nativePath).lexically_normal().lexically_relative(root).generic_string();
    const std::string below = std::string(kSystemWizardData) + "/";
    return name.starts_with(below) ? name : std::string();
}

std::string RefuseDamagedWizardData(const std::string& nativePath, std::string_view bytes) {
    const CString system = CComData::GetComParSysDir();
    if (system.IsEmpty()) return std::string();
    const std::string name = WizardDataName(system, nativePath);
    if (name.empty() || CheckSystemFileDigest(system, name.c_str(), bytes) != FileDigestCheck::kDiffers)
        return std::string();
    return ("已损坏，" + SystemDigestMismatch() + "；" + SystemDigestWayOut(system)).str();
}

// The platform's readers may outlive this library (they are linked below it): the check
// goes with us.
struct CheckRegistration {
    CheckRegistration() { pv::codepage::SetXmlFileCheck(RefuseDamagedWizardData); }
    ~CheckRegistration() { pv::codepage::SetXmlFileCheck(nullptr); }
    CheckRegistration(const CheckRegistration&) = delete;
    CheckRegistration& operator=(const CheckRegistration&) = delete;
};

const CheckRegistration registration;

}  // namespace
