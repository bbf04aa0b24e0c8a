#include "project_file_check.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "msxml/msxml.h"
#include "project_lock_text.h"

namespace pvprojectcmd {

namespace {

namespace fs = std::filesystem;

// What a file of the project folder is to the project, by its name.
std::string Role(const std::string& fileName) {
    if (fileName == "PvAttribStore.xml") return "its attribute store";
    if (fileName == "SectionFile.sf") return "its section catalogue";
    return "its project file";
}

}  // namespace

std::string KeptBackups(const std::string& filePath) {
    std::vector<std::string> kept;
    // Its back-ups, then the copies set aside of a drawing it replaced (PvProjectStore/Project.h).
    CStringArray copies;
    CIProject::GetKeptCopies(filePath.c_str(), copies);
    for (INT_PTR at = 0; at < copies.GetSize(); ++at)
        kept.push_back("\"" + fs::path(copies[at].str()).filename().string() + "\"");
    if (kept.empty()) return std::string();
    if (kept.size() == 1) return "; its back-up " + kept[0] + " is kept";
    std::string names;
    for (std::size_t at = 0; at < kept.size(); ++at)
        names += (at == 0 ? "" : at + 1 == kept.size() ? " and " : ", ") + kept[at];
    return "; its back-ups " + names + " are kept";
}

std::string WhyProjectDidNotOpen(const std::string& projectPath) {
    if (const std::string refusal = LockRefusal(CIProject::GetLockNote()); !refusal.empty()) return refusal;
    if (CIProject::IsCreationCutShort(projectPath.c_str()))
        return "its creation was cut short before the project was whole (\"" +
               fs::path(projectPath).filename().string() +
               ".creating\" lists the files it may have written); PRJNEW of the same name takes them back and makes "
               "the project anew";
    // A damaged file is said so first: what its damaged bytes read as tells nothing.
    if (const std::string unread = CIProject::GetUnreadFile().str();
        !unread.empty() && CheckFileDigest(unread.c_str()) == FileDigestCheck::kDiffers) {
        const std::string name = fs::path(unread).filename().string();
        return Role(name) + " \"" + name +
               "\" is damaged: it no longer holds what was last saved (its SHA-256 differs "
               "from the one in \"" +
               kFileDigestListName + "\")" + KeptBackups(unread);
    }
    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    if (!document) return "its project file cannot be read" + KeptBackups(projectPath);
    // The reader's reason names the file and what is wrong with it (not a regular file,
    // larger than the XML limit, not well-formed).
    if (!document->load(projectPath))
        return "its project file cannot be read (" + document->parseErrorReason() + ")" + KeptBackups(projectPath);
    const auto root = std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(document->selectSingleNode("工程数据"));
    if (!root) return "it is not a project file";
    if (const std::optional<std::string> version = root->getAttribute("Version")) {
        const long dataVersion = std::atol(version->c_str());
        if (dataVersion > CIProject::GetCurVersion())
            return "it was written by a newer version of the program (data version " + std::to_string(dataVersion) +
                   ", this one reads up to " + std::to_string(CIProject::GetCurVersion()) + ")";
    }
    if (const std::string unread = CIProject::GetUnreadFile().str(); !unread.empty()) {
        const std::string name = fs::path(unread).filename().string();
        return Role(name) + " \"" + name + "\" cannot be read" + KeptBackups(unread);
    }
    return "its files cannot be read";
}

}  // namespace pvprojectcmd
