#pragma once
// File paths written the Windows way ("D:\work\p1\p1.pvs") and the native way
// ("/work/p1/p1.pvs"). Every helper here accepts either separator, so code that
// builds paths with "\" keeps working; ToNative gives the path the file system sees.

#include <string>
#include <string_view>

namespace pv::path {

inline constexpr char kNativeSeparator = '/';

constexpr bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Position of the last "/" or "\", or npos.
std::size_t LastSeparator(std::string_view path);

// "a\b\c.txt" -> "c.txt"; a path without separator is all file name.
std::string_view FileName(std::string_view path);

// "a\b\c.txt" -> "a\b" (without the separator); "" when there is no separator.
// A path whose only separator leads ("/c.txt") gives the root "/".
std::string_view Folder(std::string_view path);

// The extension of the file name with its dot: "c.tar.gz" -> ".gz"; "" when none.
// A leading dot (".profile") does not start an extension.
std::string_view Extension(std::string_view path);

// The file name without its extension: "a\PvHub.arx" -> "PvHub".
std::string_view Stem(std::string_view path);

// Folder and name joined in native form ("\" become "/"); no separator is doubled.
std::string Join(std::string_view folder, std::string_view name);

// Every "\" turned into "/", for handing the path to the file system.
std::string ToNative(std::string_view path);

// Case-insensitive comparison (ASCII letters) that treats both separators alike,
// for Windows paths, which name the same file whatever their letters' case.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace pv::path
