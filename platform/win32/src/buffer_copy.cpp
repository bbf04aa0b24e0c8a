/*
 * Copies text into fixed-size C buffers, shortening it only between UTF-8 characters.
 */
#include "buffer_copy.h"

#include <cstring>

namespace pv::win32 {

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    // Bytes 10xxxxxx continue a character: for "aé" (3 bytes) and maxBytes 2, cut steps back to 1.
    const auto isContinuation = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    while (cut > 0 && isContinuation(cut)) --cut;
    return text.substr(0, cut);
}

std::size_t CopyToBuffer(std::string_view text, char* buffer, std::size_t size) {
    if (size == 0 || !buffer) return 0;
    // Leaves room for the terminator; size is nonzero here, so the subtraction cannot wrap.
    const std::string_view copied = Utf8Prefix(text, size - 1);
    std::memcpy(buffer, copied.data(), copied.size());
    buffer[copied.size()] = '\0';
    return copied.size();
}

}  // namespace pv::win32
