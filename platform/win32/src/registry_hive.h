#pragma once
// One registry root in memory (keys, values) and its text form on disk:
//
//   ; comment
//   [Software\parvexsoft\parvexgg2_0\1.00.001]
//   "Sysdir"="/opt/pvsteel/sys"
//   "count"=dword:0000000a
//   @="the key's default value"
//
// Texts are UTF-8; in quoted texts "\\", "\"", "\n", "\r" and "\t" are escaped.
// Key paths and value names compare case-insensitively and keep their spelling.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "win32/types.h"

namespace pv::win32 {

using RegistryData = std::variant<std::string, DWORD>;

struct RegistryValue {
    std::string name;  // "" is the key's default value
    RegistryData data;
};

struct RegistryKey {
    std::string path;  // "" is the root
    std::vector<RegistryValue> values;

    const RegistryValue* FindValue(std::string_view name) const;
    void SetValue(std::string_view name, RegistryData data);
    bool EraseValue(std::string_view name);
};

class RegistryHive {
public:
    // Parses the text form; on a malformed line sets error ("line N: ...") and returns nothing.
    static std::optional<RegistryHive> Parse(std::string_view text, std::string& error);
    std::string Serialize(std::string_view title) const;

    const RegistryKey* Find(std::string_view path) const;
    RegistryKey* Find(std::string_view path);
    // Creates the key and every missing parent; created tells whether it was new.
    RegistryKey& Create(std::string_view path, bool& created);
    bool HasSubKeys(std::string_view path) const;
    void Erase(std::string_view path);

private:
    std::map<std::string, RegistryKey> keys_;  // by lower-cased path
};

// As on Windows, a key path has at most this many levels.
constexpr std::size_t kMaxKeyLevels = 512;

// Joins a key path and a sub-key as the registry does ("a" + "b\c" -> "a\b\c").
// A single trailing "\" is allowed; an empty component is not, nor a path of more
// than kMaxKeyLevels levels (nothing returned).
std::optional<std::string> JoinKeyPath(std::string_view base, std::string_view subKey);

}  // namespace pv::win32
