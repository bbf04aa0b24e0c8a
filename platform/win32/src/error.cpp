/*
 * Keeps the last error code for each thread separately, so a failure on one thread never
 * overwrites the code another is about to read, and translates errno values into such codes. The
 * translation only returns its result; storing it takes a call to SetLastError.
 */
#include "win32/error.h"

#include <cerrno>

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD code) { lastError = code; }

namespace pv::win32 {

DWORD ErrorFromErrno(int posixError) {
    switch (posixError) {
        case 0: return ERROR_SUCCESS;
        case ENOENT: return ERROR_FILE_NOT_FOUND;
        case ENOTDIR: return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return ERROR_ACCESS_DENIED;
        case EEXIST: return ERROR_ALREADY_EXISTS;
        case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
        case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
        case EINVAL:
        case ENAMETOOLONG: return ERROR_INVALID_PARAMETER;
        case EBADF: return ERROR_INVALID_HANDLE;
        case ENOSPC:
        case EIO: return ERROR_WRITE_FAULT;
        // An errno not listed still yields an error, never ERROR_SUCCESS.
        default: return ERROR_ACCESS_DENIED;
    }
}

}  // namespace pv::win32
