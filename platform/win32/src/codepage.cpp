#include "win32/codepage.h"

#include <array>
#include <cstdint>

#include "gbk_table.h"
#include "win32/ascii_text.h"

namespace pv::codepage {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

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

// Writes the UTF-8 form of a character (at most kMaxUtf8Bytes) at out; returns the end.
constexpr std::size_t kMaxUtf8Bytes = 4;
char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    char bytes[kMaxUtf8Bytes];
    out.append(bytes, PutUtf8(bytes, cp));
}

// The code page bytes of a character; 0 when it has none.
std::uint16_t GbkCode(char32_t cp) { return cp == kInvalid ? 0 : gbk::Encode(cp); }

// The bytes a text sorts by, produced one character at a time: a character's code page
// bytes; a character the code page cannot hold after every one that it can; bytes that are
// not UTF-8 last. Comparing these byte streams orders texts as their files' bytes order.
class SortBytes {
public:
    SortBytes(std::string_view text, bool foldCase) : text_(text), foldCase_(foldCase) {}

    // The next byte; -1 at the end, so a text sorts before every longer text it begins.
    int Next() {
        if (at_ == size_) {
            if (pos_ >= text_.size()) return -1;
            Load(DecodeUtf8(text_, pos_));
        }
        return bytes_[at_++];
    }

private:
    void Load(char32_t cp) {
        if (foldCase_ && cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        at_ = 0;
        const std::uint16_t code = cp == 0 ? 0 : GbkCode(cp);
        if (cp == kInvalid) {
            bytes_ = {0xFF, 0xFF, 0xFF, 0xFF};
            size_ = 4;
        } else if (code == 0 && cp != 0) {
            bytes_ = {0xFF,
                      0xFF,
                      0xFF,
                      static_cast<unsigned char>(cp >> 16),
                      static_cast<unsigned char>(cp >> 8),
                      static_cast<unsigned char>(cp)};
            size_ = 6;
        } else if (code < 0x100) {
            bytes_[0] = static_cast<unsigned char>(code);
            size_ = 1;
        } else {
            bytes_[0] = static_cast<unsigned char>(code >> 8);
            bytes_[1] = static_cast<unsigned char>(code);
            size_ = 2;
        }
    }

    std::string_view text_;
    bool foldCase_;
    std::size_t pos_ = 0;
    std::array<unsigned char, 6> bytes_{};
    std::size_t size_ = 0;
    std::size_t at_ = 0;
};

int CompareSortBytes(std::string_view a, std::string_view b, bool foldCase) {
    SortBytes left(a, foldCase), right(b, foldCase);
    for (;;) {
        const int x = left.Next();
        const int y = right.Next();
        if (x != y) return x < y ? -1 : 1;
        if (x < 0) return 0;
    }
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    AppendUtf8AsGbk(out, utf8);
    return out;
}

void AppendUtf8AsGbk(std::string& out, std::string_view utf8) {
    // No character takes more bytes in GBK than in UTF-8 (a malformed byte becomes one
    // '?'), so the room is taken once and written through a pointer.
    const std::size_t start = out.size();
    out.resize(start + utf8.size());
    char* at = out.data() + start;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        if (lead < 0x80) {
            *at++ = static_cast<char>(lead);
            ++pos;
            continue;
        }
        const char32_t cp = DecodeUtf8(utf8, pos);
        const std::uint16_t code = GbkCode(cp);
        if (code == 0) {
            *at++ = '?';
        } else if (code < 0x100) {
            *at++ = static_cast<char>(code);
        } else {
            *at++ = static_cast<char>(code >> 8);
            *at++ = static_cast<char>(code & 0xFF);
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) return std::string(gbk);
    // Written into room for the longest form (a character for every byte), on the stack
    // for the short texts files mostly hold, then copied once into a text of its size.
    constexpr std::size_t kStackBytes = 1024;
    char onStack[kStackBytes];
    std::string onHeap;
    char* begin = onStack;
    if (gbk.size() > kStackBytes / kMaxUtf8Bytes) {
        onHeap.resize(gbk.size() * kMaxUtf8Bytes);
        begin = onHeap.data();
    }
    char* end = begin;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[pos]);
        if (lead < 0x80) {
            *end++ = static_cast<char>(lead);
            ++pos;
            continue;
        }
        // A lead byte takes only a trail byte: a stray lead byte must not swallow the
        // ASCII character after it.
        const auto trail = pos + 1 < gbk.size() ? static_cast<unsigned char>(gbk[pos + 1]) : 0;
        if (gbk::IsLeadByte(lead) && gbk::IsTrailByte(trail)) {
            end = PutUtf8(end, gbk::DecodePair(lead, trail));
            pos += 2;
        } else {
            end = PutUtf8(end, gbk::DecodeSingle(lead));
            ++pos;
        }
    }
    return std::string(begin, end);
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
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

int CompareGbkOrder(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        const int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int order = CompareSortBytes(a, b, false);
    if (order != 0) return order;
    // Bytes that are no UTF-8 sort alike; the bytes decide then, so the order never
    // calls two different texts equal and a sorted map keeps both.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareGbkOrderNoCase(std::string_view a, std::string_view b) { return CompareSortBytes(a, b, true); }

std::string GbkOrderKeyNoCase(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    SortBytes bytes(text, true);
    for (int byte = bytes.Next(); byte >= 0; byte = bytes.Next()) key += static_cast<char>(byte);
    return key;
}

}  // namespace pv::codepage
