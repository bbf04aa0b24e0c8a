/*
 * Finds words for why a project did not open by testing its files in turn: the project XML loads,
 * has the expected root, carries a data version this program reads, and the two files beside it
 * hold data. The first failed test gives the reason; when all pass, a general one is returned.
 */
#include "project_file_check.h"

#include <cstdlib>
#include <filesystem>

#include "PvProjectStore/Project.h"
#include "msxml/msxml.h"

namespace pvprojectcmd {

namespace {

namespace fs = std::filesystem;

bool IsFileWithData(const fs::path& path) {
    std::error_code error;
    // With an error code, a failing file_size returns the largest value instead of throwing. That
    // passes "> 0", so the final !error is what catches it.
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

}  // namespace

std::string WhyProjectDidNotOpen(const std::string& projectPath) {
    const MSXML2::IXMLDOMDocumentPtr document = MSXML2::CreateDOMDocument();
    if (!document) return "its project file cannot be read";
    // The reader's reason names the file and what is wrong with it (not a regular file,
    // larger than the XML limit, not well-formed).
    if (!document->load(projectPath)) return "its project file cannot be read (" + document->parseErrorReason() + ")";
    const auto root = std::dynamic_pointer_cast<MSXML2::IXMLDOMElement>(document->selectSingleNode("工程数据"));
    if (!root) return "it is not a project file";
    // A project without a Version skips this test, and atol gives 0 for text that does not start
    // with a number.
    if (const std::optional<std::string> version = root->getAttribute("Version")) {
        const long dataVersion = std::atol(version->c_str());
        if (dataVersion > CIProject::GetCurVersion())
            return "it was written by a newer version of the program (data version " + std::to_string(dataVersion) +
                   ", this one reads up to " + std::to_string(CIProject::GetCurVersion()) + ")";
    }
    const fs::path folder = fs::path(projectPath).parent_path();
    if (!IsFileWithData(folder / "PvAttribStore.xml")) return "its attribute store \"PvAttribStore.xml\" cannot be read";
    if (!IsFileWithData(folder / "SectionFile.sf")) return "its section catalogue \"SectionFile.sf\" cannot be read";
    return "its files cannot be read";
}

}  // namespace pvprojectcmd
