/*
 * Splits a connection string into key and value pairs, looks values up by key, and quotes a value
 * for use in such a string. Parsing moves one position through the text, part by part, and returns
 * either the pairs in their order or nothing, with the reason in error. The look-up goes through
 * those pairs from the end, so the last of a repeated key wins. Quoting doubles the quote
 * character, which the reader of quoted values turns back into one.
 */
#include "ado/connection_string.h"

#include "win32/ascii_fold.h"

namespace pv::ado {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

// Reads a quoted value starting at its opening quote; pos ends after the closing one.
bool ReadQuoted(std::string_view text, std::size_t& pos, std::string& value) {
    // Needs pos to be on a quote, single or double, and only that same character ends the value,
    // so a ";" inside is plain text. Two in a row stand for one: 'a''b' reads as a'b.
    const char quote = text[pos++];
    for (;;) {
        const std::size_t close = text.find(quote, pos);
        if (close == std::string_view::npos) return false;
        value.append(text.substr(pos, close - pos));
        pos = close + 1;
        if (pos < text.size() && text[pos] == quote) {
            value += quote;
            ++pos;
            continue;
        }
        return true;
    }
}

}  // namespace

std::optional<ConnectionString> ConnectionString::Parse(std::string_view text, std::string& error) {
    ConnectionString result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find(';', pos);
        const std::size_t equals = text.find('=', pos);
        // Compares the next ";" with the next "=": in "a;b=1" the ";" comes first, so "a" is a
        // part without a value.
        if (equals == std::string_view::npos || (end != std::string_view::npos && end < equals)) {
            // A stretch without "=" is allowed only when it is blank (";;" or a trailing ";").
            const std::string_view stretch = text.substr(pos, end == std::string_view::npos ? end : end - pos);
            if (!Trim(stretch).empty()) {
                error = "connection string part without \"=\": " + std::string(Trim(stretch));
                return std::nullopt;
            }
            if (end == std::string_view::npos) break;
            pos = end + 1;
            continue;
        }
        // Only the outer blanks go, so "Data Source" keeps its inner one. The first "=" ends the
        // key: "a=b=c" gives key a and value b=c.
        const std::string_view key = Trim(text.substr(pos, equals - pos));
        if (key.empty()) {
            error = "connection string part without a key";
            return std::nullopt;
        }
        pos = equals + 1;
        SkipBlanks(text, pos);
        std::string value;
        if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
            if (!ReadQuoted(text, pos, value)) {
                error = "unclosed quote in the value of \"" + std::string(key) + "\"";
                return std::nullopt;
            }
            SkipBlanks(text, pos);
            if (pos < text.size() && text[pos] != ';') {
                error = "text after the quoted value of \"" + std::string(key) + "\"";
                return std::nullopt;
            }
        } else {
            const std::size_t stop = text.find(';', pos);
            // An unquoted value may be empty: "k=;" stores k with an empty text.
            value = Trim(text.substr(pos, stop == std::string_view::npos ? stop : stop - pos));
            pos = stop == std::string_view::npos ? text.size() : stop;
        }
        result.pairs_.emplace_back(std::string(key), std::move(value));
        if (pos < text.size()) ++pos;  // the ";"
    }
    return result;
}

std::optional<std::string> ConnectionString::Get(std::string_view key) const {
    for (auto pair = pairs_.rbegin(); pair != pairs_.rend(); ++pair)
        if (pv::win32::EqualsNoCase(pair->first, key)) return pair->second;
    return std::nullopt;
}

std::string QuoteConnectionValue(std::string_view value) {
    std::string quoted = "\"";
    for (char c : value) {
        // Only the double quote needs doubling; a ";", a single quote or outer blanks are kept by
        // the surrounding quotes.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace pv::ado
