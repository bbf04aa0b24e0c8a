#include "gbk_table.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pv::codepage::gbk {
namespace {

// GB18030 gives every double-byte code of code page 936 a character of its own, the
// user-defined areas included (as private-use characters), and agrees with code page 936
// wherever code page 936 defines one. Its one clash is the euro sign: code page 936 writes
// it as the single byte 0x80, GB18030 as A2 E3. The euro sign stays 0x80, and A2 E3 reads
// as a private-use character no other code uses.
constexpr const char* kTableSource = "GB18030";
constexpr std::uint16_t kEuroPair = 0xA2E3;
constexpr char32_t kEuroPairCharacter = 0xE76C;
constexpr char32_t kEuro = 0x20AC;

// Private-use characters for the bytes that stand alone (0x81 to 0xFF), in a block no
// double-byte code uses.
constexpr char32_t kLoneByteBase = 0xF700;

constexpr std::size_t PairIndex(unsigned lead, unsigned trail) { return (lead - 0x81) << 8 | trail; }

struct Table {
    std::vector<char32_t> characterOf = std::vector<char32_t>(PairIndex(0xFE, 0xFF) + 1, 0);
    std::vector<std::uint16_t> codeOf = std::vector<std::uint16_t>(0x10000, 0);
    // The few codes whose characters lie beyond the BMP, sorted by character.
    std::vector<std::pair<char32_t, std::uint16_t>> supplementary;

    Table() {
        const iconv_t toUtf32 = iconv_open("UTF-32LE", kTableSource);
        if (toUtf32 == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + kTableSource);
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
                const std::uint16_t code = static_cast<std::uint16_t>(lead << 8 | trail);
                const char32_t character = code == kEuroPair ? kEuroPairCharacter : Decode(toUtf32, lead, trail);
                if (character == 0) {
                    iconv_close(toUtf32);
                    throw std::runtime_error("iconv's " + std::string(kTableSource) +
                                             " table lacks a double-byte code");
                }
                characterOf[PairIndex(lead, trail)] = character;
                if (character < 0x10000)
                    codeOf[character] = code;
                else
                    supplementary.emplace_back(character, code);
            }
        }
        iconv_close(toUtf32);
        std::sort(supplementary.begin(), supplementary.end());
    }

    // The character of one pair; 0 when iconv has none.
    static char32_t Decode(iconv_t toUtf32, unsigned lead, unsigned trail) {
        iconv(toUtf32, nullptr, nullptr, nullptr, nullptr);
        char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        char buffer[8];
        char* src = pair;
        std::size_t srcLeft = sizeof pair;
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        if (iconv(toUtf32, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0 ||
            dst - buffer != 4)
            return 0;
        std::uint32_t character;
        std::memcpy(&character, buffer, sizeof character);
        return character;
    }
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

char32_t DecodePair(unsigned char lead, unsigned char trail) { return TheTable().characterOf[PairIndex(lead, trail)]; }

char32_t DecodeSingle(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte == 0x80) return kEuro;
    return kLoneByteBase + byte;
}

std::uint16_t Encode(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<std::uint16_t>(codePoint);
    if (codePoint == kEuro) return 0x80;
    if (codePoint > kLoneByteBase + 0x80 && codePoint <= kLoneByteBase + 0xFF)
        return static_cast<std::uint16_t>(codePoint - kLoneByteBase);
    const Table& table = TheTable();
    if (codePoint < 0x10000) return table.codeOf[codePoint];
    const auto found = std::lower_bound(table.supplementary.begin(), table.supplementary.end(),
                                        std::pair<char32_t, std::uint16_t>(codePoint, 0));
    return found != table.supplementary.end() && found->first == codePoint ? found->second : 0;
}

}  // namespace pv::codepage::gbk
