#pragma once
// A DWG filer over a byte buffer. Every value is stored with its type tag, so a
// stream can be read back only in the order and with the types it was written
// (a mismatch sets eFilerError), and the typed sequence of a stream can be listed
// for exact tests ("UInt16 2", "Point3d (1, 2, 3)", "HardPointerId 1F" ...).
//
// References are stored as handles. Reading resolves them in the filer's database
// and then through the id translation, when one is set (cloning).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "acdb/dwg_filer.h"

class AcDbFilingAhead;
class AcDbReadChecks;

class AcDbMemoryFiler : public AcDbDwgFiler {
public:
    ACRX_DECLARE_MEMBERS(AcDbMemoryFiler);

    // The kind of each stored value.
    enum class ItemType : Adesk::UInt8 {
        kHardOwnershipId = 1,
        kSoftOwnershipId,
        kHardPointerId,
        kSoftPointerId,
        kHandle,
        kString,
        kBytes,
        kBool,
        kInt8,
        kUInt8,
        kInt16,
        kUInt16,
        kInt32,
        kUInt32,
        kInt64,
        kUInt64,
        kDouble,
        kPoint2d,
        kPoint3d,
        kVector2d,
        kVector3d,
    };
    using IdTranslation = std::function<AcDbObjectId(const AcDbObjectId&)>;

    explicit AcDbMemoryFiler(AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* database = nullptr);

    // The stored bytes; setBuffer replaces them and rewinds.
    const std::string& buffer() const { return buffer_; }
    void setBuffer(std::string bytes);
    // Empties the buffer, keeping the room it had, and rewinds: a filer used for one
    // object after another.
    void clear();
    // Moves the read position back to the start and clears the status.
    void rewind();
    bool atEnd() const { return position_ >= buffer_.size(); }
    Adesk::UInt64 bytesLeft() const override { return atEnd() ? 0 : buffer_.size() - position_; }
    Adesk::UInt32 drawingFormatVersion() const override { return formatVersion_; }
    void setDrawingFormatVersion(Adesk::UInt32 version) { formatVersion_ = version; }
    // Applied to every id read (handles read as handles are not translated).
    void setIdTranslation(IdTranslation translation) { translation_ = std::move(translation); }
    // The stream is one this process has just written and kept in memory (a save's check
    // that each object reads back): sums that guard stored bytes against damage on the
    // disk need not be worked out again. Every other check of a read holds.
    void setWrittenHere(bool writtenHere) { writtenHere_ = writtenHere; }
    bool writtenHere() const { return writtenHere_; }
    // The object read through this filer is a fresh one, dropped once read (a save's check
    // that each object reads back): what a read stages to put the object back as it was,
    // should a later part of the record fail, is never needed.
    void setReadsIntoDroppedCopy(bool dropped) { readsIntoDroppedCopy_ = dropped; }
    bool readsIntoDroppedCopy() const { return readsIntoDroppedCopy_; }
    // The save's work ahead of writing, when a save files through this filer (see
    // acdb/filing_ahead.h); null otherwise.
    void setFilingAhead(AcDbFilingAhead* ahead) { ahead_ = ahead; }
    AcDbFilingAhead* filingAhead() const { return ahead_; }
    // The checks a drawing file's read leaves to the end of its objects, when an object is
    // read through this filer in such a read (see acdb/read_checks.h); null otherwise.
    void setReadChecks(AcDbReadChecks* checks) { checks_ = checks; }
    AcDbReadChecks* readChecks() const { return checks_; }

    // The stored values as text, one per value, in stream order.
    std::vector<std::string> recordedSequence() const;

    Acad::ErrorStatus filerStatus() const override { return status_; }
    AcDb::FilerType filerType() const override { return type_; }
    void setFilerStatus(Acad::ErrorStatus status) override { status_ = status; }
    void resetFilerStatus() override { status_ = Acad::eOk; }

    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
    Acad::ErrorStatus readString(ACHAR** text) override;
    Acad::ErrorStatus writeString(const ACHAR* text) override;
    // Copied straight from the buffer.
    Acad::ErrorStatus readText(std::string* text) override;
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr count) override;
    // The bytes readBytes would copy, where they stand in the buffer (valid while it is
    // neither replaced nor written to): a caller that copies them later, when it needs them.
    Acad::ErrorStatus readBytesInPlace(std::string_view* bytes, Adesk::UIntPtr count);
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr count) override;
    // What writeBytes puts ahead of the bytes, for a caller that adds the bytes to the
    // stream itself (a save writes an object's bytes to the file where they stand).
    Acad::ErrorStatus writeBytesHeader(Adesk::UIntPtr count);
    Acad::ErrorStatus readBool(bool* value) override;
    Acad::ErrorStatus writeBool(bool value) override;
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;

private:
    // Checks the tag and copies the payload; false (status set) on mismatch or end.
    bool take(ItemType type, void* payload, std::size_t size);
    Acad::ErrorStatus writeId(ItemType type, const AcDbObjectId& id);
    Acad::ErrorStatus readId(ItemType type, AcDbObjectId* id);
    // A stored text where it stands in the buffer, with its stored length.
    Acad::ErrorStatus readStoredText(std::string_view* text);
    template <typename T>
    Acad::ErrorStatus writeValue(ItemType type, T value);
    template <typename T>
    Acad::ErrorStatus readValue(ItemType type, T* value);

    AcDb::FilerType type_;
    AcDbDatabase* database_;
    IdTranslation translation_;
    Adesk::UInt32 formatVersion_;
    std::string buffer_;
    std::size_t position_ = 0;
    Acad::ErrorStatus status_ = Acad::eOk;
    bool writtenHere_ = false;
    bool readsIntoDroppedCopy_ = false;
    AcDbFilingAhead* ahead_ = nullptr;
    AcDbReadChecks* checks_ = nullptr;
};
