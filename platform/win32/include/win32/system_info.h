#pragma once
// Who and where this program runs: the computer's name, the user's name and the
// process id, the Win32 way.

#include <string>

#include "win32/types.h"

#define MAX_COMPUTERNAME_LENGTH 63  // the longest host name Linux keeps (HOST_NAME_MAX 64 less one)
#define UNLEN 256

// The host name. `size` holds the buffer's size in bytes; on success it becomes the
// name's length (without the terminator). A buffer too small fails with
// ERROR_BUFFER_OVERFLOW and `size` becomes the size needed (terminator included).
BOOL GetComputerNameA(LPSTR buffer, LPDWORD size);
// The name of the user the program runs as (from the user database, else $USER or
// $LOGNAME, else the user id in digits). On success `size` becomes the length with the
// terminator; a buffer too small fails with ERROR_INSUFFICIENT_BUFFER and `size` becomes
// the size needed.
BOOL GetUserNameA(LPSTR buffer, LPDWORD size);
DWORD GetCurrentProcessId();

namespace pv::win32 {

// The names the two functions above give, whole: the host name ("localhost" when the
// system gives none) and the user's name.
std::string ComputerName();
std::string UserName();

}  // namespace pv::win32

#define GetComputerName GetComputerNameA
#define GetUserName GetUserNameA
