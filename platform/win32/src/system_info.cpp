/*
 * Answers the Windows calls for computer name, user name and process id from POSIX calls. The two
 * name calls fetch a std::string first, then copy it into the caller's buffer under their own size
 * rules.
 */
#include "win32/system_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "win32/error.h"

namespace pv::win32 {

std::string ComputerName() {
    // gethostname is told one byte less than the array holds, so the last zero stays and a cut
    // name is still terminated.
    char name[MAX_COMPUTERNAME_LENGTH + 2] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !*name) return "localhost";
    return name;
}

std::string UserName() {
    std::vector<char> scratch(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found && *found->pw_name)
        return found->pw_name;
    // Reached when the password database has no name for the effective user; the last resort is
    // the numeric id as text.
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return std::to_string(geteuid());
}

}  // namespace pv::win32

BOOL GetComputerNameA(LPSTR buffer, LPDWORD size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string name = pv::win32::ComputerName();
    // The size must also cover the terminator: a 5-character name needs 6. Failure reports 6,
    // success reports 5.
    if (!buffer || *size <= name.size()) {
        *size = static_cast<DWORD>(name.size() + 1);
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return TRUE;
}

BOOL GetUserNameA(LPSTR buffer, LPDWORD size) {
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string name = pv::win32::UserName();
    // Must be worked out before the next line overwrites *size. Unlike GetComputerNameA, the
    // reported size includes the terminator on success too.
    const bool fits = buffer && *size > name.size();
    *size = static_cast<DWORD>(name.size() + 1);
    if (!fits) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return TRUE;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }
