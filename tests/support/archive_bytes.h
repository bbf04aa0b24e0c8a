#pragma once
// Changing the bytes of a zip archive the way a hostile or damaged one would be: the
// size an entry states, in its local header and in its central directory record.

#include <cstdint>
#include <string>

namespace pv::test {

// Makes the entry of that name state `size` uncompressed bytes; false when the
// archive has no such entry.
inline bool StateEntrySize(std::string& bytes, const std::string& name, std::uint32_t size) {
    const auto number = [&bytes](std::size_t at, int width) {
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    const auto write = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    // Signature, where the name's length is, where the name starts, where the size is.
    struct Record {
        const char* signature;
        std::size_t nameLength, name, size;
    } const records[] = {{"PK\x03\x04", 26, 30, 22}, {"PK\x01\x02", 28, 46, 24}};
    bool found = false;
    for (const Record& record : records) {
        for (std::size_t at = bytes.find(record.signature); at != std::string::npos;
             at = bytes.find(record.signature, at + 4)) {
            if (at + record.name > bytes.size()) break;
            if (bytes.compare(at + record.name, number(at + record.nameLength, 2), name) != 0) continue;
            write(at + record.size, size);
            found = true;
        }
    }
    return found;
}

}  // namespace pv::test
