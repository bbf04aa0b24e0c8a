/*
 * Reads the line-based text of a report template into a GrfTemplate, and writes one back as text.
 * Reading runs one way: the text is split into lines, a line's keyword picks the handler that cuts
 * its words off the front and checks them, and the first refusal ends the parse with a line number
 * and a reason. The result is built in a local template and moved to the caller only when the
 * whole text has passed, so a failed parse leaves the caller's template as it was.
 */
#include "GridReport/grf_template.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace gridreport {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxTextBytes = 400;
constexpr std::size_t kMaxParameters = 16;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only the back loses a '\r', so CRLF line ends read like LF ones, while a '\r' inside a caption
// stays and is refused there as a control character.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The next blank-separated word; the rest stays in `text`.
std::string_view NextWord(std::string_view& text) {
    // Leading blanks go first, so an empty word means that nothing was left; callers rely on this
    // to catch a missing word.
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// An ASCII letter or underscore, then letters, digits or underscores, at most 64 bytes. Having no
// blanks, a name is one word of its statement.
bool IsName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Well-formed UTF-8 without control characters: what a caption or title may hold.
bool IsPrintableUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow. 0x80 to 0xC1 cannot start a
        // character (0xC0 and 0xC1 could only spell ASCII in two bytes), and leads above 0xF4
        // would pass U+10FFFF.
        const int extra = lead >= 0xC2 && lead < 0xE0    ? 1
                          : lead >= 0xE0 && lead < 0xF0  ? 2
                          : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                         : -1;
        // The last continuation byte stands at i + extra and must lie inside the text, or the loop
        // below would read past its end.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
        // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 more bytes. E8 A1 A8
        // gives 8, then 0x221, then 0x8868.
        char32_t code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // A code below the least for its length is an overlong spelling, as E0 80 80 would be for
        // zero; surrogates are no characters either.
        const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Good for one text: the flags and the half-built template carry over from statement to statement.
// Both references must outlive the parser.
class Parser {
public:
    Parser(GrfTemplate& out, GrfError& error) : out_(out), error_(error) {}

    bool Parse(std::string_view text) {
        if (text.size() > kMaxFileBytes) return Fail(0, "the file is larger than 1 MiB");
        int line = 0;
        // Blank and '#' lines are counted too, so a reported number matches an editor's. For "a\n"
        // the second round finds start 2 equal to the size and stops, so a final newline adds no
        // line.
        for (std::size_t start = 0;;) {
            if (start > 0 && start == text.size()) break;  // the newline that ends the last line
            const std::size_t end = text.find('\n', start);
            const std::string_view statement =
                Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            ++line;
            if (!statement.empty() && statement.front() != '#' && !Statement(line, statement)) return false;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // What is lacking shows only at the end, so these carry the last line's number. Paper and
        // parameters may be left out.
        if (!sawHeader_) return Fail(line, "not a report template: the first statement must be \"gridreport 1\"");
        if (out_.title.empty()) return Fail(line, "the template has no title");
        if (out_.fields.empty()) return Fail(line, "the template has no field");
        return true;
    }

private:
    bool Fail(int line, std::string reason) {
        error_.line = line;
        error_.reason = std::move(reason);
        return false;
    }

    bool Statement(int line, std::string_view statement) {
        // Checked before any word is quoted, as the reasons below repeat parts of the statement.
        if (statement.find('\0') != std::string_view::npos) return Fail(line, "a NUL character");
        std::string_view rest = statement;
        const std::string_view keyword = NextWord(rest);
        rest = Trim(rest);
        if (!sawHeader_) {
            if (keyword != "gridreport")
                return Fail(line, "not a report template: the first statement must be \"gridreport 1\"");
            if (rest != "1") return Fail(line, "unknown template version \"" + std::string(rest) + "\"");
            sawHeader_ = true;
            return true;
        }
        if (keyword == "title") return Title(line, rest);
        if (keyword == "paper") return PaperLine(line, rest);
        if (keyword == "parameter") return ParameterLine(line, rest);
        if (keyword == "field") return FieldLine(line, rest);
        if (keyword == "gridreport") return Fail(line, "a second \"gridreport\" statement");
        return Fail(line, "unknown statement \"" + std::string(keyword) + "\"");
    }

    bool Text(int line, std::string_view text, const char* what, std::string& out) {
        if (text.empty()) return Fail(line, std::string("an empty ") + what);
        if (text.size() > kMaxTextBytes) return Fail(line, std::string("the ") + what + " is longer than 400 bytes");
        if (!IsPrintableUtf8(text)) return Fail(line, std::string("the ") + what + " is not printable UTF-8 text");
        out.assign(text);
        return true;
    }

    bool Title(int line, std::string_view rest) {
        // Text accepts no empty title, so a filled one means that an earlier statement set it.
        if (!out_.title.empty()) return Fail(line, "a second title");
        return Text(line, rest, "title", out_.title);
    }

    bool PaperLine(int line, std::string_view rest) {
        // The paper's value alone cannot tell whether a statement set it, hence the flag.
        if (sawPaper_) return Fail(line, "a second paper statement");
        sawPaper_ = true;
        const std::string_view size = NextWord(rest);
        // A missing word comes back empty and is refused below as unknown.
        const std::string_view orientation = NextWord(rest);
        if (size == "A4")
            out_.paper = Paper::A4;
        else if (size == "A3")
            out_.paper = Paper::A3;
        else
            return Fail(line, "unknown paper \"" + std::string(size) + "\" (A4 or A3)");
        if (orientation == "portrait")
            out_.orientation = Orientation::Portrait;
        else if (orientation == "landscape")
            out_.orientation = Orientation::Landscape;
        else
            return Fail(line, "unknown orientation \"" + std::string(orientation) + "\" (portrait or landscape)");
        if (!Trim(rest).empty()) return Fail(line, "more than a paper and an orientation");
        return true;
    }

    bool ParameterLine(int line, std::string_view rest) {
        const std::string_view name = NextWord(rest);
        if (!IsName(name)) return Fail(line, "\"" + std::string(name) + "\" is not a parameter name");
        if (!Trim(rest).empty()) return Fail(line, "more than a parameter name");
        for (const std::string& known : out_.parameters)
            if (known == name) return Fail(line, "the parameter " + known + " is named twice");
        if (out_.parameters.size() >= kMaxParameters) return Fail(line, "more than 16 parameters");
        // The order of the statements is kept, because a report pairs names and values by index.
        out_.parameters.emplace_back(name);
        return true;
    }

    // Takes name, width, type, the decimals of a number field only, then the caption. "field
    // Weight 12.5 number 3 Net weight" gives width 12.5, 3 decimals and the caption "Net weight".
    // The field joins the template only after the last check.
    bool FieldLine(int line, std::string_view rest) {
        GrfField field;
        const std::string_view name = NextWord(rest);
        if (!IsName(name)) return Fail(line, "\"" + std::string(name) + "\" is not a field name");
        if (out_.FieldIndex(name) >= 0) return Fail(line, "the field " + std::string(name) + " is named twice");
        if (out_.fields.size() >= kMaxFields) return Fail(line, "more than 64 fields");
        field.name.assign(name);
        const std::string_view width = NextWord(rest);
        const auto parsedWidth = std::from_chars(width.data(), width.data() + width.size(), field.width);
        // The number must fill the whole word, so "12pt" is refused. from_chars also reads "nan",
        // which neither range comparison would catch, hence isfinite.
        if (width.empty() || parsedWidth.ec != std::errc() || parsedWidth.ptr != width.data() + width.size() ||
            !std::isfinite(field.width) || field.width < 1 || field.width > kMaxFieldWidth)
            return Fail(line, "the width \"" + std::string(width) + "\" is not a number from 1 to 200");
        const std::string_view type = NextWord(rest);
        if (type == "number") {
            field.number = true;
            const std::string_view decimals = NextWord(rest);
            const auto parsed = std::from_chars(decimals.data(), decimals.data() + decimals.size(), field.decimals);
            if (decimals.empty() || parsed.ec != std::errc() || parsed.ptr != decimals.data() + decimals.size() ||
                field.decimals < 0 || field.decimals > kMaxDecimals)
                return Fail(line, "the decimals \"" + std::string(decimals) + "\" are not a whole number from 0 to 6");
        } else if (type != "text") {
            return Fail(line, "the type \"" + std::string(type) + "\" is neither text nor number");
        }
        // The caption alone may hold blanks, so it comes last and takes whatever the words before
        // it left.
        if (!Text(line, Trim(rest), "caption", field.caption)) return false;
        out_.fields.push_back(std::move(field));
        return true;
    }

    GrfTemplate& out_;
    GrfError& error_;
    bool sawHeader_ = false;
    bool sawPaper_ = false;
};

std::string WidthText(double width) {
    char buffer[32];
    // The shortest text that reads back as the same double, where a stream's default six digits
    // would round. It takes 24 characters at most, so the buffer suffices.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, width);
    return std::string(buffer, written.ptr);
}

}  // namespace

// Names compare byte for byte, case included. The parser calls this to refuse a repeated field
// name.
int GrfTemplate::FieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string GrfError::Text() const { return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason; }

bool ParseGrfTemplate(std::string_view text, GrfTemplate& out, GrfError& error) {
    GrfTemplate parsed;
    if (!Parser(parsed, error).Parse(text)) return false;
    out = std::move(parsed);
    return true;
}

bool ReadGrfTemplate(const std::string& path, GrfTemplate& out, GrfError& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = {0, "cannot open " + path};
        return false;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        error = {0, "cannot read " + path};
        return false;
    }
    return ParseGrfTemplate(text, out, error);
}

// A template that passed the parser gives a text the parser accepts again. Comments are not kept,
// and the paper line is written even if the source had none.
std::string FormatGrfTemplate(const GrfTemplate& grf) {
    std::ostringstream out;
    out << "gridreport 1\n";
    out << "title " << grf.title << '\n';
    out << "paper " << (grf.paper == Paper::A3 ? "A3" : "A4") << ' '
        << (grf.orientation == Orientation::Landscape ? "landscape" : "portrait") << '\n';
    for (const std::string& parameter : grf.parameters) out << "parameter " << parameter << '\n';
    for (const GrfField& field : grf.fields) {
        out << "field " << field.name << ' ' << WidthText(field.width) << ' ';
        if (field.number)
            out << "number " << field.decimals << ' ';
        else
            out << "text ";
        out << field.caption << '\n';
    }
    return out.str();
}

}  // namespace gridreport
