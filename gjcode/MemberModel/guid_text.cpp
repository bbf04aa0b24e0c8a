#include "guid_text.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <random>

namespace {

// Bytes from the kernel's random source, drawn anew for every GUID: nothing is
// kept in the process, so neither two sessions nor a forked copy of one hand out
// the same keys.
void RandomBytes(unsigned char* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = getrandom(out + done, count - done, 0);
        if (got > 0) {
            done += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
    // A kernel without getrandom: the library's device reads the same source.
    if (done < count) {
        std::random_device device;
        for (; done < count; ++done) out[done] = static_cast<unsigned char>(device());
    }
}

}  // namespace

CString NewGuidText() {
    unsigned char bytes[16];
    RandomBytes(bytes, sizeof bytes);
    // Version 4, variant 10 as system GUIDs carry them.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // Written digit by digit: a calculation makes one for every component it files.
    static constexpr char kDigits[] = "0123456789abcdef";
    char text[39];
    std::size_t at = 0;
    text[at++] = '{';
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text[at++] = '-';
        text[at++] = kDigits[bytes[i] >> 4];
        text[at++] = kDigits[bytes[i] & 0x0F];
    }
    text[at++] = '}';
    text[at] = '\0';
    return CString(text);
}
