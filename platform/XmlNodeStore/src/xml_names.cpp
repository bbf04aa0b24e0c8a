/*
 * Decides whether a text can stand unchanged as an XML name, and turns attribute names that cannot
 * into a coded form and back. The name test walks the text code point by code point against the
 * allowed ranges. Encoding uses that test together with the reserved names and the names already
 * handed out, so one coder must serve a single element and be called once for each attribute.
 * Decoding needs none of that state, since the coded form carries the bytes of the name itself.
 */
#include "xml_names.h"

#include <cstdint>
#include <optional>

#include "win32/ascii_fold.h"
#include "win32/codepage.h"

namespace pv::xmlstore {
namespace {

constexpr std::string_view kCodedPrefix = "_x.";

// The next code point of a UTF-8 text; nullopt for a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        return std::nullopt;
    }
    // The last continuation byte sits at pos + extra, so a sequence cut off by the end of the text
    // is refused before any byte beyond it is read.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// NameStartChar of XML 1.0 (fifth edition), without ':'.
bool IsNameStart(char32_t c) {
    return InRange(c, 'A', 'Z') || InRange(c, 'a', 'z') || c == '_' || InRange(c, 0xC0, 0xD6) ||
           InRange(c, 0xD8, 0xF6) || InRange(c, 0xF8, 0x2FF) || InRange(c, 0x370, 0x37D) || InRange(c, 0x37F, 0x1FFF) ||
           InRange(c, 0x200C, 0x200D) || InRange(c, 0x2070, 0x218F) || InRange(c, 0x2C00, 0x2FEF) ||
           InRange(c, 0x3001, 0xD7FF) || InRange(c, 0xF900, 0xFDCF) || InRange(c, 0xFDF0, 0xFFFD) ||
           InRange(c, 0x10000, 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    return IsNameStart(c) || c == '-' || c == '.' || InRange(c, '0', '9') || c == 0xB7 || InRange(c, 0x300, 0x36F) ||
           InRange(c, 0x203F, 0x2040);
}

bool StartsWithXmlInAnyCase(std::string_view text) {
    if (text.size() < 3) return false;
    return pv::win32::EqualsNoCase(text.substr(0, 3), "xml");
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte above 0x7F would otherwise shift to a negative index into
        // kDigits.
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool IsPlainXmlName(std::string_view text) {
    // Malformed UTF-8 (overlong forms among it) is no name, however its bits decode.
    if (text.empty() || StartsWithXmlInAnyCase(text) || !codepage::IsUtf8(text)) return false;
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        const std::optional<char32_t> c = NextCodePoint(text, pos);
        if (!c || !(first ? IsNameStart(*c) : IsNameChar(*c))) return false;
        first = false;
    }
    return true;
}

AttributeNameCoder::AttributeNameCoder(std::set<std::string, std::less<>> reserved) : reserved_(std::move(reserved)) {}

std::string AttributeNameCoder::Encode(std::string_view name) {
    // A name that already starts with the prefix must be coded too: left as it is, "_x.61" would
    // be decoded to "a".
    const bool standsAsItIs =
        IsPlainXmlName(name) && !name.starts_with(kCodedPrefix) && !reserved_.contains(name) && !used_.contains(name);
    std::string written;
    if (standsAsItIs) {
        written = name;
    } else {
        const std::string coded = std::string(kCodedPrefix) + Hex(name);
        written = coded;
        // Three attributes named "a" are written as "a", "_x.61" and "_x.61.1", and all three
        // decode to "a".
        for (int serial = 1; used_.contains(written); ++serial) written = coded + "." + std::to_string(serial);
    }
    used_.insert(written);
    return written;
}

std::string DecodeAttributeName(std::string_view written) {
    if (!written.starts_with(kCodedPrefix)) return std::string(written);
    std::string_view hex = written.substr(kCodedPrefix.size());
    // Hexadecimal digits contain no dot, so whatever follows the first one is the serial number
    // and is dropped.
    if (const std::size_t dot = hex.find('.'); dot != std::string_view::npos) hex = hex.substr(0, dot);
    // Text that has the prefix but not whole pairs of digits is returned unchanged. A bare "_x."
    // passes and gives the empty name, which is how Encode writes one.
    if (hex.size() % 2 != 0) return std::string(written);
    std::string name;
    name.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::string(written);
        name += static_cast<char>((high << 4) | low);
    }
    return name;
}

}  // namespace pv::xmlstore
