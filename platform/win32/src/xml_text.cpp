/*
 * Turns the bytes of an XML file into UTF-8 text and words the errors for files that cannot be
 * read or parsed. ReadXmlFileText reads the file, has its raw bytes checked, then passes them to
 * DecodeXmlText, which picks the encoding from a byte order mark, else from the XML declaration,
 * else from the bytes themselves. Errors quote file content through ErrorExcerpt, so that odd
 * bytes stay printable.
 */
#include "win32/xml_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "win32/ascii_fold.h"
#include "win32/codepage.h"
#include "win32/file_io.h"
#include "win32/installed_file_check.h"

namespace pv::codepage {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t kExcerptBytes = 40;

// The length of the UTF-8 sequence a lead byte starts; 1 for ASCII and stray bytes.
std::size_t Utf8Width(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    // Bytes above 0xF4 also get here and count as stray, hence the upper bound; 0x80 to 0xC1 fall
    // through to the final 1.
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// The names under which files declare code page 936.
bool IsGbkName(std::string_view encoding) {
    constexpr std::array<std::string_view, 8> kNames = {"gbk",   "gb2312",      "cp936",  "ms936",
                                                        "x-gbk", "windows-936", "euc-cn", "gb_2312-80"};
    return std::find(kNames.begin(), kNames.end(), encoding) != kNames.end();
}

// The encoding named by the XML declaration, in lower case; empty when none is named.
std::string DeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml")) return {};
    // Without a closing "?>" find gives npos, and substr then takes the whole text.
    const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
    std::size_t pos = declaration.find("encoding");
    if (pos == std::string_view::npos) return {};
    pos = declaration.find('=', pos);
    if (pos == std::string_view::npos) return {};
    pos = declaration.find_first_of("\"'", pos);
    if (pos == std::string_view::npos) return {};
    // The closing quote must be the same character as the opening one.
    const std::size_t close = declaration.find(declaration[pos], pos + 1);
    if (close == std::string_view::npos) return {};
    return pv::win32::LowerAscii(declaration.substr(pos + 1, close - pos - 1));
}

// Pairs bytes into units: 4E 2D is 0x4E2D in big-endian order and 0x2D4E in little-endian. An odd
// last byte is dropped.
std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    }
    return units;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::u16string units(bytes.begin(), bytes.end());
    // Where char is signed, the copy above widens 0xE9 to 0xFFE9; the cast cuts it back to 0xE9,
    // the code point Latin-1 means.
    for (char16_t& unit : units) unit = static_cast<unsigned char>(unit);
    return Utf16ToUtf8(units);
}

}  // namespace

// Copies valid multi-byte characters whole and escapes the rest, so a line feed becomes \x0A. The
// limit counts input bytes and is tested only before each character: a 3-byte one starting at byte
// 39 is still copied whole, ending at 42.
std::string ErrorExcerpt(std::string_view bytes) {
    std::string excerpt;
    std::size_t pos = 0;
    while (pos < bytes.size() && pos < kExcerptBytes) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        const std::size_t width = Utf8Width(byte);
        // The length test comes first, so a sequence cut off by the end of the input is escaped
        // byte by byte.
        if (width > 1 && pos + width <= bytes.size() && IsUtf8(bytes.substr(pos, width))) {
            excerpt.append(bytes.substr(pos, width));
            pos += width;
            continue;
        }
        if (byte == '"' || byte == '\\') {
            excerpt += '\\';
            excerpt += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7F) {
            excerpt += static_cast<char>(byte);
        } else {
            constexpr char kDigits[] = "0123456789ABCDEF";
            excerpt += "\\x";
            excerpt += kDigits[byte >> 4];
            excerpt += kDigits[byte & 0xF];
        }
        ++pos;
    }
    if (pos < bytes.size()) excerpt += "...";
    return excerpt;
}

std::string DescribeParseError(std::string_view text, std::ptrdiff_t offset, std::string_view description) {
    // Negative offsets become 0 before the cast to unsigned, which would otherwise turn -1 into a
    // huge value and point at the end of the text.
    const std::size_t at = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    return std::string(description) + " at offset " + std::to_string(at) + ", near \"" + ErrorExcerpt(text.substr(at)) +
           "\"";
}

// Works in place. A byte order mark outranks the declaration, which is then not looked at; the
// UTF-8 mark still leads to the validity check at the end, while the UTF-16, GBK and Latin-1
// branches return straight after converting.
bool DecodeXmlText(std::string& bytes, std::string& error) {
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.erase(0, kUtf8Bom.size());
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        const bool bigEndian = bytes[0] == '\xFE';
        bytes = Utf16ToUtf8(Utf16Units(std::string_view(bytes).substr(2), bigEndian));
        return true;
    } else {
        const std::string declared = DeclaredEncoding(bytes);
        // Text that names no encoding is taken as GBK only if it is not valid UTF-8; plain ASCII
        // therefore stays as it is.
        if (IsGbkName(declared) || (declared.empty() && !IsUtf8(bytes))) {
            bytes = GbkToUtf8(bytes);
            return true;
        }
        if (declared == "iso-8859-1" || declared == "latin1") {
            bytes = Latin1ToUtf8(bytes);
            return true;
        }
        if (!declared.empty() && declared != "utf-8" && declared != "utf8") {
            error = "unsupported encoding \"" + ErrorExcerpt(declared) + "\"";
            return false;
        }
    }
    if (!IsUtf8(bytes)) {
        error = "bytes that are not UTF-8 in a file declared as UTF-8";
        return false;
    }
    return true;
}

// kMissing is returned only when the file does not exist and no error was recorded, so callers can
// tell absence from failure. text is assigned only on kRead.
XmlFileRead ReadXmlFileText(const std::string& nativePath, std::string& text, std::string& error) {
    win32::FileContents file = win32::ReadWholeFile(nativePath, kMaxXmlFileBytes);
    if (!file.exists || file.error) {
        error = "cannot " + std::string(file.exists ? "read " : "open ") + nativePath + ": " + file.Problem();
        return file.exists || file.error ? XmlFileRead::kFailed : XmlFileRead::kMissing;
    }
    // Has to run before DecodeXmlText, which rewrites the bytes in place.
    if (std::string why = win32::CheckInstalledFile(nativePath, file.bytes); !why.empty()) {
        error = nativePath + ": " + why;
        return XmlFileRead::kFailed;
    }
    if (!DecodeXmlText(file.bytes, error)) {
        error = nativePath + ": " + error;
        return XmlFileRead::kFailed;
    }
    text = std::move(file.bytes);
    return XmlFileRead::kRead;
}

}  // namespace pv::codepage
