#include "guid_text.h"

#include <cstdint>
#include <random>

CString NewGuidText() {
    // Seeded once from the system's entropy source; every call gives a fresh value,
    // so no two nodes share a key.
    static std::mt19937_64 generator{std::random_device{}()};
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    // Version 4, variant 10 as system GUIDs carry them.
    const unsigned data1 = static_cast<unsigned>(high >> 32);
    const unsigned data2 = static_cast<unsigned>((high >> 16) & 0xFFFF);
    const unsigned data3 = static_cast<unsigned>((high & 0x0FFF) | 0x4000);
    unsigned char data4[8];
    for (int i = 0; i < 8; ++i) data4[i] = static_cast<unsigned char>(low >> (56 - 8 * i));
    data4[0] = static_cast<unsigned char>((data4[0] & 0x3F) | 0x80);
    CString text;
    text.Format("{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}", data1, data2, data3, data4[0], data4[1],
                data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}
