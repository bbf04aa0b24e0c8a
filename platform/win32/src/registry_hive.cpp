/*
 * Holds registry keys in a map ordered by lower-cased path, and converts that map to and from its
 * text form. Parse reads line by line, creating a key for each bracketed heading and storing the
 * values that follow in it; Serialize writes the same form back, with Quote and Unquote as well as
 * FormatData and ParseData as matching pairs. JoinKeyPath checks sub-key paths before they are
 * used for lookup. Create keeps the rule that a key's parents exist, and callers of Erase must
 * preserve it by checking HasSubKeys first.
 */
#include "registry_hive.h"

#include <algorithm>
#include <charconv>

#include "win32/ascii_fold.h"

namespace pv::win32 {
namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Line breaks have to be escaped because Parse splits the text at '\n' before it looks at quotes.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Reads a quoted text starting at line[pos] == '"'; leaves pos after the closing quote.
std::optional<std::string> Unquote(std::string_view line, std::size_t& pos) {
    std::string out;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the text is malformed.
        if (++pos == line.size()) return std::nullopt;
        switch (line[pos]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<RegistryData> ParseData(std::string_view text) {
    if (!text.empty() && text.front() == '"') {
        std::size_t pos = 0;
        auto value = Unquote(text, pos);
        // Anything left after the closing quote makes the value malformed.
        if (!value || pos != text.size()) return std::nullopt;
        return RegistryData(std::move(*value));
    }
    constexpr std::string_view kDword = "dword:";
    if (text.substr(0, kDword.size()) == kDword) {
        const std::string_view digits = text.substr(kDword.size());
        DWORD number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
        // The whole rest must be hex digits: "1f" gives 31, while "1g" stops early and is refused.
        // The length limit also refuses surplus leading zeros, which from_chars would accept.
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits.size() > 8)
            return std::nullopt;
        return RegistryData(number);
    }
    return std::nullopt;
}

std::string FormatData(const RegistryData& data) {
    if (const auto* text = std::get_if<std::string>(&data)) return Quote(*text);
    static const char digits[] = "0123456789abcdef";
    std::string out = "dword:";
    const DWORD number = std::get<DWORD>(data);
    // Always eight digits, highest first: 10 becomes 0000000a.
    for (int shift = 28; shift >= 0; shift -= 4) out += digits[(number >> shift) & 0xF];
    return out;
}

}  // namespace

const RegistryValue* RegistryKey::FindValue(std::string_view name) const {
    for (const auto& value : values)
        if (EqualsNoCase(value.name, name)) return &value;
    return nullptr;
}

// Replacing a value keeps its place and the spelling of its name; only a new name is appended.
// Appending may move the vector, so pointers from FindValue do not outlast this call.
void RegistryKey::SetValue(std::string_view name, RegistryData data) {
    for (auto& value : values) {
        if (EqualsNoCase(value.name, name)) {
            value.data = std::move(data);
            return;
        }
    }
    values.push_back({std::string(name), std::move(data)});
}

bool RegistryKey::EraseValue(std::string_view name) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (EqualsNoCase(it->name, name)) {
            values.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<RegistryHive> RegistryHive::Parse(std::string_view text, std::string& error) {
    RegistryHive hive;
    RegistryKey* current = nullptr;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const auto fail = [&](const char* what) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return fail("a key line must end with ']'");
            const auto path = JoinKeyPath("", line.substr(1, line.size() - 2));
            if (!path) return fail("an empty component or too many levels in the key path");
            bool created = false;
            // A heading that occurs twice continues the same key, and a repeated value name
            // replaces the earlier data. The pointer stays valid while further keys are added,
            // because map nodes do not move.
            current = &hive.Create(*path, created);
            continue;
        }
        if (!current) return fail("a value before the first key");
        std::string name;
        std::size_t pos = 0;
        // The name stays empty for '@', which marks the key's default value.
        if (line.front() == '@') {
            pos = 1;
        } else if (line.front() == '"') {
            auto quoted = Unquote(line, pos);
            if (!quoted) return fail("badly quoted value name");
            name = std::move(*quoted);
        } else {
            return fail("expected [key], \"name\"=value or @=value");
        }
        if (pos >= line.size() || line[pos] != '=') return fail("expected '=' after the value name");
        auto data = ParseData(TrimBlanks(line.substr(pos + 1)));
        if (!data) return fail("a value must be \"text\" or dword:hex");
        current->SetValue(name, std::move(*data));
    }
    return hive;
}

std::string RegistryHive::Serialize(std::string_view title) const {
    std::string out = "; " + std::string(title) + "\n";
    out += "; UTF-8. [key path], then \"name\"=\"text\" or \"name\"=dword:hex; @ is the default value.\n";
    // Map order puts a parent before its sub-keys, since a path sorts ahead of any longer path
    // that begins with it. A stored root comes first, as "[]", which Parse reads back as the empty
    // path.
    for (const auto& [lower, key] : keys_) {
        out += "\n[" + key.path + "]\n";
        for (const auto& value : key.values)
            out += (value.name.empty() ? std::string("@") : Quote(value.name)) + "=" + FormatData(value.data) + "\n";
    }
    return out;
}

const RegistryKey* RegistryHive::Find(std::string_view path) const {
    if (path.empty()) {
        // The root counts as present even when nothing was stored in it, so an absent one is
        // answered with a shared empty key.
        static const RegistryKey root;
        const auto it = keys_.find("");
        return it == keys_.end() ? &root : &it->second;
    }
    const auto it = keys_.find(LowerAscii(path));
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryKey* RegistryHive::Find(std::string_view path) {
    if (path.empty()) {
        bool created = false;
        // A caller of this overload may add values, so the root gets a real entry instead of the
        // shared empty one.
        return &Create("", created);
    }
    const auto it = keys_.find(LowerAscii(path));
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryKey& RegistryHive::Create(std::string_view path, bool& created) {
    // The key first, then each missing parent from the nearest up: a key that exists
    // has all of its parents, so the walk ends at the first one found. Reading a file,
    // which names parents before their sub-keys, costs one lookup a key.
    RegistryKey* key = nullptr;
    // With only "A" present, creating "A\B\C" inserts "A\B\C" and "A\B", then finds "A" and stops.
    // The result and created refer to the first step, the key asked for, not to its parents.
    for (std::string_view prefix = path;;) {
        auto [it, inserted] = keys_.try_emplace(LowerAscii(prefix));
        if (inserted) it->second.path = std::string(prefix);
        if (!key) {
            key = &it->second;
            created = inserted;
        }
        const std::size_t cut = prefix.rfind('\\');
        if (!inserted || cut == std::string_view::npos) break;
        prefix = prefix.substr(0, cut);
    }
    return *key;
}

bool RegistryHive::HasSubKeys(std::string_view path) const {
    // The backslash keeps siblings out: for "a" the search starts after "a\", so "a b" sorts
    // before it and "ab" fails the prefix test, while "a\b" matches. For the root the prefix is
    // empty, and any key other than the root itself counts.
    const std::string prefix = path.empty() ? std::string() : LowerAscii(path) + "\\";
    const auto it = keys_.upper_bound(prefix);
    return it != keys_.end() && it->first.compare(0, prefix.size(), prefix) == 0 && it->first != prefix;
}

// Sub-keys are left in place, so the caller checks HasSubKeys beforehand. A path that is not
// stored is ignored.
void RegistryHive::Erase(std::string_view path) { keys_.erase(LowerAscii(path)); }

std::optional<std::string> JoinKeyPath(std::string_view base, std::string_view subKey) {
    if (!subKey.empty() && subKey.back() == '\\') subKey.remove_suffix(1);
    if (subKey.empty()) return std::string(base);
    // Levels already in the base: "a\b" has one separator and so two levels.
    std::size_t levels = base.empty() ? 0 : static_cast<std::size_t>(std::count(base.begin(), base.end(), '\\')) + 1;
    std::size_t start = 0;
    for (;; ++levels) {
        const std::size_t cut = subKey.find('\\', start);
        // The first test catches a leading or doubled backslash, the second a backslash still at
        // the end after one was removed above.
        if (cut == start || start == subKey.size()) return std::nullopt;
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    // The loop leaves before counting the last component, hence the 1: "a" joined with "b\c"
    // starts at 1, reaches 2 after "b", and makes 3 levels.
    if (levels + 1 > kMaxKeyLevels) return std::nullopt;
    return base.empty() ? std::string(subKey) : std::string(base) + "\\" + std::string(subKey);
}

}  // namespace pv::win32
