#pragma once
// A text of a bill record that either holds its own text or reads one kept by the
// record's owner for as long as the record lives. The bills of a large building repeat
// a few long texts (part names, component sizes, bolt kinds) in tens of thousands of
// records: a copy of each would take a heap block per record, and freeing them all
// again costs as much as making them. The owner that hands a record a kept text keeps
// it until it deletes the record; a copy of the record copies the text, so a record
// copied out of a bill never reads its owner's texts.

#include <string>
#include <string_view>

#include "mfc/cstring.h"

class CBillText {
public:
    CBillText() = default;
    CBillText(const CString& text) : own_(text) {}
    CBillText(const char* text) : own_(text) {}
    CBillText(const CBillText& other) : own_(other.Text()) {}
    CBillText& operator=(const CBillText& other) {
        if (this != &other) *this = other.Text();
        return *this;
    }
    CBillText& operator=(const CString& text) {
        own_ = text;
        kept_ = nullptr;
        return *this;
    }
    CBillText& operator=(const char* text) { return *this = CString(text); }
    // Formats a text of its own, as CString::Format does.
    template <class... Args>
    void Format(const char* format, const Args&... args) {
        own_.Format(format, args...);
        kept_ = nullptr;
    }

    // Reads kept, which must stay where it is while this text lives.
    void Read(const CString& kept) {
        own_.Empty();
        kept_ = &kept;
    }

    const CString& Text() const { return kept_ ? *kept_ : own_; }
    operator const CString&() const { return Text(); }
    const std::string& str() const { return Text().str(); }
    std::string_view view() const { return Text().view(); }
    LPCTSTR GetString() const { return Text().GetString(); }
    BOOL IsEmpty() const { return Text().IsEmpty(); }
    int GetLength() const { return Text().GetLength(); }

    friend bool operator==(const CBillText& a, const CBillText& b) { return a.Text() == b.Text(); }
    friend bool operator==(const CBillText& a, const CString& b) { return a.Text() == b; }
    friend bool operator==(const CBillText& a, const char* b) { return a.Text() == b; }
    friend CString operator+(const char* a, const CBillText& b) { return a + b.Text(); }

private:
    CString own_;
    const CString* kept_ = nullptr;
};
