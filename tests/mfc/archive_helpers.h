#pragma once
// Archives over memory files for byte-exact tests: what a storing archive writes,
// as hexadecimal pairs, and a loading archive over given bytes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mfc/archive.h"
#include "mfc/file.h"
#include "temp_dir.h"

namespace pv::test {

inline std::string StoredHex(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    const auto& bytes = file.Bytes();
    return Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Hexadecimal pairs in the form StoredHex gives, from a text whose blanks only
// group the bytes for the reader.
inline std::string HexBytes(std::string_view grouped) { return Hex(Bytes(grouped)); }

// A loading archive over the bytes that a hexadecimal text gives.
class LoadingArchive {
public:
    explicit LoadingArchive(std::string_view hex) {
        const std::string bytes = Bytes(hex);
        file_ =
            std::make_unique<CMemFile>(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        archive_ = std::make_unique<CArchive>(file_.get(), CArchive::load);
    }
    CArchive& operator*() { return *archive_; }
    CArchive* operator->() { return archive_.get(); }

private:
    std::unique_ptr<CMemFile> file_;
    std::unique_ptr<CArchive> archive_;
};

}  // namespace pv::test
