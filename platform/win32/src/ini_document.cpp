/*
 * Holds an INI file as a list of lines that can be queried and edited while untouched lines keep
 * their exact bytes. FromBytes splits the input, and MakeLine stores each line's raw bytes and
 * line end beside the UTF-8 name and value parsed from them. Lookups go through FindSection and
 * then FindKey and work on the parsed text, while ToBytes writes only the raw part. Edits
 * therefore build new lines with Encode and MakeLine, which keeps both sides in step. The mark at
 * the start of the file decides whether raw bytes are UTF-8 or GBK.
 */
#include "ini_document.h"

#include "win32/ascii_fold.h"
#include "win32/codepage.h"

namespace pv::win32 {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Strips one matching pair only: a lone quote or a pair of unlike quotes stays, and two quotes
// alone give an empty value.
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

IniDocument IniDocument::FromBytes(std::string_view bytes) {
    IniDocument document;
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        document.utf8_ = true;
        bytes.remove_prefix(kUtf8Mark.size());
    }
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        // Without a newline the count is npos, which takes all the rest as the last line.
        std::string_view raw = bytes.substr(0, newline);
        bytes = newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1);
        const bool crBefore = !raw.empty() && raw.back() == '\r';
        if (crBefore) raw.remove_suffix(1);
        // The end is kept as found: CR LF, LF, a lone CR at the end of the file, or nothing.
        // "a\r\nb" gives "a" with CR LF and "b" with an empty end.
        std::string end = std::string(crBefore ? "\r" : "") + (newline == std::string_view::npos ? "" : "\n");
        document.lines_.push_back(document.MakeLine(std::string(raw), std::move(end)));
    }
    // The first line alone decides which line end new lines get.
    if (!document.lines_.empty() && document.lines_.front().end == "\n") document.newline_ = "\n";
    return document;
}

std::string IniDocument::ToBytes() const {
    std::string out = utf8_ ? std::string(kUtf8Mark) : std::string();
    for (const Line& line : lines_) out += line.raw + line.end;
    return out;
}

IniDocument::Line IniDocument::MakeLine(std::string raw, std::string end) const {
    Line line;
    line.end = std::move(end);
    // Decoded before it is searched: the second byte of a GBK character can have the value of "]",
    // which would cut a section name short if the raw bytes were searched.
    const std::string text = utf8_ ? raw : codepage::GbkToUtf8(raw);
    // A line's text ends at a NUL byte, as every reader of a C string sees it: the value,
    // the section's entries and the lists of names all stop there, none is split by it.
    // The bytes after it stay in the file.
    const std::string_view trimmed = Trim(std::string_view(text).substr(0, text.find('\0')));
    if (!trimmed.empty() && trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        line.kind = Kind::Section;
        // A header without "]" runs to the end of the line, and text after "]" is ignored: both
        // "[Main" and "[ Main ] x" are named "Main".
        line.name = Trim(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        // The first "=" splits the line, so "a = b = c" is the key "a" with the value "b = c". A
        // line without one keeps its default kind and is merely carried along.
        const std::size_t equals = trimmed.find('=');
        if (equals != std::string_view::npos) {
            line.kind = Kind::Entry;
            line.name = Trim(trimmed.substr(0, equals));
            line.value = Trim(trimmed.substr(equals + 1));
        }
    }
    line.raw = std::move(raw);
    return line;
}

std::string IniDocument::Encode(std::string_view utf8) const {
    return utf8_ ? std::string(utf8) : codepage::Utf8ToGbk(utf8);
}

bool IniDocument::CanEncode(std::string_view text) const {
    // In a GBK file the text must survive the way there and back; a character the code page lacks
    // would come back different.
    return codepage::IsUtf8(text) && (utf8_ || codepage::GbkToUtf8(codepage::Utf8ToGbk(text)) == text);
}

// The first section of that name wins. The range runs from its header up to, but not including,
// the next header: a header at 3 and the next at 6 give {3, 6}.
std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !EqualsNoCase(lines_[i].name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

// Of several lines with the same key the first counts, for reading, changing and erasing alike.
std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i)
        if (lines_[i].kind == Kind::Entry && EqualsNoCase(lines_[i].name, key)) return i;
    return std::nullopt;
}

// No result means the section or key is absent; "key=" gives an empty string instead. Quotes are
// removed only here, so the stored value still has them.
std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    const auto line = FindKey(*range, key);
    if (!line) return std::nullopt;
    return std::string(Unquote(lines_[*line].value));
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const auto& line : lines_)
        if (line.kind == Kind::Section) names.push_back(line.name);
    return names;
}

std::optional<std::vector<std::string>> IniDocument::KeyNames(std::string_view section) const {
    const auto range = FindSection(section);
    if (!range) return std::nullopt;
    std::vector<std::string> names;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (lines_[i].kind == Kind::Entry) names.push_back(lines_[i].name);
    return names;
}

// Takes text already in the file's encoding. Inserting can move every later line, so ranges and
// indexes found before are stale afterwards.
void IniDocument::Insert(std::size_t at, std::string raw) {
    // A line without an end that gets a successor needs one. A carriage return that
    // ends the file becomes CR LF: followed by a bare LF, the line's own last carriage
    // return (if any) would join it and be read as part of the line end.
    if (at > 0) {
        std::string& end = lines_[at - 1].end;
        if (end.empty()) end = newline_;
        if (end == "\r") end = "\r\n";
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), MakeLine(std::move(raw), newline_));
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    auto range = FindSection(section);
    if (!range) {
        Insert(lines_.size(), Encode("[" + std::string(section) + "]"));
        // The new header is now the last line, so its section is that line alone.
        range = Range{lines_.size() - 1, lines_.size()};
    }
    if (const auto line = FindKey(*range, key)) {
        // Keeps the key's spelling and the line end from the file, but not spaces around "=" or
        // quotes: "Key = 'old'" becomes "Key=new".
        lines_[*line] = MakeLine(Encode(lines_[*line].name + "=" + std::string(value)), lines_[*line].end);
        return;
    }
    // A new key goes after the section's last entry, before any blank lines or
    // comments that lead into the next section.
    std::size_t at = range->header + 1;
    // With a header at 0, an entry at 1 and a blank line at 2, the new key goes to 2. A section
    // without entries gets it right below the header.
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (lines_[i].kind == Kind::Entry) at = i + 1;
    Insert(at, Encode(std::string(key) + "=" + std::string(value)));
}

bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
    const auto range = FindSection(section);
    if (!range) return false;
    const auto line = FindKey(*range, key);
    if (!line) return false;
    // Removes the first match only; a later line with the same key is then the one Value finds.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool IniDocument::EraseSection(std::string_view section) {
    const auto range = FindSection(section);
    if (!range) return false;
    // Everything up to the next header goes, including comments and blank lines just above that
    // header.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

}  // namespace pv::win32
