#include "guid_text.h"

#include <sys/mman.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <random>

namespace {

// Bytes from the kernel's random source.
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

// A calculation files a node for every component and row it makes: the bytes are
// drawn a page at a time, not with a system call per GUID. The page is wiped in a
// forked child (its count of bytes left with it), so a child draws afresh and never
// hands out its parent's keys; where the kernel cannot wipe a page on fork, every
// GUID draws its own bytes.
class RandomPool {
public:
    void Take(unsigned char* out, std::size_t count) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!Ready()) return RandomBytes(out, count);
        if (page_->left < count) {
            RandomBytes(page_->bytes, sizeof page_->bytes);
            page_->left = sizeof page_->bytes;
        }
        unsigned char* from = page_->bytes + sizeof page_->bytes - page_->left;
        std::memcpy(out, from, count);
        // Handed-out bytes are not kept.
        std::memset(from, 0, count);
        page_->left -= count;
    }

private:
    struct Page {
        std::size_t left;  // bytes not handed out yet, at the end of bytes
        unsigned char bytes[4096 - sizeof(std::size_t)];
    };

    bool Ready() {
        if (tried_) return page_ != nullptr;
        tried_ = true;
        void* memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return false;
        if (madvise(memory, sizeof(Page), MADV_WIPEONFORK) != 0) {
            munmap(memory, sizeof(Page));
            return false;
        }
        page_ = static_cast<Page*>(memory);
        page_->left = 0;
        return true;
    }

    std::mutex mutex_;
    bool tried_ = false;
    Page* page_ = nullptr;
};

// Where each byte's two digits stand in "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
constexpr std::size_t kDigitsAt[16] = {1, 3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 29, 31, 33, 35};

// The two lower-case hex digits of every byte.
struct HexPairs {
    char digits[256][2];
};

constexpr HexPairs MakeHexPairs() {
    constexpr char kDigits[] = "0123456789abcdef";
    HexPairs pairs{};
    for (int i = 0; i < 256; ++i) {
        pairs.digits[i][0] = kDigits[i >> 4];
        pairs.digits[i][1] = kDigits[i & 0x0F];
    }
    return pairs;
}

constexpr HexPairs kHexPairs = MakeHexPairs();

RandomPool& Pool() {
    static RandomPool pool;
    return pool;
}

}  // namespace

InlineGuid NewGuid() {
    unsigned char bytes[16];
    Pool().Take(bytes, sizeof bytes);
    // Version 4, variant 10 as system GUIDs carry them.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // A calculation makes one for every component and row it files: each byte's two
    // digits are copied from a table into their place of the braced form.
    static constexpr char kForm[] = "{00000000-0000-0000-0000-000000000000}";
    char text[sizeof kForm - 1];
    std::memcpy(text, kForm, sizeof text);
    for (std::size_t i = 0; i < sizeof bytes; ++i) std::memcpy(text + kDigitsAt[i], kHexPairs.digits[bytes[i]], 2);
    return InlineGuid(std::string_view(text, sizeof text));
}
