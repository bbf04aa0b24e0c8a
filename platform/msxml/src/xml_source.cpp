#include "xml_source.h"

#include <cstring>

#include "win32/file_io.h"
#include "win32/installed_file_check.h"
#include "win32/xml_text.h"

namespace MSXML2::detail {

bool ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error) {
    pv::win32::FileContents file = pv::win32::ReadWholeFile(nativePath, pv::codepage::kMaxXmlFileBytes);
    if (!file.exists || file.error) {
        error = "cannot " + std::string(file.exists ? "read " : "open ") + nativePath + ": " + file.Problem();
        return false;
    }
    if (std::string why = pv::win32::CheckInstalledFile(nativePath, file.bytes); !why.empty()) {
        error = nativePath + ": " + why;
        return false;
    }
    if (!pv::codepage::DecodeXmlText(file.bytes, error)) {
        error = nativePath + ": " + error;
        return false;
    }
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result parsed =
        document.load_buffer(file.bytes.data(), file.bytes.size(), kOptions, pugi::encoding_utf8);
    if (!parsed) {
        error = nativePath + ": " + pv::codepage::DescribeParseError(file.bytes, parsed.offset, parsed.description());
        return false;
    }
    if (!document.document_element()) {
        error = nativePath + ": no document element";
        return false;
    }
    return true;
}

}  // namespace MSXML2::detail
