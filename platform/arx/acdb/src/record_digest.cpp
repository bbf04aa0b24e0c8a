// The digest of a filed record: eight bytes a step in four lanes, each step a multiply,
// add and rotation (the rounds of the xxHash64 design). The first save of a drawing of new
// bodies digests every record, a hundred megabytes for 10 000 bodies, on the calling thread:
// the C++ library's hash, whose steps each wait on the one before, cost an eighth of that
// thread; four lanes keep the multipliers busy.
#include "record_digest.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

std::uint64_t word(const char* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint64_t round(std::uint64_t lane, std::uint64_t input) { return std::rotl(lane + input * kPrime2, 31) * kPrime1; }

std::uint64_t merged(std::uint64_t digest, std::uint64_t lane) { return (digest ^ round(0, lane)) * kPrime1 + kPrime4; }

}  // namespace

Adesk::UInt64 recordDigest(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    std::uint64_t digest = kPrime5;
    if (bytes.size() >= 32) {
        std::uint64_t a = kPrime1 + kPrime2, b = kPrime2, c = 0, d = 0 - kPrime1;
        for (; end - at >= 32; at += 32) {
            a = round(a, word(at));
            b = round(b, word(at + 8));
            c = round(c, word(at + 16));
            d = round(d, word(at + 24));
        }
        digest = std::rotl(a, 1) + std::rotl(b, 7) + std::rotl(c, 12) + std::rotl(d, 18);
        digest = merged(merged(merged(merged(digest, a), b), c), d);
    }
    digest += bytes.size();
    for (; end - at >= 8; at += 8) digest = std::rotl(digest ^ round(0, word(at)), 27) * kPrime1 + kPrime4;
    for (; at < end; ++at) digest = std::rotl(digest ^ (static_cast<unsigned char>(*at) * kPrime5), 11) * kPrime1;
    digest ^= digest >> 33;
    digest *= kPrime2;
    digest ^= digest >> 29;
    digest *= kPrime3;
    digest ^= digest >> 32;
    return digest != 0 ? digest : 1;
}
