#include "win32/codepage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pv::codepage {
namespace {

// Windows code page 936 is GBK with the euro sign at 0x80; glibc names it CP936.
constexpr const char* kGbkName = "CP936";
constexpr char32_t kInvalid = 0xFFFFFFFF;

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one unit; false when the input is not convertible.
    bool Convert(std::string_view in, std::string& out) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(handle_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0)
            return false;
        out.append(buffer, dst);
        return true;
    }

private:
    iconv_t handle_;
};

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Decodes one UTF-8 character at s[pos]; advances pos. Returns kInvalid (and
// advances by one byte) for a malformed sequence.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kInvalid;
    }
    if (pos + extra >= s.size()) {
        ++pos;
        return kInvalid;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kInvalid;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += extra + 1;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// GBK code of every BMP character (0 where GBK has none), built once by decoding
// every double-byte GBK code.
struct GbkTable {
    std::vector<std::uint16_t> codeOf = std::vector<std::uint16_t>(0x10000, 0);

    GbkTable() {
        Converter toUtf32("UTF-32LE", kGbkName);
        for (unsigned cp = 0; cp < 0x80; ++cp) codeOf[cp] = static_cast<std::uint16_t>(cp);
        std::string out;
        const auto map = [&](std::string_view gbk, std::uint16_t code) {
            out.clear();
            if (!toUtf32.Convert(gbk, out) || out.size() != 4) return;
            const char32_t cp = static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
                                static_cast<unsigned char>(out[2]) << 16;
            if (cp < 0x10000 && codeOf[cp] == 0) codeOf[cp] = code;
        };
        const char euro = static_cast<char>(0x80);
        map(std::string_view(&euro, 1), 0x80);
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                map(std::string_view(pair, 2), static_cast<std::uint16_t>(lead << 8 | trail));
            }
        }
    }
};

const GbkTable& Table() {
    static const GbkTable table;
    return table;
}

// 0 when the character has no GBK form.
std::uint16_t GbkCode(char32_t cp) {
    if (cp == 0) return 0;
    return cp < 0x10000 ? Table().codeOf[cp] : 0;
}

void AppendGbk(std::string& out, std::uint16_t code) {
    if (code < 0x100) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    }
}

template <class Fold>
int CompareWith(std::string_view a, std::string_view b, Fold fold) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t ka = GbkSortKey(fold(DecodeUtf8(a, i)));
        const std::uint32_t kb = GbkSortKey(fold(DecodeUtf8(b, j)));
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        const std::uint16_t code = cp == 0 ? 0 : GbkCode(cp);
        if (cp != 0 && code == 0)
            out += '?';
        else
            AppendGbk(out, code);
    }
    return out;
}

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) return std::string(gbk);
    static thread_local Converter toUtf8("UTF-8", kGbkName);
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    for (std::size_t pos = 0; pos < gbk.size();) {
        const unsigned char lead = static_cast<unsigned char>(gbk[pos]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++pos;
            continue;
        }
        // A lead byte takes its trail only when that is a trail byte: an invalid pair
        // must not swallow the ASCII character after a stray lead byte.
        const unsigned char trail = pos + 1 < gbk.size() ? static_cast<unsigned char>(gbk[pos + 1]) : 0;
        const bool pair = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
        const std::size_t width = pair ? 2 : 1;
        if (!toUtf8.Convert(gbk.substr(pos, width), out)) out += '?';
        pos += width;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = '?';
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, pos);
        if (cp == kInvalid) cp = '?';
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t pos = 0; pos < bytes.size();)
        if (DecodeUtf8(bytes, pos) == kInvalid) return false;
    return true;
}

std::size_t GbkLength(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        length += GbkCode(cp) >= 0x100 ? 2 : 1;
    }
    return length;
}

std::string_view GbkPrefix(std::string_view utf8, std::size_t maxGbkBytes) {
    std::size_t length = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t next = pos;
        const char32_t cp = DecodeUtf8(utf8, next);
        const std::size_t width = GbkCode(cp) >= 0x100 ? 2 : 1;
        if (length + width > maxGbkBytes) break;
        length += width;
        pos = next;
    }
    return utf8.substr(0, pos);
}

std::uint32_t GbkSortKey(char32_t codePoint) {
    if (codePoint == kInvalid) return 0x00200000;
    const std::uint16_t code = GbkCode(codePoint);
    if (code != 0 || codePoint == 0) return code;
    return 0x10000 + codePoint;
}

int CompareGbkOrder(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        const int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int order = CompareWith(a, b, [](char32_t cp) { return cp; });
    if (order != 0) return order;
    // Bytes that are no UTF-8 share one sort key; the bytes decide then, so the
    // order never calls two different texts equal and a sorted map keeps both.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareGbkOrderNoCase(std::string_view a, std::string_view b) {
    return CompareWith(a, b, [](char32_t cp) { return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp; });
}

}  // namespace pv::codepage
