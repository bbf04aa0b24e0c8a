/*
 * Implements file access over a POSIX descriptor, and the same interface over memory. In CFile,
 * descriptor_ is -1 while closed, and failing calls turn errno into a CFileException carrying
 * path_; Open instead reports through its return value and an optional error object. CMemFile
 * works either on its own growing vector or, after Attach, on a caller's buffer of fixed size,
 * with position_ shared by reads, writes and seeks. The static functions work on names alone and
 * need no open file. Names are converted to native form before they reach the system.
 */
#include "mfc/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win32/paths.h"

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// The low two bits choose the access, and anything but write or read-write means read-only.
// Truncation happens only together with modeCreate: with modeNoTruncate as well, an existing file
// keeps its content. Other bits are not looked at.
int OpenFlagsToPosix(UINT openFlags) {
    // Keeps the descriptor from leaking into programs started with exec.
    int flags = O_CLOEXEC;
    switch (openFlags & 0x3) {
        case CFile::modeWrite: flags |= O_WRONLY; break;
        case CFile::modeReadWrite: flags |= O_RDWR; break;
        default: flags |= O_RDONLY; break;
    }
    if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
    }
    return flags;
}

int SeekOrigin(UINT from) {
    switch (from) {
        case CFile::current: return SEEK_CUR;
        case CFile::end: return SEEK_END;
        default: return SEEK_SET;
    }
}

CTime FromTimespec(const timespec& time) { return CTime(time.tv_sec); }

}  // namespace

// A failed Open leaves no descriptor behind, which matters because the destructor does not run
// when a constructor throws.
CFile::CFile(LPCTSTR fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error)) throw error;
}

// Abort is used rather than Close because Close can throw.
CFile::~CFile() { Abort(); }

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    // The file held before is given up first, so it is closed even if opening the new one fails.
    // path_ then already names the new file.
    Abort();
    path_ = fileName;
    const std::string native = pv::path::ToNative(path_.view());
    const auto fail = [&](int osError) {
        if (error) *error = CFileException(CFileException::OsErrorToException(osError), osError, fileName);
        return FALSE;
    };
    if (native.empty()) return fail(ENOENT);
    const int descriptor = ::open(native.c_str(), OpenFlagsToPosix(openFlags), 0666);
    if (descriptor < 0) return fail(errno);
    // A folder opens on POSIX for reading; as a file it is not accessible.
    struct stat info {};
    if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(descriptor);
        return fail(EISDIR);
    }
    descriptor_ = descriptor;
    return TRUE;
}

void CFile::ThrowLastError() const { CFileException::ThrowOsError(errno, path_); }

// Repeats until count bytes are in or the file ends, so a result below count means end of file.
// With 7 bytes left and count 10, the first pass gives 7, the second 0, and 7 is returned. An
// error part way throws, and the number of bytes already read is lost to the caller.
UINT CFile::Read(void* buffer, UINT count) {
    if (!IsOpen()) CFileException::ThrowOsError(EBADF, path_);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(descriptor_, static_cast<char*>(buffer) + done, count - done);
        if (n < 0) {
            // A signal interrupted the call before any data moved, so it is simply tried again.
            if (errno == EINTR) continue;
            ThrowLastError();
        }
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

// One write may take only part of the data, so the rest is sent in further passes; returning
// normally means all count bytes were accepted.
void CFile::Write(const void* buffer, UINT count) {
    if (!IsOpen()) CFileException::ThrowOsError(EBADF, path_);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(descriptor_, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError();
        }
        done += static_cast<UINT>(n);
    }
}

// A closed file fails here too, since lseek on -1 gives EBADF. Moving past the end is allowed and
// does not change the length until something is written.
ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    const off_t position = ::lseek(descriptor_, static_cast<off_t>(offset), SeekOrigin(from));
    if (position < 0) ThrowLastError();
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const {
    const off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
    if (position < 0) ThrowLastError();
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) ThrowLastError();
    return static_cast<ULONGLONG>(info.st_size);
}

// Growing fills the new part with zeros; the file position stays where it was, even beyond a
// shortened end.
void CFile::SetLength(ULONGLONG newLength) {
    if (::ftruncate(descriptor_, static_cast<off_t>(newLength)) != 0) ThrowLastError();
}

void CFile::Flush() {
    // EINVAL means the descriptor is of a kind that cannot be synced, such as a pipe, and is not
    // treated as a failure.
    if (IsOpen() && ::fsync(descriptor_) != 0 && errno != EINVAL) ThrowLastError();
}

void CFile::Close() {
    if (!IsOpen()) return;
    const int descriptor = descriptor_;
    // Cleared before closing, so that if ThrowLastError throws, the destructor does not close the
    // same number again; by then it could belong to another file.
    descriptor_ = -1;
    if (::close(descriptor) != 0 && errno != EINTR) ThrowLastError();
}

void CFile::Abort() {
    if (IsOpen()) ::close(descriptor_);
    descriptor_ = -1;
}

// Tells the caller that no direct pointer is available and Read must be used; CMemFile answers
// with a view into its buffer.
bool CFile::ReadInPlace(UINT, const BYTE*& data, UINT& got) {
    data = nullptr;
    got = 0;
    return false;
}

CString CFile::GetFileName() const { return CString(pv::path::FileName(path_.view())); }

CString CFile::GetFileTitle() const { return CString(pv::path::Stem(path_.view())); }

// Looks up the stored name, not the open descriptor, so a file renamed since it was opened is not
// found.
BOOL CFile::GetStatus(CFileStatus& status) const { return GetStatus(path_, status); }

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status) {
    const std::string native = pv::path::ToNative(fileName ? fileName : "");
    struct stat info {};
    if (native.empty() || ::stat(native.c_str(), &info) != 0) return FALSE;
    status.m_ctime = FromTimespec(info.st_ctim);
    status.m_mtime = FromTimespec(info.st_mtim);
    status.m_atime = FromTimespec(info.st_atim);
    status.m_size = static_cast<ULONGLONG>(info.st_size);
    status.m_attribute = normal;
    if (S_ISDIR(info.st_mode)) status.m_attribute |= directory;
    // Only the owner's write bit counts; this does not tell whether the current process may write.
    if (!(info.st_mode & S_IWUSR)) status.m_attribute |= readOnly;
    // The status record's name field has a fixed size; longer paths are cut.
    char full[PATH_MAX];
    const std::string_view name = ::realpath(native.c_str(), full) ? std::string_view(full) : std::string_view(native);
    // One byte is kept back for the terminating zero.
    const size_t length = std::min(name.size(), sizeof status.m_szFullName - 1);
    std::memcpy(status.m_szFullName, name.data(), length);
    status.m_szFullName[length] = '\0';
    return TRUE;
}

void CFile::SetStatus(LPCTSTR fileName, const CFileStatus& status) {
    const std::string native = pv::path::ToNative(fileName ? fileName : "");
    struct stat info {};
    if (native.empty() || ::stat(native.c_str(), &info) != 0) CFileException::ThrowOsError(errno, fileName);
    mode_t mode = info.st_mode & 07777;
    // Setting read-only clears write permission for everyone, while clearing it gives write
    // permission back to the owner alone: 0666 becomes 0444 and then 0644.
    if (status.m_attribute & readOnly)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (mode != (info.st_mode & 07777) && ::chmod(native.c_str(), mode) != 0)
        CFileException::ThrowOsError(errno, fileName);
    // A time of zero means "leave as it is". UTIME_OMIT does that for one of the two; with both
    // zero the call is skipped.
    if (status.m_mtime.GetTime() != 0 || status.m_atime.GetTime() != 0) {
        timespec times[2];
        times[0] = status.m_atime.GetTime() != 0 ? timespec{status.m_atime.GetTime(), 0} : timespec{0, UTIME_OMIT};
        times[1] = status.m_mtime.GetTime() != 0 ? timespec{status.m_mtime.GetTime(), 0} : timespec{0, UTIME_OMIT};
        if (::utimensat(AT_FDCWD, native.c_str(), times, 0) != 0) CFileException::ThrowOsError(errno, fileName);
    }
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
    const std::string from = pv::path::ToNative(oldName ? oldName : "");
    const std::string to = pv::path::ToNative(newName ? newName : "");
    // On POSIX an existing file under the new name is replaced without asking. Errors are reported
    // under the old name.
    if (std::rename(from.c_str(), to.c_str()) != 0) CFileException::ThrowOsError(errno, oldName);
}

void CFile::Remove(LPCTSTR fileName) {
    const std::string native = pv::path::ToNative(fileName ? fileName : "");
    if (::unlink(native.c_str()) != 0) CFileException::ThrowOsError(errno, fileName);
}

// ---- CMemFile

CMemFile::CMemFile(UINT growBytes) { bytes_.reserve(growBytes); }

// The bytes are copied, so the caller keeps its buffer; Attach, by contrast, works on the caller's
// memory directly.
CMemFile::CMemFile(const BYTE* buffer, UINT size, UINT growBytes) : bytes_(buffer, buffer + size) { (void)growBytes; }

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* error) {
    // A memory file has no name to open.
    if (error) *error = CFileException(CFileException::genericException);
    return FALSE;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // The position may lie past the end after a Seek. With size 10 and position 12 the unsigned
    // difference would wrap to a huge number, so such a read gets 0 bytes.
    const size_t available = position_ < Size() ? Size() - position_ : 0;
    const size_t n = std::min<size_t>(count, available);
    if (n > 0) std::memcpy(buffer, Data() + position_, n);
    position_ += n;
    return static_cast<UINT>(n);
}

// Hands out a pointer instead of copying and moves on as Read does. The pointer holds only until
// the buffer is next resized, cleared or detached.
bool CMemFile::ReadInPlace(UINT count, const BYTE*& data, UINT& got) {
    const size_t available = position_ < Size() ? Size() - position_ : 0;
    got = static_cast<UINT>(std::min<size_t>(count, available));
    data = Data() + position_;
    position_ += got;
    return true;
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (!attached_ && position_ == bytes_.size()) {
        // Appending (what an archive does): the buffer grows by doubling, nothing is
        // zeroed first.
        const BYTE* bytes = static_cast<const BYTE*>(buffer);
        bytes_.insert(bytes_.end(), bytes, bytes + count);
        position_ += count;
        return;
    }
    // With size 10, position 8 and count 5 the length first becomes 13. In an own buffer a gap
    // left by seeking past the end is zero-filled; an attached buffer cannot grow, so this throws
    // before anything is copied.
    if (position_ + count > Size()) SetLength(position_ + count);
    if (count > 0) std::memcpy(Data() + position_, buffer, count);
    position_ += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG origin = from == current ? static_cast<LONGLONG>(position_)
                            : from == end   ? static_cast<LONGLONG>(Size())
                                            : 0;
    // Only positions before the start are refused, and position_ is then unchanged; past the end
    // is accepted.
    if (origin + offset < 0) throw CFileException(CFileException::badSeek, EINVAL);
    position_ = static_cast<size_t>(origin + offset);
    return position_;
}

// An attached buffer can only shrink, and its lower size becomes the new limit, so asking for the
// earlier length again throws. The position is pulled back if it would lie past the new end.
void CMemFile::SetLength(ULONGLONG newLength) {
    if (attached_) {
        if (newLength > attachedSize_) AfxThrowMemoryException();
        attachedSize_ = static_cast<size_t>(newLength);
    } else {
        bytes_.resize(static_cast<size_t>(newLength));
    }
    if (position_ > Size()) position_ = Size();
}

// The caller still owns the buffer and must keep it alive until Detach or Close. Attaching null
// returns to an empty own buffer.
void CMemFile::Attach(BYTE* buffer, UINT size, UINT) {
    bytes_ = {};
    attached_ = buffer;
    attachedSize_ = buffer ? size : 0;
    position_ = 0;
}

// Gives the attached buffer back without freeing it; the result is null when the file uses its own
// buffer, whose bytes stay.
BYTE* CMemFile::Detach() {
    BYTE* buffer = attached_;
    attached_ = nullptr;
    attachedSize_ = 0;
    position_ = 0;
    return buffer;
}

void CMemFile::Close() {
    bytes_.clear();
    attached_ = nullptr;
    attachedSize_ = 0;
    position_ = 0;
}
