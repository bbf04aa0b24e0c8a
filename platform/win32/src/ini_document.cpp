#include "ini_document.h"

#include "ascii_fold.h"
#include "win32/codepage.h"

namespace pv::win32 {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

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
    if (bytes.empty()) return document;
    document.endsWithNewline_ = bytes.back() == '\n';
    const std::size_t firstEnd = bytes.find('\n');
    if (firstEnd != std::string_view::npos && (firstEnd == 0 || bytes[firstEnd - 1] != '\r')) document.newline_ = "\n";
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        document.lines_.push_back(document.MakeLine(std::string(raw)));
    }
    return document;
}

std::string IniDocument::ToBytes() const {
    std::string out = utf8_ ? std::string(kUtf8Mark) : std::string();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i].raw;
        if (i + 1 < lines_.size() || endsWithNewline_) out += newline_;
    }
    return out;
}

IniDocument::Line IniDocument::MakeLine(std::string raw) const {
    Line line;
    const std::string text = utf8_ ? raw : codepage::GbkToUtf8(raw);
    const std::string_view trimmed = Trim(text);
    if (!trimmed.empty() && trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        line.kind = Kind::Section;
        line.name = Trim(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    } else if (!trimmed.empty() && trimmed.front() != ';') {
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
    return codepage::IsUtf8(text) && (utf8_ || codepage::GbkToUtf8(codepage::Utf8ToGbk(text)) == text);
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section || !EqualsNoCase(lines_[i].name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i)
        if (lines_[i].kind == Kind::Entry && EqualsNoCase(lines_[i].name, key)) return i;
    return std::nullopt;
}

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

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    endsWithNewline_ = true;
    auto range = FindSection(section);
    if (!range) {
        lines_.push_back(MakeLine(Encode("[" + std::string(section) + "]")));
        range = Range{lines_.size() - 1, lines_.size()};
    }
    if (const auto line = FindKey(*range, key)) {
        lines_[*line] = MakeLine(Encode(lines_[*line].name + "=" + std::string(value)));
        return;
    }
    // A new key goes after the section's last entry, before any blank lines or
    // comments that lead into the next section.
    std::size_t at = range->header + 1;
    for (std::size_t i = range->header + 1; i < range->end; ++i)
        if (lines_[i].kind == Kind::Entry) at = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), MakeLine(Encode(std::string(key) + "=" + std::string(value))));
}

bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
    const auto range = FindSection(section);
    if (!range) return false;
    const auto line = FindKey(*range, key);
    if (!line) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

bool IniDocument::EraseSection(std::string_view section) {
    const auto range = FindSection(section);
    if (!range) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

}  // namespace pv::win32
