// The checksum kept beside each body's B-rep bytes (64-bit FNV-1a, fixed by the drawing
// file), one string at a time or several side by side.
#include "bytes_sum.h"

#include <algorithm>
#include <array>

namespace acsolid_detail {

namespace {

constexpr std::uint64_t kBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

// The sum carried on over the bytes.
std::uint64_t continued(std::uint64_t sum, const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        sum ^= static_cast<unsigned char>(bytes[i]);
        sum *= kPrime;
    }
    return sum;
}

// Each step of a sum waits on the multiplication before it, so a string summed alone
// leaves the processor's multipliers mostly idle; the sums of four strings taken a byte
// of each at a time (each in a register of its own) keep them busy, and each is the sum
// of its string alone.
constexpr std::size_t kLanes = 4;

void sumsInStep(const std::string* const* bytes, std::uint64_t* sums) {
    const std::size_t common = std::min({bytes[0]->size(), bytes[1]->size(), bytes[2]->size(), bytes[3]->size()});
    const auto* a = reinterpret_cast<const unsigned char*>(bytes[0]->data());
    const auto* b = reinterpret_cast<const unsigned char*>(bytes[1]->data());
    const auto* c = reinterpret_cast<const unsigned char*>(bytes[2]->data());
    const auto* d = reinterpret_cast<const unsigned char*>(bytes[3]->data());
    std::uint64_t sa = kBasis, sb = kBasis, sc = kBasis, sd = kBasis;
    for (std::size_t i = 0; i < common; ++i) {
        sa = (sa ^ a[i]) * kPrime;
        sb = (sb ^ b[i]) * kPrime;
        sc = (sc ^ c[i]) * kPrime;
        sd = (sd ^ d[i]) * kPrime;
    }
    const std::array<std::uint64_t, kLanes> inStep{sa, sb, sc, sd};
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        sums[lane] = continued(inStep[lane], bytes[lane]->data() + common, bytes[lane]->size() - common);
}

}  // namespace

std::uint64_t shapeBytesSum(const std::string& bytes) { return continued(kBasis, bytes.data(), bytes.size()); }

void shapeBytesSums(const std::string* const* bytes, std::uint64_t* sums, std::size_t count) {
    std::size_t at = 0;
    for (; at + kLanes <= count; at += kLanes) sumsInStep(bytes + at, sums + at);
    for (; at < count; ++at) sums[at] = shapeBytesSum(*bytes[at]);
}

}  // namespace acsolid_detail
