/*
 * Gives out the one host services object and finds files by name. A name is tried as given, then,
 * unless it holds a slash or backslash, in the support folders in order; an empty result means not
 * found.
 */
#include "acdb/host_services.h"

#include <filesystem>

#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbHostApplicationServices, AcRxObject, "")

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices* services = new AcDbHostApplicationServices();
    return services;
}

std::string AcDbHostApplicationServices::findFile(const std::string& name) const {
    if (name.empty()) return {};
    // With an error_code, a path that cannot be queried counts as no file instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) return name;
    if (name.find_first_of("/\\") != std::string::npos) return {};
    for (const std::string& folder : supportFolders_) {
        const std::string candidate = folder + "/" + name;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}
