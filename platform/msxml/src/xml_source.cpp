/*
 * Gets a file's text, parses it as UTF-8 and reports a parse failure as a message that starts with
 * the path.
 */
#include "xml_source.h"

#include <cstring>

#include "win32/xml_text.h"

namespace MSXML2::detail {

bool ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error) {
    std::string text;
    if (pv::codepage::ReadXmlFileText(nativePath, text, error) != pv::codepage::XmlFileRead::kRead) return false;
    // The default options drop comments and processing instructions; these flags keep them as
    // nodes. Text made only of white space is still dropped.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
    if (!parsed) {
        error = nativePath + ": " + pv::codepage::DescribeParseError(text, parsed.offset, parsed.description());
        return false;
    }
    if (!document.document_element()) {
        error = nativePath + ": no document element";
        return false;
    }
    return true;
}

}  // namespace MSXML2::detail
