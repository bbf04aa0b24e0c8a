#pragma once
// A text of a bill record that either holds its own text or reads one kept by the
// record's owner for as long as the record lives. The bills of a large building repeat
// a few long texts (part names, component sizes, bolt kinds) in tens of thousands of
// records: a copy of each would take a heap block per record, and freeing them all
// again costs as much as making them. The owner that hands a record a kept text keeps
// it until it deletes the record; a copy of the record copies the text, so a record
// copied out of a bill never reads its owner's texts.
//
// The text is one word: the address of the kept text, or of its own text on the heap
// with the lowest bit set (a CString lies on an even address), or nothing for an empty
// text. The report program's bills make tens of thousands of records of a dozen texts
// each, nearly all of them read: a record of one-word texts is a third of the memory a
// text that carried its own CString made, and making, filling and freeing those
// records walked every byte of it. An empty text of its own takes no heap block.

#include <cstdint>
#include <string>
#include <string_view>

#include "mfc/cstring.h"

class CBillText {
public:
    CBillText() = default;
    CBillText(const CString& text) { SetOwn(text); }
    CBillText(const char* text) { SetOwn(CString(text)); }
    CBillText(const CBillText& other) { SetOwn(other.Text()); }
    CBillText& operator=(const CBillText& other) {
        if (this != &other) *this = other.Text();
        return *this;
    }
    CBillText& operator=(const CString& text) {
        SetOwn(text);
        return *this;
    }
    CBillText& operator=(const char* text) { return *this = CString(text); }
    ~CBillText() { DropOwn(); }

    // Formats a text of its own, as CString::Format does.
    template <class... Args>
    void Format(const char* format, const Args&... args) {
        CString text;
        text.Format(format, args...);
        SetOwn(text);
    }

    // Reads kept, which must stay where it is while this text lives.
    void Read(const CString& kept) {
        DropOwn();
        bits_ = reinterpret_cast<std::uintptr_t>(&kept);
    }

    // Reads the text other reads, or holds a copy of other's own text: a record made
    // after another of the same owner shares its kept texts.
    void ReadAs(const CBillText& other) {
        if (other.bits_ & kOwnBit)
            *this = other.Text();
        else if (this != &other)
            Read(other.Text());
    }

    const CString& Text() const {
        if (bits_ == 0) return Empty();
        return *reinterpret_cast<const CString*>(bits_ & ~kOwnBit);
    }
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
    static constexpr std::uintptr_t kOwnBit = 1;
    static_assert(alignof(CString) > 1, "the lowest bit of a text's address marks a text of its own");

    static const CString& Empty() {
        static const CString empty;
        return empty;
    }

    CString* Own() const { return (bits_ & kOwnBit) ? reinterpret_cast<CString*>(bits_ & ~kOwnBit) : nullptr; }

    // Holds text as its own: in the block it already has, or in a new one; an empty
    // text as nothing. text may be the text this one reads or holds.
    void SetOwn(const CString& text) {
        if (CString* own = Own()) {
            *own = text;
            return;
        }
        bits_ = text.IsEmpty() ? 0 : reinterpret_cast<std::uintptr_t>(new CString(text)) | kOwnBit;
    }

    // Forgets the text, freeing it when it is its own (nearly every text of the report
    // program's records reads a kept one, which is only forgotten).
    void DropOwn() {
        if (bits_ & kOwnBit) delete Own();
        bits_ = 0;
    }

    std::uintptr_t bits_ = 0;
};
