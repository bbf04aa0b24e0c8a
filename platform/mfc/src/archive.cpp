#include "mfc/archive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "mfc/file.h"
#include "win32/ascii_text.h"
#include "win32/codepage.h"

namespace {

constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
constexpr WORD kNotSerializable = 0xFFFF;
// Longest class name a class record may carry; longer ones mark a damaged file.
constexpr WORD kMaxClassNameLength = 64;
// Texts are read in pieces of this size, so a damaged length prefix cannot make
// the reader allocate gigabytes before it finds the file too short.
constexpr size_t kReadPiece = 64 * 1024;

UINT StoredSchema(const CRuntimeClass* runtimeClass) { return runtimeClass->m_wSchema & ~VERSIONABLE_SCHEMA; }

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufSize, void*)
    : file_(file),
      loading_((mode & load) != 0),
      flushOnDelete_((mode & bNoFlushOnDelete) == 0),
      bufferSize_(static_cast<size_t>(std::max(bufSize, 128))),
      fileName_(file ? file->GetFilePath() : CString()) {
    if (!loading_ && file_) {
        buffer_.resize(bufferSize_);
        writeAt_ = buffer_.data();
        writeEnd_ = writeAt_ + bufferSize_;
    }
}

CArchive::~CArchive() {
    if (!file_) return;
    if (flushOnDelete_) {
        try {
            Flush();
        } catch (const CException&) {
            // Destructors cannot throw; Close reports this failure to callers that ask.
        }
    }
    Abort();
}

void CArchive::Fail(int cause) const { AfxThrowArchiveException(cause, fileName_); }

void CArchive::RequireStoring() const {
    if (loading_) Fail(CArchiveException::readOnly);
}

void CArchive::RequireLoading() const {
    if (!loading_) Fail(CArchiveException::writeOnly);
}

// ---- buffer and raw bytes

void CArchive::Flush() {
    if (!file_) return;
    if (loading_) {
        const size_t unread = Unread();
        if (unread > 0) file_->Seek(-static_cast<LONGLONG>(unread), CFile::current);
        buffer_.clear();
        readAt_ = readEnd_ = nullptr;
    } else if (writeAt_ != buffer_.data()) {
        file_->Write(buffer_.data(), static_cast<UINT>(writeAt_ - buffer_.data()));
        writeAt_ = buffer_.data();
    }
}

void CArchive::Close() {
    Flush();
    Abort();
}

void CArchive::Abort() {
    file_ = nullptr;
    buffer_.clear();
    readAt_ = readEnd_ = nullptr;
    writeAt_ = writeEnd_ = nullptr;
}

// A value that fills the block, or would not fit in it: the block goes to the file,
// and a value as large as a block follows it there directly.
void CArchive::WriteBeyondBlock(const void* data, UINT count) {
    RequireStoring();
    if (!file_) Fail(CArchiveException::genericException);
    const BYTE* bytes = static_cast<const BYTE*>(data);
    if (count > static_cast<size_t>(writeEnd_ - writeAt_)) {
        Flush();
        if (count >= bufferSize_) {
            file_->Write(bytes, count);
            return;
        }
    }
    if (count != 0) std::memcpy(writeAt_, bytes, count);
    writeAt_ += count;
    if (writeAt_ == writeEnd_) Flush();
}

void CArchive::FillBuffer() {
    const BYTE* inPlace = nullptr;
    UINT got = 0;
    // A file in memory is read where it lies, the rest of it at once.
    if (file_->ReadInPlace(std::numeric_limits<UINT>::max(), inPlace, got)) {
        readAt_ = inPlace;
        readEnd_ = inPlace + got;
        return;
    }
    buffer_.resize(bufferSize_);
    got = file_->Read(buffer_.data(), static_cast<UINT>(bufferSize_));
    readAt_ = buffer_.data();
    readEnd_ = readAt_ + got;
}

UINT CArchive::Read(void* data, UINT count) {
    RequireLoading();
    if (!file_) Fail(CArchiveException::genericException);
    BYTE* out = static_cast<BYTE*>(data);
    UINT done = 0;
    while (done < count) {
        if (readAt_ == readEnd_) {
            FillBuffer();
            if (readAt_ == readEnd_) break;
        }
        const size_t n = std::min<size_t>(count - done, Unread());
        std::memcpy(out + done, readAt_, n);
        readAt_ += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExactly(void* data, UINT count) {
    if (loading_ && file_ && count <= Unread()) {
        // Most values lie whole in the read-ahead block.
        std::memcpy(data, readAt_, count);
        readAt_ += count;
        return;
    }
    if (Read(data, count) != count) Fail(CArchiveException::endOfFile);
}

CArchive& CArchive::operator>>(bool& value) {
    BYTE stored = 0;
    *this >> stored;
    value = stored != 0;
    return *this;
}

// ---- texts and counts

void CArchive::WriteString(std::string_view text) {
    // An ASCII text is its own code page 936 form: written as it is, without a copy.
    // Any other is converted into room kept from the last: a tree writes tens of
    // thousands of them. The last two texts converted are kept with their forms: a
    // merged component's instances write the same attribute paths one after another
    // (the member's and its parts' in turn), each converted once.
    std::string_view bytes = text;
    if (!pv::codepage::IsAscii(bytes)) {
        struct Converted {
            std::string from[2];
            std::string to[2];
            unsigned older = 0;
        };
        thread_local Converted kept;
        unsigned at = 0;
        if (bytes == kept.from[0]) {
            at = 0;
        } else if (bytes == kept.from[1]) {
            at = 1;
        } else {
            at = kept.older;
            kept.to[at].clear();
            pv::codepage::AppendUtf8AsGbk(kept.to[at], bytes);
            kept.from[at].assign(bytes);
        }
        kept.older = at ^ 1u;
        bytes = kept.to[at];
    }
    const size_t length = bytes.size();
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        if (length >= 0xFFFFFFFF) Fail(CArchiveException::genericException);
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    }
    Write(bytes.data(), static_cast<UINT>(length));
}

size_t CArchive::ReadStringLength(bool& wide) {
    wide = false;
    BYTE byteLength = 0;
    *this >> byteLength;
    if (byteLength < 0xFF) return byteLength;
    WORD wordLength = 0;
    *this >> wordLength;
    if (wordLength == 0xFFFE) {
        // The wide form: a second prefix follows, counting UTF-16 units.
        wide = true;
        *this >> byteLength;
        if (byteLength < 0xFF) return byteLength;
        *this >> wordLength;
    }
    if (wordLength < 0xFFFF) return wordLength;
    DWORD dwordLength = 0;
    *this >> dwordLength;
    if (dwordLength == 0xFFFFFFFF) Fail(CArchiveException::genericException);  // 64-bit lengths: never written
    return dwordLength;
}

CString CArchive::ReadCString() {
    std::string scratch;
    const std::string_view text = ReadStringView(scratch);
    if (text.data() == scratch.data()) return CString(std::move(scratch));
    return CString(text);
}

std::string_view CArchive::ReadStringView(std::string& scratch) {
    bool stored = false;
    const std::string_view text = ReadStoredString(scratch, stored);
    // A text in the read-ahead block is decoded from there, not copied first.
    if (!stored || pv::codepage::IsAscii(text)) return text;
    scratch = pv::codepage::GbkToUtf8(text);
    return scratch;
}

std::string_view CArchive::ReadStoredString(std::string& scratch, bool& stored) {
    bool wide = false;
    const size_t length = ReadStringLength(wide);
    const size_t byteCount = wide ? length * 2 : length;
    stored = !wide && byteCount <= Unread();
    if (stored) {
        const std::string_view text(reinterpret_cast<const char*>(readAt_), byteCount);
        readAt_ += byteCount;
        return text;
    }
    std::string bytes;
    while (bytes.size() < byteCount) {
        const size_t piece = std::min(kReadPiece, byteCount - bytes.size());
        const size_t start = bytes.size();
        bytes.resize(start + piece);
        ReadExactly(bytes.data() + start, static_cast<UINT>(piece));
    }
    if (!wide) {
        scratch = pv::codepage::GbkToUtf8(bytes);
        return scratch;
    }
    std::u16string units(length, u'\0');
    std::memcpy(units.data(), bytes.data(), byteCount);
    scratch = pv::codepage::Utf16ToUtf8(units);
    return scratch;
}

void CArchive::WriteCount(DWORD_PTR count) {
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        if (count >= 0xFFFFFFFF) Fail(CArchiveException::genericException);
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(count);
    }
}

DWORD_PTR CArchive::ReadCount() {
    WORD small = 0;
    *this >> small;
    if (small != 0xFFFF) return small;
    DWORD count = 0;
    *this >> count;
    if (count == 0xFFFFFFFF) Fail(CArchiveException::genericException);  // 64-bit counts: never written
    return count;
}

// ---- object and class references

DWORD CArchive::NextIndex() {
    if (mapCount_ > kMaxMapCount) Fail(CArchiveException::badIndex);
    return mapCount_++;
}

void CArchive::WriteIndexTag(DWORD index, DWORD bigFlag, WORD smallFlag) {
    if (index < kBigObjectTag)
        *this << static_cast<WORD>(smallFlag | index);
    else
        *this << kBigObjectTag << static_cast<DWORD>(bigFlag | index);
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass) {
    RequireStoring();
    if (runtimeClass->m_wSchema == kNotSerializable) Fail(CArchiveException::badClass);
    if (const DWORD* known = storedIndexes_.Find(runtimeClass)) {
        WriteIndexTag(*known, kBigClassTag, kClassTag);
        return;
    }
    const WORD nameLength = static_cast<WORD>(std::strlen(runtimeClass->m_lpszClassName));
    *this << kNewClassTag << static_cast<WORD>(runtimeClass->m_wSchema) << nameLength;
    Write(runtimeClass->m_lpszClassName, nameLength);
    storedIndexes_.Add(runtimeClass, NextIndex());
}

void CArchive::WriteObject(const CObject* object) {
    RequireStoring();
    if (!object) {
        *this << kNullTag;
        return;
    }
    if (const DWORD* known = storedIndexes_.Find(object)) {
        WriteIndexTag(*known, 0, 0);
        return;
    }
    // The object is numbered after its class, which takes the number before it when new.
    WriteClass(object->GetRuntimeClass());
    storedIndexes_.Add(object, NextIndex());
    // Serialize is not const in the class library; storing does not change the object.
    const_cast<CObject*>(object)->Serialize(*this);
}

void CArchive::MapObject(const CObject* object) {
    if (loading_) {
        loaded_.Add({nullptr, const_cast<CObject*>(object)});
        NextIndex();
    } else if (object && !storedIndexes_.Contains(object)) {
        storedIndexes_.Add(object, NextIndex());
    }
}

const CRuntimeClass* CArchive::LoadClassRecord(UINT& schema) {
    WORD storedSchema = 0;
    WORD nameLength = 0;
    *this >> storedSchema >> nameLength;
    if (nameLength == 0 || nameLength > kMaxClassNameLength) Fail(CArchiveException::badClass);
    char name[kMaxClassNameLength + 1] = {};
    ReadExactly(name, nameLength);
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
    if (!runtimeClass || runtimeClass->m_wSchema == kNotSerializable) Fail(CArchiveException::badClass);
    if (StoredSchema(runtimeClass) != storedSchema && !(runtimeClass->m_wSchema & VERSIONABLE_SCHEMA))
        Fail(CArchiveException::badSchema);
    schema = storedSchema;
    return runtimeClass;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema, DWORD* objectTag) {
    RequireLoading();
    if (expected && expected->m_wSchema == kNotSerializable) AfxThrowNotSupportedException();
    WORD tag = 0;
    *this >> tag;
    DWORD index = 0;
    if (tag == kBigObjectTag)
        *this >> index;
    else
        index = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);

    if (tag != kNewClassTag && !(index & kBigClassTag)) {
        // An object reference (or null), not a class.
        if (!objectTag) Fail(CArchiveException::badIndex);
        *objectTag = index;
        return nullptr;
    }

    const CRuntimeClass* runtimeClass = nullptr;
    UINT storedSchema = 0;
    if (tag == kNewClassTag) {
        runtimeClass = LoadClassRecord(storedSchema);
        loaded_.Add({runtimeClass, nullptr, storedSchema});
        NextIndex();
    } else {
        const auto* known = loaded_.Find(index & ~kBigClassTag);
        if (!known || !known->runtimeClass) Fail(CArchiveException::badIndex);
        runtimeClass = known->runtimeClass;
        storedSchema = known->schema;
    }
    if (expected && !runtimeClass->IsDerivedFrom(expected)) Fail(CArchiveException::badClass);
    if (schema)
        *schema = storedSchema;
    else
        objectSchema_ = storedSchema;
    return runtimeClass;
}

void CArchive::SerializeClass(const CRuntimeClass* runtimeClass) {
    if (IsStoring())
        WriteClass(runtimeClass);
    else
        ReadClass(runtimeClass);
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
    UINT schema = 0;
    DWORD objectTag = 0;
    const CRuntimeClass* runtimeClass = ReadClass(expected, &schema, &objectTag);
    if (!runtimeClass) {
        // A reference to an object read before, or null (index 0).
        const auto* known = loaded_.Find(objectTag);
        if (!known || known->runtimeClass) Fail(CArchiveException::badIndex);
        CObject* object = known->object;
        if (object && expected && !object->IsKindOf(expected)) Fail(CArchiveException::badClass);
        return object;
    }
    return ReadNewObject(runtimeClass, schema);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* expected) {
    UINT schema = 0;
    DWORD objectTag = 0;
    const CRuntimeClass* runtimeClass = ReadClass(expected, &schema, &objectTag);
    if (runtimeClass) return ReadNewObject(runtimeClass, schema);
    // Index 0 is null; any other is an object read before.
    if (objectTag != 0) Fail(CArchiveException::badIndex);
    return nullptr;
}

CObject* CArchive::ReadNewObject(const CRuntimeClass* runtimeClass, UINT schema) {
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    if (!object) Fail(CArchiveException::badClass);
    // Entered before its record is read, so references back to it inside resolve.
    const size_t slot = loaded_.Add({nullptr, object.get()});
    NextIndex();
    const UINT savedSchema = objectSchema_;
    objectSchema_ = schema;
    try {
        object->Serialize(*this);
    } catch (...) {
        // A record cut short is dropped whole; the archive is unusable after this.
        loaded_.Find(slot)->object = nullptr;
        objectSchema_ = savedSchema;
        throw;
    }
    objectSchema_ = savedSchema;
    return object.release();
}

UINT CArchive::GetObjectSchema() {
    const UINT schema = objectSchema_;
    objectSchema_ = static_cast<UINT>(-1);
    return schema;
}

// ---- free operators

CArchive& operator<<(CArchive& ar, const CString& text) {
    ar.WriteString(text);
    return ar;
}

CArchive& operator<<(CArchive& ar, const char* text) {
    ar.WriteString(CString(text));
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text) {
    text = ar.ReadCString();
    return ar;
}

CArchive& operator<<(CArchive& ar, const CObject* object) {
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object) {
    object = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& object) {
    object = ar.ReadObject(nullptr);
    return ar;
}
