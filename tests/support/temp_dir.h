#pragma once
// A fresh folder per test, removed with everything in it when the test ends.

#include <filesystem>
#include <string>
#include <string_view>

namespace pv::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The native path of a file inside the folder.
    std::string File(std::string_view name) const;
    // Writes raw bytes to a file inside the folder and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // The raw bytes of a file; empty when it does not exist.
    static std::string Read(const std::string& path);

private:
    std::filesystem::path path_;
};

// Bytes written as hexadecimal pairs ("01 00 FF"), for comparing byte-exact files.
std::string Hex(std::string_view bytes);
// The inverse of Hex: "01 00 FF" -> bytes; blanks are ignored.
std::string Bytes(std::string_view hex);

}  // namespace pv::test
