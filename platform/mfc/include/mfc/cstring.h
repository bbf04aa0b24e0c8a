#pragma once
// CString: the class library's text type. Holds UTF-8; orders texts by the code page
// 936 bytes they stand for, so every sorted list and map keeps the order the texts'
// bytes have in the suite's files. Positions and lengths are UTF-8 byte counts; the
// separators the system searches for never occur inside a multi-byte character.

#include <compare>
#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "win32/types.h"

class CString;

namespace pv::mfc::detail {
// Format arguments: a CString passes its text, everything else passes unchanged.
inline const char* FormatArg(const CString& s);
inline const char* FormatArg(const std::string& s) { return s.c_str(); }
template <class T>
inline T FormatArg(T value) {
    static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>,
                  "Format takes numbers, pointers and texts");
    return value;
}
}  // namespace pv::mfc::detail

class CString {
public:
    CString() = default;
    CString(const char* text) : text_(text ? text : "") {}
    CString(const char* text, int length) : text_(text ? std::string(text, static_cast<size_t>(length)) : "") {}
    CString(char ch, int repeat = 1) : text_(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}
    CString(std::string text) : text_(std::move(text)) {}
    CString(std::string_view text) : text_(text) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text) {
        text_ = text ? text : "";
        return *this;
    }
    CString& operator=(char ch) {
        text_.assign(1, ch);
        return *this;
    }

    // Size and access.
    int GetLength() const { return static_cast<int>(text_.size()); }
    BOOL IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    char GetAt(int index) const { return text_[static_cast<size_t>(index)]; }
    void SetAt(int index, char ch) { text_[static_cast<size_t>(index)] = ch; }
    char operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return text_.c_str(); }
    LPCTSTR GetString() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::string_view view() const { return text_; }

    // A writable buffer of at least minLength bytes (plus terminator) for functions
    // that fill a char array. ReleaseBuffer(-1) takes the text up to its terminator.
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Concatenation.
    CString& operator+=(const CString& other) {
        text_ += other.text_;
        return *this;
    }
    CString& operator+=(const char* text) {
        if (text) text_ += text;
        return *this;
    }
    CString& operator+=(char ch) {
        text_ += ch;
        return *this;
    }
    void Append(const char* text) { *this += text; }
    void AppendChar(char ch) { text_ += ch; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.text_ + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.text_); }
    friend CString operator+(const CString& a, char b) { return CString(a.text_ + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.text_); }

    // Comparison: equality is byte-exact, order is code page 936 byte order.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;  // folds ASCII letters only
    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.Compare(b.text_.c_str()) <=> 0;
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.Compare(b) <=> 0; }

    // Searching. Positions are byte offsets; -1 when not found.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    // Extraction; counts are clamped to the text.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* chars) const;
    CString SpanExcluding(const char* chars) const;

    // Case: ASCII letters only, so multi-byte characters are never touched.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Trimming: without arguments, white space (blank, tab, CR, LF, VT, FF).
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimLeft(char ch);
    CString& TrimRight(char ch);
    CString& TrimLeft(const char* chars);
    CString& TrimRight(const char* chars);
    CString& Trim(char ch) { return TrimLeft(ch).TrimRight(ch); }
    CString& Trim(const char* chars) { return TrimLeft(chars).TrimRight(chars); }

    // Editing; each returns the number of replacements, removals or the new length.
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // Next token after start, split at any of the delimiters; start becomes -1 at the end.
    CString Tokenize(const char* delimiters, int& start) const;

    // printf-style formatting in the "C" numeric locale. CString arguments may be
    // passed directly for "%s".
    template <class... Args>
    void Format(const char* format, const Args&... args) {
        FormatText(format, pv::mfc::detail::FormatArg(args)...);
    }
    template <class... Args>
    void AppendFormat(const char* format, const Args&... args) {
        CString piece;
        piece.Format(format, args...);
        text_ += piece.text_;
    }
    void FormatV(const char* format, va_list args);

private:
    void FormatText(const char* format, ...);

    std::string text_;
};

inline const char* pv::mfc::detail::FormatArg(const CString& s) { return s.GetString(); }

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
