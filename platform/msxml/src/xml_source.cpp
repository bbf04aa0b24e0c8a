#include "xml_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "win32/codepage.h"

namespace MSXML2::detail {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The names under which files declare code page 936.
bool IsGbk(std::string_view encoding) {
    constexpr std::array<std::string_view, 8> kNames = {"gbk",   "gb2312",      "cp936",  "ms936",
                                                        "x-gbk", "windows-936", "euc-cn", "gb_2312-80"};
    return std::find(kNames.begin(), kNames.end(), encoding) != kNames.end();
}

bool IsLatin1(std::string_view encoding) { return encoding == "iso-8859-1" || encoding == "latin1"; }

bool IsUtf8Name(std::string_view encoding) { return encoding == "utf-8" || encoding == "utf8"; }

// The encoding named by the XML declaration, in lower case; empty when none is named.
std::string DeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) return {};
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    std::size_t pos = declaration.find("encoding");
    if (pos == std::string_view::npos) return {};
    pos = declaration.find('=', pos);
    if (pos == std::string_view::npos) return {};
    pos = declaration.find_first_of("\"'", pos);
    if (pos == std::string_view::npos) return {};
    const std::size_t close = declaration.find(declaration[pos], pos + 1);
    if (close == std::string_view::npos) return {};
    std::string name(declaration.substr(pos + 1, close - pos - 1));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

bool ReadXmlFile(const std::string& nativePath, pugi::xml_document& document, std::string& error) {
    std::ifstream in(nativePath, std::ios::binary);
    if (!in) {
        error = "cannot open " + nativePath + ": " + std::strerror(errno);
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + nativePath + ": " + std::strerror(errno);
        return false;
    }

    pugi::xml_encoding encoding = pugi::encoding_utf8;
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.erase(0, kUtf8Bom.size());
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        encoding = pugi::encoding_auto;  // UTF-16 by its byte-order mark
    } else {
        const std::string declared = DeclaredEncoding(bytes);
        if (IsGbk(declared) || (declared.empty() && !pv::codepage::IsUtf8(bytes))) {
            bytes = pv::codepage::GbkToUtf8(bytes);
        } else if (IsLatin1(declared)) {
            encoding = pugi::encoding_latin1;
        } else if (!declared.empty() && !IsUtf8Name(declared)) {
            error = nativePath + ": unsupported encoding \"" + declared + "\"";
            return false;
        } else if (!pv::codepage::IsUtf8(bytes)) {
            error = nativePath + ": bytes that are not UTF-8 in a file declared as UTF-8";
            return false;
        }
    }

    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kOptions, encoding);
    if (!parsed) {
        error = nativePath + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset);
        return false;
    }
    if (!document.document_element()) {
        error = nativePath + ": no document element";
        return false;
    }
    return true;
}

}  // namespace MSXML2::detail
