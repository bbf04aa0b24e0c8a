#pragma once
// An INI file held as its lines. Lines that a write does not touch go back to disk
// byte for byte (comments, order, blank lines, even bytes that are not valid GBK);
// only new or changed lines are encoded. Files are GBK unless they start with a
// UTF-8 byte-order mark, and keep their encoding when rewritten. Every line keeps
// its own line end; new lines take the first line's.
// Section and key names compare case-insensitively (ASCII letters); the first
// section and the first key of a name win, as on Windows. A line's text ends at its
// first NUL byte.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pv::win32 {

class IniDocument {
public:
    static IniDocument FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    // Trimmed, with one pair of enclosing quotes removed; nothing when missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    std::vector<std::string> SectionNames() const;
    // Nothing when the section is missing.
    std::optional<std::vector<std::string>> KeyNames(std::string_view section) const;

    // False when the text cannot be written in the file's encoding.
    bool CanEncode(std::string_view text) const;
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // Both return whether anything was removed.
    bool EraseKey(std::string_view section, std::string_view key);
    bool EraseSection(std::string_view section);

private:
    enum class Kind { Section, Entry, Other };
    struct Line {
        std::string raw;  // as on disk, without the line end
        std::string end;  // "\r\n", "\n", or what ends the file ("\r" or nothing)
        Kind kind = Kind::Other;
        std::string name;  // section or key name, UTF-8, trimmed
        std::string value;  // entry value, UTF-8, trimmed
    };
    struct Range {
        std::size_t header;  // index of the section line
        std::size_t end;  // one past its last line
    };

    Line MakeLine(std::string raw, std::string end) const;
    void Insert(std::size_t at, std::string raw);
    std::string Encode(std::string_view utf8) const;
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<Line> lines_;
    bool utf8_ = false;  // a UTF-8 file with byte-order mark, else GBK
    std::string newline_ = "\r\n";  // for new lines
};

}  // namespace pv::win32
