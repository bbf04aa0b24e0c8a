/*
 * Implements a string class with an int-based interface over the std::string text_. Positions and
 * lengths count bytes, searches report a miss as -1, and null text arguments are mostly taken as
 * empty. Extracting methods clamp their arguments and return new strings, while the Make, Trim,
 * Replace and similar methods edit in place. Comparison is delegated to the code page helpers.
 */
#include "mfc/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "win32/codepage.h"

namespace {

constexpr const char* kWhiteSpace = " \t\r\n\v\f";

// Only ASCII letters change case; bytes of multi-byte UTF-8 characters lie outside these ranges
// and pass through intact.
bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// Growing changes the length itself, so ReleaseBuffer must follow the writing: "ab" with
// GetBuffer(10) has length 10, and after "hello" is written ReleaseBuffer(-1) makes it 5. Another
// change to the string may invalidate the pointer.
LPTSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) text_.resize(static_cast<size_t>(minLength));
    return text_.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    text_.resize(static_cast<size_t>(std::max(length, 0)));
    return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means measuring up to the first null.
    if (newLength < 0)
        text_.resize(std::strlen(text_.c_str()));
    else
        text_.resize(static_cast<size_t>(newLength));
}

int CString::Compare(const char* other) const { return pv::codepage::CompareGbkOrder(text_, other ? other : ""); }

int CString::CompareNoCase(const char* other) const {
    return pv::codepage::CompareGbkOrderNoCase(text_, other ? other : "");
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    const size_t pos = text_.find(ch, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
    // Start may equal the length here, unlike in the character overload, so an empty sub is found
    // at the end.
    if (!sub || start < 0 || start > GetLength()) return -1;
    const size_t pos = text_.find(sub, static_cast<size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    const size_t pos = text_.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const {
    if (!chars) return -1;
    const size_t pos = text_.find_first_of(chars);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(text_.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Depends on first being clamped already: "hello" with first 3 and count 10 gives "lo".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(text_.substr(text_.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* chars) const {
    // With an empty set no byte qualifies, so the result is empty; SpanExcluding returns the whole
    // string in that case.
    const size_t end = text_.find_first_not_of(chars ? chars : "");
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(const char* chars) const {
    const size_t end = text_.find_first_of(chars ? chars : "");
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

CString& CString::MakeUpper() {
    for (char& c : text_)
        if (IsAsciiLower(c)) c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : text_)
        if (IsAsciiUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return *this;
}

CString& CString::MakeReverse() {
    // Reverse by characters, so multi-byte characters stay whole.
    std::string reversed;
    reversed.reserve(text_.size());
    for (size_t end = text_.size(); end > 0;) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte. For the bytes 61
        // C3 A9, C3 A9 is copied first as a unit, then 61.
        size_t begin = end - 1;
        while (begin > 0 && (static_cast<unsigned char>(text_[begin]) & 0xC0) == 0x80) --begin;
        reversed.append(text_, begin, end - begin);
        end = begin;
    }
    text_ = std::move(reversed);
    return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }

CString& CString::TrimLeft(char ch) {
    const char set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(char ch) {
    const char set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimLeft(const char* chars) {
    const size_t begin = text_.find_first_not_of(chars ? chars : "");
    // Finding nothing outside the set means the whole string is to be trimmed away.
    text_.erase(0, begin == std::string::npos ? text_.size() : begin);
    return *this;
}

CString& CString::TrimRight(const char* chars) {
    const size_t last = text_.find_last_not_of(chars ? chars : "");
    text_.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (char& c : text_) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    // An empty search text would match without advancing and loop forever.
    if (!oldText || !*oldText) return 0;
    const std::string_view from(oldText);
    const std::string_view to(newText ? newText : "");
    std::string result;
    int count = 0;
    size_t pos = 0;
    // The search runs over the source, so inserted text is not searched again: replacing "aa" by
    // "b" in "aaa" gives "ba" and a count of 1. Since text_ changes only at the end, either
    // argument may point into it.
    for (size_t hit; (hit = text_.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        result.append(text_, pos, hit - pos);
        result.append(to);
        ++count;
    }
    if (count == 0) return 0;
    result.append(text_, pos);
    text_ = std::move(result);
    return count;
}

int CString::Remove(char ch) {
    const auto before = text_.size();
    std::erase(text_, ch);
    return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, char ch) {
    const char text[2] = {ch, 0};
    return Insert(index, text);
}

int CString::Insert(int index, const char* text) {
    index = std::clamp(index, 0, GetLength());
    text_.insert(static_cast<size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    // A start outside the string deletes nothing, and a count running past the end is cut there.
    if (index >= 0 && index < GetLength() && count > 0)
        text_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

// Returns the next token and moves start past it. Runs of delimiters are skipped, so no empty
// token occurs: "a,,b" split at "," gives "a" with start 2, "b" with start 4, then an empty string
// with start -1. Loop until start is negative, not until it reaches the length.
CString CString::Tokenize(const char* delimiters, int& start) const {
    if (start < 0) return CString();
    const std::string_view set(delimiters ? delimiters : "");
    const size_t begin = text_.find_first_not_of(set, static_cast<size_t>(start));
    if (begin == std::string::npos) {
        start = -1;
        return CString();
    }
    size_t end = text_.find_first_of(set, begin);
    if (end == std::string::npos) end = text_.size();
    start = static_cast<int>(std::min(end + 1, text_.size()));
    return CString(text_.substr(begin, end - begin));
}

void CString::FormatV(const char* format, va_list args) {
    va_list measure;
    // Formatting uses up a va_list, so the measuring pass needs its own copy.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        text_.clear();
        return;
    }
    std::string result(static_cast<size_t>(length), '\0');
    // The extra byte is the terminator, which lands on the string's own. Writing to a separate
    // string lets the arguments point into text_.
    std::vsnprintf(result.data(), result.size() + 1, format, args);
    text_ = std::move(result);
}

void CString::FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}
