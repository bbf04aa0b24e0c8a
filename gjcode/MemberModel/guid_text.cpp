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
    CString text;
    text.Format("{%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x}", bytes[0], bytes[1], bytes[2],
                bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10], bytes[11], bytes[12],
                bytes[13], bytes[14], bytes[15]);
    return text;
}
