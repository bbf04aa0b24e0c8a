#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "PackWrap/PackWrap.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace {

CString& LastError() {
    static CString error;
    return error;
}

bool Fail(const CString& reason) {
    LastError() = reason;
    return false;
}

// The end record of an archive without entries.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The archive's bytes, built in memory from the folder's files.
bool BuildArchive(const fs::path& folder, std::string& bytes) {
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
             it.increment(error)) {
            if (it->is_regular_file(error)) files.emplace_back(fs::relative(it->path(), folder).generic_string(), it->path());
        }
        if (error) return Fail(CString("cannot list ") + folder.string().c_str() + ": " + error.message().c_str());
    }
    if (files.empty()) {
        bytes.assign(kEmptyArchive, sizeof kEmptyArchive);
        return true;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!buffer) return Fail(zip_error_strerror(&zipError));
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
    if (!archive) {
        zip_source_free(buffer);
        return Fail(zip_error_strerror(&zipError));
    }
    zip_source_keep(buffer);
    for (const auto& [name, path] : files) {
        zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            const CString reason = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            return Fail(reason);
        }
    }
    if (zip_close(archive) != 0) {
        const CString reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return Fail(reason);
    }
    zip_stat_t stat;
    bool read = zip_source_open(buffer) == 0;
    if (read && zip_source_stat(buffer, &stat) == 0) {
        bytes.resize(stat.size);
        read = zip_source_read(buffer, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    } else {
        read = false;
    }
    zip_source_close(buffer);
    zip_source_free(buffer);
    return read || Fail("cannot read the packed archive back");
}

// Copies an entry to its file piece by piece: the size an archive states is not
// trusted for an allocation, and a damaged entry (short, or failing its checksum)
// leaves no file behind.
bool CopyEntry(zip_file_t* entry, const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<char> piece(1 << 16);
    zip_int64_t read = 0;
    while (out && (read = zip_fread(entry, piece.data(), piece.size())) > 0)
        out.write(piece.data(), static_cast<std::streamsize>(read));
    const bool whole = read == 0 && out.flush();
    out.close();
    if (whole) return true;
    std::error_code ignored;
    fs::remove(path, ignored);
    return false;
}

}  // namespace

CString CPvAzZip::GetLastError() { return LastError(); }

bool CPvAzZip::PvAzZip(const CString& folder, const CString& archivePath) {
    LastError().Empty();
    std::string bytes;
    if (!BuildArchive(pv::path::ToNative(folder.view()), bytes)) return false;
    if (const int error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(archivePath.view()), bytes); error != 0)
        return Fail(CString("cannot write ") + archivePath + ": " + std::generic_category().message(error).c_str());
    return true;
}

bool CPvAzZip::PvAzUnZip(const CString& archivePath, const CString& folder) {
    LastError().Empty();
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(pv::path::ToNative(archivePath.view()).c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const CString reason = CString("cannot open ") + archivePath + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return Fail(reason);
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<std::string> names;
    for (zip_int64_t at = 0; at < count; ++at) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(at), 0);
        if (!name) return Fail(zip_strerror(archive.get()));
        // Every entry is checked before anything is written.
        if (!pv::packwrap::IsSafeEntryName(name)) return Fail(CString("unsafe entry refused: ") + name);
        names.push_back(pv::path::ToNative(name));
    }
    const fs::path target = pv::path::ToNative(folder.view());
    std::error_code error;
    fs::create_directories(target, error);
    if (error) return Fail(CString("cannot create ") + folder);
    for (zip_int64_t at = 0; at < count; ++at) {
        const std::string& name = names[static_cast<std::size_t>(at)];
        const fs::path path = target / name;
        if (name.back() == '/') {
            fs::create_directories(path, error);
            if (error) return Fail(CString("cannot create ") + path.string().c_str());
            continue;
        }
        fs::create_directories(path.parent_path(), error);
        zip_file_t* entry = error ? nullptr : zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(at), 0);
        if (!entry) return Fail(CString("cannot unpack ") + name.c_str());
        const bool copied = CopyEntry(entry, path);
        zip_fclose(entry);
        if (!copied) return Fail(CString("cannot unpack ") + name.c_str());
    }
    return true;
}
