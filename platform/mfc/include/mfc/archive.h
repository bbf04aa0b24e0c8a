#pragma once
// CArchive: the class library's binary serialisation, byte for byte as its files
// are laid out, so files in that layout written elsewhere load here and ours load
// wherever the layout is read:
//   - numbers little-endian; BOOL/int/LONG/DWORD 4 bytes, a C++ bool 1 byte;
//   - texts in code page 936 behind a length prefix (1 byte below 255; 0xFF + WORD
//     below 0xFFFE; 0xFF, 0xFFFF + DWORD beyond); on reading also the wide form
//     (0xFF, 0xFFFE, then a prefix counting UTF-16 units);
//   - counts as a WORD below 0xFFFF, else 0xFFFF + DWORD;
//   - object references: 0x0000 null; 0xFFFF + WORD schema + WORD name length +
//     name for a class met for the first time; 0x8000|index for a known class;
//     index for an object already written. Classes and objects share one index
//     sequence from 1 in order of first appearance; indexes from 0x7FFF on are
//     written as 0x7FFF + DWORD (with 0x80000000 for classes).
// Errors raise CArchiveException (end of file, bad schema, unknown class, bad index).

#include <bit>
#include <cstring>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/loaded_index.h"
#include "mfc/object.h"
#include "mfc/stored_index.h"

class CFile;
class CDocument;

static_assert(std::endian::native == std::endian::little, "the archive copies numbers in host byte order");

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // The archive neither opens nor closes the file. bufSize is the size of the
    // block read ahead or collected before writing.
    CArchive(CFile* file, UINT mode, int bufSize = 4096, void* buffer = nullptr);
    // Flushes a storing archive that was not closed, unless bNoFlushOnDelete; a
    // failure there cannot be reported, so callers that care call Close.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return loading_; }
    BOOL IsStoring() const { return !loading_; }
    // True when a loading archive has nothing left in its read-ahead block.

    // Writes collected bytes to the file (storing), or gives unread read-ahead
    // back to the file by seeking (loading).
    void Flush();
    // Flush, then detach from the file.
    void Close();
    // Detach without flushing.
    void Abort();

    // Raw bytes. Read returns fewer than count only at the end of the file.
    UINT Read(void* buffer, UINT count);
    // Most values fit in the block being filled: copied there at once.
    void Write(const void* buffer, UINT count) {
        if (count < static_cast<size_t>(writeEnd_ - writeAt_)) {
            if (count != 0) std::memcpy(writeAt_, buffer, count);
            writeAt_ += count;
            return;
        }
        WriteBeyondBlock(buffer, count);
    }

    // Plain values. long has 64 bits here but 32 in the files' layout: write
    // LONG or DWORD, so a value never changes its width unnoticed.
    CArchive& operator<<(BYTE value) { return WriteValue(value); }
    CArchive& operator<<(char value) { return WriteValue(value); }
    CArchive& operator<<(bool value) { return WriteValue(static_cast<BYTE>(value ? 1 : 0)); }
    CArchive& operator<<(WORD value) { return WriteValue(value); }
    CArchive& operator<<(short value) { return WriteValue(value); }
    CArchive& operator<<(LONG value) { return WriteValue(value); }
    CArchive& operator<<(DWORD value) { return WriteValue(value); }
    CArchive& operator<<(float value) { return WriteValue(value); }
    CArchive& operator<<(double value) { return WriteValue(value); }
    CArchive& operator<<(long value) = delete;
    CArchive& operator<<(unsigned long value) = delete;

    CArchive& operator>>(BYTE& value) { return ReadValue(value); }
    CArchive& operator>>(char& value) { return ReadValue(value); }
    CArchive& operator>>(bool& value);
    CArchive& operator>>(WORD& value) { return ReadValue(value); }
    CArchive& operator>>(short& value) { return ReadValue(value); }
    CArchive& operator>>(LONG& value) { return ReadValue(value); }
    CArchive& operator>>(DWORD& value) { return ReadValue(value); }
    CArchive& operator>>(float& value) { return ReadValue(value); }
    CArchive& operator>>(double& value) { return ReadValue(value); }
    CArchive& operator>>(long& value) = delete;
    CArchive& operator>>(unsigned long& value) = delete;

    // Texts (code page 936 on disk, UTF-8 in memory).
    void WriteString(const CString& text) { WriteString(text.view()); }
    void WriteString(std::string_view text);
    CString ReadCString();
    // The next text as ReadCString reads it, without making a CString of it: a view of
    // the archive's own bytes when they are the text (ASCII, at hand), else of scratch,
    // which then holds it. Valid until the next read, or until scratch changes.
    std::string_view ReadStringView(std::string& scratch);
    // As ReadStringView, but a text that lies whole in the read-ahead block comes as the
    // file holds it, code page 936 bytes not decoded (stored is then true): for a reader
    // that keeps what it decoded of equal texts before.
    std::string_view ReadStoredString(std::string& scratch, bool& stored);

    // Element counts of the collections.
    void WriteCount(DWORD_PTR count);
    DWORD_PTR ReadCount();

    // Object references. ReadObject creates the object through its run-time class;
    // when expected is given the object must be of that class or derived from it.
    void WriteObject(const CObject* object);
    CObject* ReadObject(const CRuntimeClass* expected);
    // ReadObject for an object that has one owner, the one reading it: a reference back
    // to an object read before (owned already, or still being read) fails with badIndex.
    CObject* ReadOwnedObject(const CRuntimeClass* expected);
    // Class references alone (a class tag without an object).
    void WriteClass(const CRuntimeClass* runtimeClass);
    const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr,
                                   DWORD* objectTag = nullptr);
    void SerializeClass(const CRuntimeClass* runtimeClass);
    // Enters an object into the index sequence without writing or reading it, so
    // later references to it are written (or read) as its index.
    void MapObject(const CObject* object);

    // The schema stored for the object being read; -1 once taken. Classes with
    // VERSIONABLE_SCHEMA read it to handle older records.
    UINT GetObjectSchema();

    CDocument* m_pDocument = nullptr;

private:
    template <class T>
    CArchive& WriteValue(T value) {
        Write(&value, sizeof value);
        return *this;
    }
    template <class T>
    CArchive& ReadValue(T& value) {
        ReadExactly(&value, sizeof value);
        return *this;
    }
    void ReadExactly(void* buffer, UINT count);
    void WriteBeyondBlock(const void* buffer, UINT count);
    [[noreturn]] void Fail(int cause) const;
    void RequireStoring() const;
    void RequireLoading() const;
    void FillBuffer();
    size_t Unread() const { return static_cast<size_t>(readEnd_ - readAt_); }
    size_t ReadStringLength(bool& wide);
    DWORD NextIndex();
    // The index tag of an object or class: WORD, or 0x7FFF + DWORD from 0x7FFF on.
    void WriteIndexTag(DWORD index, DWORD bigFlag, WORD smallFlag);
    const CRuntimeClass* LoadClassRecord(UINT& schema);
    // The record of an object of that class, read after its class.
    CObject* ReadNewObject(const CRuntimeClass* runtimeClass, UINT schema);

    CFile* file_;
    bool loading_;
    bool flushOnDelete_;
    size_t bufferSize_;
    std::vector<BYTE> buffer_;  // storing: bytes not yet written; loading: read-ahead copied
    // Storing with a file: the free room of buffer_, whose bytes before writeAt_ are not
    // yet written; none once the archive is closed or given up.
    BYTE* writeAt_ = nullptr;
    BYTE* writeEnd_ = nullptr;
    // Loading: the block read ahead and not yet taken, in buffer_ or where the file
    // holds its bytes (a file that hands them out in place is not copied).
    const BYTE* readAt_ = nullptr;
    const BYTE* readEnd_ = nullptr;
    CString fileName_;
    UINT objectSchema_ = static_cast<UINT>(-1);
    DWORD mapCount_ = 1;  // index 0 is the null reference
    mfc_detail::StoredIndex storedIndexes_;
    mfc_detail::LoadedIndex loaded_;
};

CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator<<(CArchive& ar, const char* text);
CArchive& operator>>(CArchive& ar, CString& text);
CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);
CArchive& operator>>(CArchive& ar, const CObject*& object);
