/*
 * Defines the exceptions of the class library and the text they report. A failed system call goes
 * through ThrowOsError, which maps errno to a portable cause and keeps the original number beside
 * it. The text is put together only when what() is called, by the Describe() of the concrete
 * class, from a cause table, the system's own message and the file name. All are thrown by value,
 * so handlers must catch them by reference; a catch by pointer would not match.
 */
#include "mfc/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)

namespace {

std::string WithFileName(std::string text, const CString& fileName) {
    if (!fileName.IsEmpty()) text += " (" + fileName.str() + ")";
    return text;
}

}  // namespace

// The text is kept in the object so that the returned pointer outlives the call; another what() on
// the same object replaces it. Describe() allocates and may throw, which would end the program in
// a noexcept function, hence the fixed fallback text.
const char* CException::what() const noexcept {
    try {
        text_ = Describe();
    } catch (...) {
        return "class library exception";
    }
    return text_.c_str();
}

// Several errno values share one cause, and those not listed become genericException, so the exact
// reason survives only in the OS error stored next to it.
int CFileException::OsErrorToException(LONG osError) {
    switch (osError) {
        case 0: return none;
        case ENOENT: return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return badPath;
        case EMFILE:
        case ENFILE: return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST: return accessDenied;
        case EBADF: return invalidFile;
        case EBUSY:
        case ETXTBSY: return sharingViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return diskFull;
        case EIO: return hardIO;
        case ESPIPE:
        case EINVAL: return badSeek;
        default: return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName) {
    throw CFileException(OsErrorToException(osError), osError, fileName);
}

std::string CFileException::Describe() const {
    // Indexed by cause, so the order must follow the enum values from none to endOfFile.
    static const char* const kCauses[] = {"no error",
                                          "file error",
                                          "file not found",
                                          "bad path",
                                          "too many open files",
                                          "access denied",
                                          "invalid file",
                                          "cannot remove the current folder",
                                          "folder full",
                                          "bad seek",
                                          "hardware I/O error",
                                          "sharing violation",
                                          "lock violation",
                                          "disk full",
                                          "end of file"};
    std::string text = "file: ";
    text += (m_cause >= 0 && m_cause <= endOfFile) ? kCauses[m_cause] : "unknown cause";
    // ENOENT for a.txt reads "file: file not found [No such file or directory] (a.txt)"; without a
    // positive OS error the bracketed part is left out.
    if (m_lOsError > 0) text += std::string(" [") + std::strerror(m_lOsError) + "]";
    return WithFileName(std::move(text), m_strFileName);
}

std::string CArchiveException::Describe() const {
    // Also indexed by cause; a new cause needs its entry here and the upper bound below moved
    // along.
    static const char* const kCauses[] = {"no error",
                                          "archive error",
                                          "write to a loading archive",
                                          "end of file",
                                          "read from a storing archive",
                                          "bad object index",
                                          "unknown or unexpected class",
                                          "unsupported schema",
                                          "buffer full"};
    std::string text = "archive: ";
    text += (m_cause >= 0 && m_cause <= bufferFull) ? kCauses[m_cause] : "unknown cause";
    return WithFileName(std::move(text), m_strFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR fileName) { throw CArchiveException(cause, fileName); }

void AfxThrowNotSupportedException() { throw CNotSupportedException(); }

void AfxThrowMemoryException() { throw CMemoryException(); }
