#pragma once
// The private-profile (INI file) functions. Files are GBK on disk (or UTF-8 when
// they start with a byte-order mark); texts passed in and out are UTF-8. The file
// path may use "\" or "/"; a bare file name is looked for in the current folder.
//
// Reading: section and key names compare case-insensitively, values come trimmed
// (one pair of enclosing quotes removed), the default (trailing blanks removed) when
// the file, the section or the key is missing. A null key lists the section's key
// names, a null section lists the section names: each name ends with a terminator
// and the list with one more. At most size - 1 bytes are copied (size - 2 for a
// list), never cutting a UTF-8 character; the result is the number of bytes copied
// without the final terminator.
//
// Writing keeps every other line of the file as it was. A null value deletes the
// key, a null key deletes the whole section; a write to a missing file creates it
// (its folder must exist). FALSE with the last error set on failure; texts that the
// file's encoding cannot hold are refused (ERROR_NO_UNICODE_TRANSLATION).

#include "win32/types.h"

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
// The value read as a decimal integer ("atoi": leading sign and digits); 0 when the
// value does not start with a number, the default when the key is missing.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// The whole section in one read, as a list of "key=value" entries (values as above),
// so a reader of many keys reads the file once.
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);

#define GetPrivateProfileString GetPrivateProfileStringA
#define GetPrivateProfileInt GetPrivateProfileIntA
#define WritePrivateProfileString WritePrivateProfileStringA
#define GetPrivateProfileSection GetPrivateProfileSectionA
