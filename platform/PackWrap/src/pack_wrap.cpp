/*
 * Packs folders into zip archives and unpacks them through libzip. Packing lists the files, builds
 * the archive in memory and hands the finished bytes over to replace the target in one step.
 * Unpacking makes two passes: the first checks names, count and stated sizes without touching the
 * disk, the second copies entry by entry under a byte budget, since stated sizes may be wrong.
 * Both directions reset and then fill one process-wide error text and failure kind, so a caller
 * must read them before the next pack or unpack; listing names changes neither.
 */
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "PackWrap/PackWrap.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace {

using pv::packwrap::UnpackFailure;
using pv::packwrap::UnpackLimits;

CString& LastError() {
    static CString error;
    return error;
}

UnpackFailure& LastFailure() {
    static UnpackFailure failure = UnpackFailure::kNone;
    return failure;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool Fail(const CString& reason) {
    LastError() = reason;
    return false;
}

bool FailUnpack(UnpackFailure kind, const CString& reason) {
    LastFailure() = kind;
    return Fail(reason);
}

CString Number(std::uint64_t value) { return std::to_string(value).c_str(); }

// The end record of an archive without entries.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

// Closes an archive opened for reading on whichever return is taken; discarding never writes
// anything back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The archive's bytes, built in memory from the folder's files.
bool BuildArchive(const fs::path& folder, std::string& bytes) {
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        // The error_code forms are used so that an unreadable folder ends the loop with a reason
        // instead of throwing.
        for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
             it.increment(error)) {
            if (it->is_regular_file(error))
                files.emplace_back(fs::relative(it->path(), folder).generic_string(), it->path());
        }
        if (error) return Fail(CString("cannot list ") + folder.string().c_str() + ": " + error.message().c_str());
    }
    // libzip does not write out an archive that has no entries, so this case is answered with a
    // fixed end record.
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
    // The archive owns the buffer source and releases it on close or discard. This extra reference
    // keeps the packed bytes readable afterwards, and every return below has to free it.
    zip_source_keep(buffer);
    for (const auto& [name, path] : files) {
        zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
        // Once added, the source belongs to the archive; it is freed here only when adding it
        // failed.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            // The message belongs to the archive, so it is copied before the discard.
            const CString reason = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            return Fail(reason);
        }
    }
    // The files are read and compressed during this call, so one that has become unreadable since
    // the listing fails here. A failed close leaves the archive open, which is why it must still
    // be discarded.
    if (zip_close(archive) != 0) {
        const CString reason = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return Fail(reason);
    }
    zip_stat_t stat;
    // After the close the buffer holds the finished archive and is reopened as an ordinary source
    // to copy it out.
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

// Copies an entry to its file piece by piece, writing at most `budget` bytes: the size
// an archive states is not trusted for an allocation nor for the bytes that come. A
// damaged entry (short, or failing its checksum), one that brings more than the budget,
// or a failed write leaves no file behind. `written` gets the bytes written, `brought`
// the bytes read (the piece past the budget included).
UnpackFailure CopyEntryBytes(zip_file_t* entry, const fs::path& path, std::uint64_t budget, std::uint64_t& written,
                             std::uint64_t& brought) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<char> piece(1 << 16);
    UnpackFailure failure = out ? UnpackFailure::kNone : UnpackFailure::kCannotWrite;
    written = brought = 0;
    while (failure == UnpackFailure::kNone) {
        const zip_int64_t read = zip_fread(entry, piece.data(), piece.size());
        if (read == 0) break;
        // Counted before the budget test, so a refused piece is included. With a budget of 100000
        // and two pieces of 65536, the first is written; the second exceeds the remaining 34464,
        // leaving written at 65536 and brought at 131072.
        if (read > 0) brought += static_cast<std::uint64_t>(read);
        if (read < 0)
            failure = UnpackFailure::kDamaged;
        else if (static_cast<std::uint64_t>(read) > budget - written)
            failure = UnpackFailure::kTooLarge;
        else if (!out.write(piece.data(), static_cast<std::streamsize>(read)))
            failure = UnpackFailure::kCannotWrite;
        else
            written += static_cast<std::uint64_t>(read);
    }
    // Bytes may still sit in the stream's buffer, so a full disk may show only at the flush.
    if (failure == UnpackFailure::kNone && !out.flush()) failure = UnpackFailure::kCannotWrite;
    // Closed before the removal below, so the partial file is no longer open when it is deleted.
    out.close();
    if (failure == UnpackFailure::kNone) return failure;
    std::error_code ignored;
    fs::remove(path, ignored);
    return failure;
}

// Reads on (nothing is written) while `brought` stays within the budget, so a message
// can say what an entry brought.
void CountOn(zip_file_t* entry, std::uint64_t budget, std::uint64_t& brought) {
    // The bytes read here are dropped; only their number matters. With no limit the budget is the
    // largest 64-bit value, so reading runs to the entry's end or a read error.
    std::vector<char> piece(1 << 16);
    while (brought <= budget) {
        const zip_int64_t read = zip_fread(entry, piece.data(), piece.size());
        if (read <= 0) return;
        brought += static_cast<std::uint64_t>(read);
    }
}

// The same for an entry that states its size (`stated`, or none): bringing other than
// those bytes is damage, and none beyond them is written. `brought` gets what the entry
// brought, up to one piece past the budget.
UnpackFailure CopyEntry(zip_file_t* entry, const fs::path& path, std::uint64_t budget,
                        std::optional<std::uint64_t> stated, std::uint64_t& written, std::uint64_t& brought) {
    // The strict comparison keeps stated + 1 within the budget and from overflowing. For 10 stated
    // bytes and a budget of 100, allowed is 11: an entry bringing 11 passes the copy but fails the
    // size comparison below, and one bringing 12 is stopped by the copy.
    const bool statedFits = stated && *stated < budget;
    // One byte more than stated is read, to tell an entry that brings more.
    const std::uint64_t allowed = statedFits ? *stated + 1 : budget;
    UnpackFailure failure = CopyEntryBytes(entry, path, allowed, written, brought);
    // The narrower allowance was exceeded, not necessarily the caller's limit, so this counts as a
    // misstated size. When the stated size is not below the budget, the failure stays kTooLarge.
    if (failure == UnpackFailure::kTooLarge && statedFits) {
        failure = UnpackFailure::kDamaged;
        CountOn(entry, budget, brought);
    }
    // Catches an entry that ended early as well as one that brought exactly the one extra byte.
    if (failure == UnpackFailure::kNone && stated && written != *stated) failure = UnpackFailure::kDamaged;
    if (failure == UnpackFailure::kNone) return failure;
    std::error_code ignored;
    fs::remove(path, ignored);
    return failure;
}

// Whether the archive could not be read at all, rather than read as something else.
bool IsUnreadable(int code) { return code == ZIP_ER_NOENT || code == ZIP_ER_OPEN || code == ZIP_ER_READ; }

// An empty function means no limit per entry; calling it would throw.
std::uint64_t EntryLimit(const UnpackLimits& limits, const std::string& name) {
    return limits.entryLimit ? limits.entryLimit(name) : UINT64_MAX;
}

}  // namespace

bool CPvAzZip::PvAzZip(const CString& folder, const CString& archivePath) {
    LastError().Empty();
    LastFailure() = UnpackFailure::kNone;
    std::string bytes;
    // The whole archive is held in memory, and a failure while building it returns before the
    // target is touched.
    if (!BuildArchive(pv::path::ToNative(folder.view()), bytes)) return false;
    if (const int error = pv::win32::ReplaceFileAtomically(pv::path::ToNative(archivePath.view()), bytes); error != 0)
        return Fail(CString("cannot write ") + archivePath + ": " + std::generic_category().message(error).c_str());
    return true;
}

bool CPvAzZip::PvAzList(const CString& archivePath, std::vector<std::string>& names) {
    names.clear();
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(pv::path::ToNative(archivePath.view()).c_str(), ZIP_RDONLY, &code));
    if (!archive) return false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t at = 0; at < count; ++at) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(at), 0);
        // A name that cannot be read voids the whole list, so a caller never gets a partial one.
        if (!name) {
            names.clear();
            return false;
        }
        names.emplace_back(name);
    }
    return true;
}

CString CPvAzZip::GetLastError() { return LastError(); }

UnpackFailure CPvAzZip::GetLastUnpackFailure() { return LastFailure(); }

bool CPvAzZip::PvAzUnZip(const CString& archivePath, const CString& folder) {
    // Default limits hold no entry function and the largest totals, so sizes are unrestricted, yet
    // names are still checked.
    return PvAzUnZip(archivePath, folder, UnpackLimits{});
}

bool CPvAzZip::PvAzUnZip(const CString& archivePath, const CString& folder, const UnpackLimits& limits) {
    LastError().Empty();
    LastFailure() = UnpackFailure::kNone;
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(pv::path::ToNative(archivePath.view()).c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text is copied into reason before zip_error_fini releases the error it comes from.
        const CString reason = CString("cannot open ") + archivePath + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return FailUnpack(IsUnreadable(code) ? UnpackFailure::kUnreadable : UnpackFailure::kDamaged, reason);
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The sign is tested first because a negative count would become a huge number in the cast.
    if (count > 0 && static_cast<std::uint64_t>(count) > limits.entries)
        return FailUnpack(UnpackFailure::kTooLarge, "the archive holds " + Number(static_cast<std::uint64_t>(count)) +
                                                        " entries, more than the " + Number(limits.entries) +
                                                        " allowed");
    std::vector<std::string> names;
    std::vector<std::optional<std::uint64_t>> statedSizes;
    std::uint64_t declaredTotal = 0;
    for (zip_int64_t at = 0; at < count; ++at) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(at), 0);
        if (!name) return FailUnpack(UnpackFailure::kDamaged, zip_strerror(archive.get()));
        // Every entry is checked before anything is written.
        if (!pv::packwrap::IsSafeEntryName(name))
            return FailUnpack(UnpackFailure::kUnsafeName, CString("unsafe entry refused: ") + name);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // An entry that states no size cannot be judged here; it passes this loop and meets its
        // limit while being copied.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(at), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_SIZE)) {
            const std::uint64_t limit = EntryLimit(limits, name);
            if (stat.size > limit)
                return FailUnpack(UnpackFailure::kTooLarge, CString("entry \"") + name + "\" states " +
                                                                Number(stat.size) + " bytes, more than the " +
                                                                Number(limit) + " allowed");
            // Adds without wrapping: with 5 left below the maximum and a size of 10, only 5 is
            // added and the sum stays at the maximum, where a plain addition would wrap to 4 and
            // slip under the limit.
            declaredTotal += std::min<std::uint64_t>(stat.size, UINT64_MAX - declaredTotal);
            if (declaredTotal > limits.total)
                return FailUnpack(UnpackFailure::kTooLarge,
                                  "the entries state more than the " + Number(limits.total) + " bytes allowed in all");
            statedSizes.emplace_back(stat.size);
        } else {
            // The empty value keeps this list in step with the entry indexes, which the copying
            // loop uses to look up both names and sizes.
            statedSizes.emplace_back();
        }
        names.push_back(pv::path::ToNative(name));
    }
    const fs::path target = pv::path::ToNative(folder.view());
    std::error_code error;
    // The first change on disk; the refusals above leave the target folder as it was.
    fs::create_directories(target, error);
    if (error) return FailUnpack(UnpackFailure::kCannotWrite, CString("cannot create ") + folder);
    std::uint64_t total = 0;
    // Stops at the first failure. Entries unpacked before it stay in the folder, so a false result
    // can leave part of the archive there.
    for (zip_int64_t at = 0; at < count; ++at) {
        const std::string& name = names[static_cast<std::size_t>(at)];
        const fs::path path = target / name;
        // A trailing slash marks a folder entry in a zip archive; it has no bytes to copy and
        // takes nothing from the total.
        if (name.back() == '/') {
            fs::create_directories(path, error);
            if (error)
                return FailUnpack(UnpackFailure::kCannotWrite, CString("cannot create ") + path.string().c_str());
            continue;
        }
        // An archive may hold a file without an entry for its folder, or list the folder later.
        fs::create_directories(path.parent_path(), error);
        if (error)
            return FailUnpack(UnpackFailure::kCannotWrite,
                              CString("cannot create ") + path.parent_path().string().c_str());
        zip_file_t* entry = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(at), 0);
        if (!entry) return FailUnpack(UnpackFailure::kDamaged, CString("cannot unpack ") + name.c_str());
        // The smaller of the entry's own limit and what is left of the total. With 1000 in all,
        // 700 already written and an entry limit of 500, the budget is 300. As no entry writes
        // more than its budget, total never passes limits.total.
        const std::uint64_t budget = std::min(EntryLimit(limits, name), limits.total - total);
        std::uint64_t written = 0, brought = 0;
        const std::optional<std::uint64_t> stated = statedSizes[static_cast<std::size_t>(at)];
        const UnpackFailure copied = CopyEntry(entry, path, budget, stated, written, brought);
        zip_fclose(entry);
        total += written;
        if (copied == UnpackFailure::kTooLarge)
            return FailUnpack(copied, CString("entry \"") + name.c_str() + "\" brings more than the " + Number(budget) +
                                          " bytes allowed");
        if (copied == UnpackFailure::kCannotWrite)
            return FailUnpack(copied, CString("cannot write ") + path.string().c_str());
        // Damage is left at this point. When the byte count differs from the stated one, the
        // message gives both; when they agree, as with a bad checksum, the plain message below is
        // used.
        if (copied != UnpackFailure::kNone && stated && brought != *stated) {
            // Counting stops soon after the budget is passed, so beyond it the exact number is
            // unknown and only the limit is reported.
            const CString broughtText =
                brought > budget ? "more than the " + Number(budget) + " bytes allowed" : Number(brought) + " bytes";
            return FailUnpack(copied, CString("entry \"") + name.c_str() + "\" states " + Number(*stated) +
                                          " bytes but brings " + broughtText);
        }
        if (copied != UnpackFailure::kNone) return FailUnpack(copied, CString("cannot unpack ") + name.c_str());
    }
    return true;
}
