/*
 * Stores typed values one after another in a single byte string and reads them back in the order
 * they were written. An item is a tag byte followed by its payload in the machine's own layout;
 * strings and byte blocks carry a length before their contents. Writes append to buffer_, while
 * reads move position_ through it and must ask for the type that was written. The first read that
 * fails sets status_, and later reads then do nothing until rewind, setBuffer or clear resets it.
 * recordedSequence walks the same bytes as text without touching the read state.
 */
#include "acdb/memory_filer.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "acdb/database.h"
#include "acdb/drawing_file.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbDwgFiler, AcRxObject, "")
ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbDxfFiler, AcRxObject, "")
ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbMemoryFiler, AcDbDwgFiler, "")

Adesk::UInt32 AcDbDwgFiler::drawingFormatVersion() const { return kDrawingFileVersion; }

// This base version knows no end of its data, so it answers with the largest 64-bit value and a
// length compared with it never looks too long.
Adesk::UInt64 AcDbDwgFiler::bytesLeft() const { return std::numeric_limits<Adesk::UInt64>::max(); }

// Goes through readString, which hands over an allocated copy, and releases that copy after
// assigning it. On failure the caller's text keeps its old value.
Acad::ErrorStatus AcDbDwgFiler::readText(std::string* text) {
    ACHAR* read = nullptr;
    if (readString(&read) == Acad::eOk && filerStatus() == Acad::eOk && text != nullptr) {
        text->assign(read != nullptr ? read : "");
    }
    acutDelString(read);
    return filerStatus();
}

using ItemType = AcDbMemoryFiler::ItemType;

// The type decides whether ids may carry in-process values, and the database is where handles are
// looked up. Without a database, a reference stored by handle alone resolves to the null id before
// any translation.
AcDbMemoryFiler::AcDbMemoryFiler(AcDb::FilerType type, AcDbDatabase* database)
    : type_(type), database_(database), formatVersion_(kDrawingFileVersion) {}

void AcDbMemoryFiler::setBuffer(std::string bytes) {
    buffer_ = std::move(bytes);
    rewind();
}

void AcDbMemoryFiler::clear() {
    buffer_.clear();
    rewind();
}

// Clears the error as well as the position, so a filer whose read failed can be read again from
// the first item. The bytes themselves stay.
void AcDbMemoryFiler::rewind() {
    position_ = 0;
    status_ = Acad::eOk;
}

// Inline, with the payload's size a constant where it is used: every typed value of a
// record is read through here, hundreds of thousands in the check of a save of new objects.
inline bool AcDbMemoryFiler::take(ItemType type, void* payload, std::size_t size) {
    // Failure is sticky: a caller may read a whole run of fields and check the status once at the
    // end, because nothing after the first failure moves position_ or changes an output.
    if (status_ != Acad::eOk) return false;
    // Running out exactly between two items is reported as the end of the data, apart from the
    // error for a wrong or cut-off item below. It also guarantees that the subtraction in the next
    // test cannot wrap.
    if (position_ >= buffer_.size()) {
        status_ = Acad::eEndOfFile;
        return false;
    }
    // The 1 is the tag byte. With 10 bytes in the buffer and position_ at 8, one payload byte
    // remains, so a two-byte value is refused. position_ stays on the tag when this fails.
    if (static_cast<ItemType>(buffer_[position_]) != type || buffer_.size() - position_ - 1 < size) {
        status_ = Acad::eFilerError;
        return false;
    }
    // Copied instead of read through a cast pointer, since tags of one byte leave payloads at
    // unaligned addresses.
    std::memcpy(payload, buffer_.data() + position_ + 1, size);
    position_ += 1 + size;
    return true;
}

// The tag and its payload in one growth of the buffer: a save files every new object's
// values through here, a hundred or so each.
template <typename T>
Acad::ErrorStatus AcDbMemoryFiler::writeValue(ItemType type, T value) {
    // A double takes 9 bytes here, and an id with its two 64-bit fields takes 17. T must be
    // trivially copyable, because its bytes are taken as they lie in memory.
    char tagged[1 + sizeof value];
    tagged[0] = static_cast<char>(type);
    std::memcpy(tagged + 1, &value, sizeof value);
    buffer_.append(tagged, sizeof tagged);
    // Writing does not set status_; it passes on whatever an earlier read left there.
    return status_;
}

// A null value pointer skips the item: the tag is still checked and position_ still advances.
template <typename T>
Acad::ErrorStatus AcDbMemoryFiler::readValue(ItemType type, T* value) {
    T read{};
    if (take(type, &read, sizeof read) && value != nullptr) *value = read;
    return status_;
}

namespace {
// An id is stored as its handle and, for filers that stay inside the process, as
// the id itself, so references into other drawings survive cloning. Drawing
// files hold handles only: their second field is always zero.
struct StoredId {
    Adesk::UInt64 handle;
    Adesk::UInt64 inProcess;
};

// Streams that come from outside the process: nothing in them is a pointer.
bool comesFromOutside(AcDb::FilerType type) { return type == AcDb::kFileFiler; }
}  // namespace

// For a file filer the second field is written as 0, so an object with handle 2A is stored as the
// pair 2A, 0. Other filer types add the id's own value, which means something only while this
// process runs.
Acad::ErrorStatus AcDbMemoryFiler::writeId(ItemType type, const AcDbObjectId& id) {
    const Adesk::UInt64 inProcess = comesFromOutside(type_) ? 0 : static_cast<Adesk::UInt64>(id.asOldId());
    return writeValue(type, StoredId{id.handle().value(), inProcess});
}

// An in-process value takes precedence and is used without a lookup; a handle is looked up in
// database_ only when that value is 0. If both are 0, the id starts out null. A failed read leaves
// the caller's id unchanged.
Acad::ErrorStatus AcDbMemoryFiler::readId(ItemType type, AcDbObjectId* id) {
    StoredId stored{};
    if (!take(type, &stored, sizeof stored)) return status_;
    AcDbObjectId resolved;
    if (stored.inProcess != 0) {
        // A file names objects by handle only: an id value in it is not ours to follow.
        if (comesFromOutside(type_)) {
            status_ = Acad::eDwgObjectImproperlyRead;
            return status_;
        }
        resolved.setFromOldId(static_cast<Adesk::IntPtr>(stored.inProcess));
    } else if (stored.handle != 0 && database_ != nullptr) {
        // The result of the lookup is not turned into a filer status, so a handle that cannot be
        // found does not stop the reading of the fields after it.
        database_->getAcDbObjectId(resolved, false, AcDbHandle(stored.handle));
    }
    // Translation comes last, so it sees the resolved id whichever way it was found, null ids
    // included.
    if (translation_) resolved = translation_(resolved);
    if (id != nullptr) *id = resolved;
    return status_;
}

// The four kinds of reference share one layout and differ only in their tag. An id written as a
// soft pointer therefore fails to read as a hard pointer, which exposes a reader and writer that
// have drifted apart.
Acad::ErrorStatus AcDbMemoryFiler::readHardOwnershipId(AcDbHardOwnershipId* id) {
    return readId(ItemType::kHardOwnershipId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return writeId(ItemType::kHardOwnershipId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) {
    return readId(ItemType::kSoftOwnershipId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return writeId(ItemType::kSoftOwnershipId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::readHardPointerId(AcDbHardPointerId* id) {
    return readId(ItemType::kHardPointerId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::writeHardPointerId(const AcDbHardPointerId& id) {
    return writeId(ItemType::kHardPointerId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::readSoftPointerId(AcDbSoftPointerId* id) {
    return readId(ItemType::kSoftPointerId, id);
}
Acad::ErrorStatus AcDbMemoryFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
    return writeId(ItemType::kSoftPointerId, id);
}

// A plain handle is data, not a reference: it is neither looked up in the database nor passed
// through translation_.
Acad::ErrorStatus AcDbMemoryFiler::readAcDbHandle(AcDbHandle* handle) {
    Adesk::UInt64 value = 0;
    if (take(ItemType::kHandle, &value, sizeof value) && handle != nullptr) *handle = AcDbHandle(value);
    return status_;
}

Acad::ErrorStatus AcDbMemoryFiler::writeAcDbHandle(const AcDbHandle& handle) {
    return writeValue(ItemType::kHandle, handle.value());
}

// Stored as tag, four-byte length and characters without a terminator, so "AB" takes 1 + 4 + 2 = 7
// bytes. A null pointer is stored as an empty string and cannot be told from one when read.
Acad::ErrorStatus AcDbMemoryFiler::writeString(const ACHAR* text) {
    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    writeValue(ItemType::kString, static_cast<Adesk::UInt32>(length));
    buffer_.append(text != nullptr ? text : "", length);
    return status_;
}

// The caller owns the new string and releases it with acutDelString. When the read fails, *text is
// not assigned, so callers should set it to null beforehand.
Acad::ErrorStatus AcDbMemoryFiler::readString(ACHAR** text) {
    std::string_view stored;
    if (readStoredText(&stored) == Acad::eOk && text != nullptr) *text = acutNewString(stored.data(), stored.size());
    return status_;
}

// Assigns straight from the buffer, without the temporary allocation the base class makes. Five
// stored characters "AB\0CD" give "AB"; with no terminator, find returns npos and substr keeps
// everything.
Acad::ErrorStatus AcDbMemoryFiler::readText(std::string* text) {
    std::string_view stored;
    // Up to the first terminator, as readString's copy.
    if (readStoredText(&stored) == Acad::eOk && text != nullptr) text->assign(stored.substr(0, stored.find('\0')));
    return status_;
}

// The view points into buffer_, so it must be used before the next write, setBuffer or clear. The
// text pointer must not be null here, unlike in the public readers.
Acad::ErrorStatus AcDbMemoryFiler::readStoredText(std::string_view* text) {
    Adesk::UInt32 length = 0;
    if (!take(ItemType::kString, &length, sizeof length)) return status_;
    // take has already moved position_ past the length, so the difference is what is left for the
    // characters. Checking it first keeps a damaged length from producing a view beyond the
    // buffer.
    if (buffer_.size() - position_ < length) {
        status_ = Acad::eEndOfFile;
        return status_;
    }
    *text = std::string_view(buffer_.data() + position_, length);
    position_ += length;
    return status_;
}

// The count is a promise: exactly that many raw bytes must follow, because readers find the next
// item by adding it to their position.
Acad::ErrorStatus AcDbMemoryFiler::writeBytesHeader(Adesk::UIntPtr count) {
    return writeValue(ItemType::kBytes, static_cast<Adesk::UInt64>(count));
}

Acad::ErrorStatus AcDbMemoryFiler::writeBytes(const void* data, Adesk::UIntPtr count) {
    writeBytesHeader(count);
    buffer_.append(static_cast<const char*>(data), count);
    return status_;
}

// Copies the block out of the buffer; a null data pointer steps over it after the same checks.
Acad::ErrorStatus AcDbMemoryFiler::readBytes(void* data, Adesk::UIntPtr count) {
    std::string_view stored;
    if (readBytesInPlace(&stored, count) == Acad::eOk && data != nullptr) std::memcpy(data, stored.data(), count);
    return status_;
}

// Avoids a copy by giving a view into buffer_, valid only until the buffer changes.
Acad::ErrorStatus AcDbMemoryFiler::readBytesInPlace(std::string_view* bytes, Adesk::UIntPtr count) {
    Adesk::UInt64 stored = 0;
    if (!take(ItemType::kBytes, &stored, sizeof stored)) return status_;
    // The caller must know the exact size: asking for 8 bytes of a block stored as 10 is an error,
    // not a partial read. position_ has already passed the header by then, but the sticky status
    // prevents further reads.
    if (stored != count || buffer_.size() - position_ < count) {
        status_ = Acad::eFilerError;
        return status_;
    }
    *bytes = std::string_view(buffer_.data() + position_, count);
    position_ += count;
    return status_;
}

// A boolean is stored as a byte; any byte other than 0 reads as true.
Acad::ErrorStatus AcDbMemoryFiler::readBool(bool* v) {
    Adesk::UInt8 stored = 0;
    if (take(ItemType::kBool, &stored, sizeof stored) && v != nullptr) *v = stored != 0;
    return status_;
}
// Has its own tag, so although the payload is one byte it cannot be read back with readUInt8.
Acad::ErrorStatus AcDbMemoryFiler::writeBool(bool v) {
    return writeValue(ItemType::kBool, static_cast<Adesk::UInt8>(v ? 1 : 0));
}
// No conversion takes place between the numeric types: a value written with writeInt16 must be
// read with readInt16, even if a wider type could hold it. Changing the type of a field changes
// the stored form.
Acad::ErrorStatus AcDbMemoryFiler::readInt8(Adesk::Int8* v) { return readValue(ItemType::kInt8, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeInt8(Adesk::Int8 v) { return writeValue(ItemType::kInt8, v); }
Acad::ErrorStatus AcDbMemoryFiler::readUInt8(Adesk::UInt8* v) { return readValue(ItemType::kUInt8, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeUInt8(Adesk::UInt8 v) { return writeValue(ItemType::kUInt8, v); }
Acad::ErrorStatus AcDbMemoryFiler::readInt16(Adesk::Int16* v) { return readValue(ItemType::kInt16, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeInt16(Adesk::Int16 v) { return writeValue(ItemType::kInt16, v); }
Acad::ErrorStatus AcDbMemoryFiler::readUInt16(Adesk::UInt16* v) { return readValue(ItemType::kUInt16, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeUInt16(Adesk::UInt16 v) { return writeValue(ItemType::kUInt16, v); }
Acad::ErrorStatus AcDbMemoryFiler::readInt32(Adesk::Int32* v) { return readValue(ItemType::kInt32, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeInt32(Adesk::Int32 v) { return writeValue(ItemType::kInt32, v); }
Acad::ErrorStatus AcDbMemoryFiler::readUInt32(Adesk::UInt32* v) { return readValue(ItemType::kUInt32, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeUInt32(Adesk::UInt32 v) { return writeValue(ItemType::kUInt32, v); }
Acad::ErrorStatus AcDbMemoryFiler::readInt64(Adesk::Int64* v) { return readValue(ItemType::kInt64, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeInt64(Adesk::Int64 v) { return writeValue(ItemType::kInt64, v); }
Acad::ErrorStatus AcDbMemoryFiler::readUInt64(Adesk::UInt64* v) { return readValue(ItemType::kUInt64, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeUInt64(Adesk::UInt64 v) { return writeValue(ItemType::kUInt64, v); }
Acad::ErrorStatus AcDbMemoryFiler::readDouble(double* v) { return readValue(ItemType::kDouble, v); }
Acad::ErrorStatus AcDbMemoryFiler::writeDouble(double v) { return writeValue(ItemType::kDouble, v); }

namespace {
// Local structs of doubles fix the stored layout at 24 and 16 bytes of payload, whatever else the
// geometry classes may contain.
struct Xyz {
    double x, y, z;
};
struct Xy {
    double x, y;
};
}  // namespace

// Points and vectors of the same dimension have equal payloads but separate tags, so mixing them
// up is caught on reading.
Acad::ErrorStatus AcDbMemoryFiler::writePoint2d(const AcGePoint2d& p) {
    return writeValue(ItemType::kPoint2d, Xy{p.x, p.y});
}
Acad::ErrorStatus AcDbMemoryFiler::writeVector2d(const AcGeVector2d& v) {
    return writeValue(ItemType::kVector2d, Xy{v.x, v.y});
}
Acad::ErrorStatus AcDbMemoryFiler::writePoint3d(const AcGePoint3d& p) {
    return writeValue(ItemType::kPoint3d, Xyz{p.x, p.y, p.z});
}
Acad::ErrorStatus AcDbMemoryFiler::writeVector3d(const AcGeVector3d& v) {
    return writeValue(ItemType::kVector3d, Xyz{v.x, v.y, v.z});
}

Acad::ErrorStatus AcDbMemoryFiler::readPoint2d(AcGePoint2d* p) {
    Xy v{};
    if (take(ItemType::kPoint2d, &v, sizeof v) && p != nullptr) *p = AcGePoint2d(v.x, v.y);
    return status_;
}
Acad::ErrorStatus AcDbMemoryFiler::readVector2d(AcGeVector2d* p) {
    Xy v{};
    if (take(ItemType::kVector2d, &v, sizeof v) && p != nullptr) *p = AcGeVector2d(v.x, v.y);
    return status_;
}
Acad::ErrorStatus AcDbMemoryFiler::readPoint3d(AcGePoint3d* p) {
    Xyz v{};
    if (take(ItemType::kPoint3d, &v, sizeof v) && p != nullptr) *p = AcGePoint3d(v.x, v.y, v.z);
    return status_;
}
Acad::ErrorStatus AcDbMemoryFiler::readVector3d(AcGeVector3d* p) {
    Xyz v{};
    if (take(ItemType::kVector3d, &v, sizeof v) && p != nullptr) *p = AcGeVector3d(v.x, v.y, v.z);
    return status_;
}

namespace {

std::string number(double value) {
    // Negative zero compares equal to 0.0 and is replaced by positive zero, so both print as "0".
    if (value == 0.0) value = 0.0;
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back to the same double,
    // at most 24 characters, so 32 are enough. It adds no terminator, hence the construction from
    // the two pointers.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

// Copies the value out because items begin at arbitrary byte offsets.
template <typename T>
T load(const std::string& buffer, std::size_t at) {
    T value{};
    std::memcpy(&value, buffer.data() + at, sizeof value);
    return value;
}

std::string handleText(Adesk::UInt64 value) { return AcDbHandle(value).asciiText(); }

}  // namespace

// Gives one line of text per item from the start of the buffer, so an Int16 of 5 followed by a
// true boolean gives "Int16 5" and "Bool true". Two records can then be compared item by item.
std::vector<std::string> AcDbMemoryFiler::recordedSequence() const {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (at < buffer_.size()) {
        const auto type = static_cast<ItemType>(buffer_[at++]);
        // The argument only selects the type to load; its value is ignored. Each call moves at
        // past the payload, so it must be called exactly once per value.
        auto next = [&](auto sample) {
            auto value = load<decltype(sample)>(buffer_, at);
            at += sizeof value;
            return value;
        };
        switch (type) {
            // Only the handle is shown for an id. The in-process value is left out, which keeps
            // the text free of values that differ from run to run.
            case ItemType::kHardOwnershipId:
                items.push_back("HardOwnershipId " + handleText(next(StoredId{}).handle));
                break;
            case ItemType::kSoftOwnershipId:
                items.push_back("SoftOwnershipId " + handleText(next(StoredId{}).handle));
                break;
            case ItemType::kHardPointerId:
                items.push_back("HardPointerId " + handleText(next(StoredId{}).handle));
                break;
            case ItemType::kSoftPointerId:
                items.push_back("SoftPointerId " + handleText(next(StoredId{}).handle));
                break;
            case ItemType::kHandle: items.push_back("Handle " + handleText(next(Adesk::UInt64{}))); break;
            case ItemType::kString: {
                // Read into a variable first, because next moves at to the first character, where
                // substr must begin.
                const auto length = next(Adesk::UInt32{});
                items.push_back("String \"" + buffer_.substr(at, length) + "\"");
                at += length;
                break;
            }
            // Only the size of the block is listed; its contents are stepped over.
            case ItemType::kBytes: {
                const auto length = next(Adesk::UInt64{});
                items.push_back("Bytes " + std::to_string(length));
                at += length;
                break;
            }
            case ItemType::kBool:
                items.push_back(std::string("Bool ") + (next(Adesk::UInt8{}) != 0 ? "true" : "false"));
                break;
            // to_string takes the one-byte integers as int, so they appear as numbers and not as
            // characters.
            case ItemType::kInt8: items.push_back("Int8 " + std::to_string(next(Adesk::Int8{}))); break;
            case ItemType::kUInt8: items.push_back("UInt8 " + std::to_string(next(Adesk::UInt8{}))); break;
            case ItemType::kInt16: items.push_back("Int16 " + std::to_string(next(Adesk::Int16{}))); break;
            case ItemType::kUInt16: items.push_back("UInt16 " + std::to_string(next(Adesk::UInt16{}))); break;
            case ItemType::kInt32: items.push_back("Int32 " + std::to_string(next(Adesk::Int32{}))); break;
            case ItemType::kUInt32: items.push_back("UInt32 " + std::to_string(next(Adesk::UInt32{}))); break;
            case ItemType::kInt64: items.push_back("Int64 " + std::to_string(next(Adesk::Int64{}))); break;
            case ItemType::kUInt64: items.push_back("UInt64 " + std::to_string(next(Adesk::UInt64{}))); break;
            case ItemType::kDouble: items.push_back("Double " + number(next(double{}))); break;
            case ItemType::kPoint2d:
            case ItemType::kVector2d: {
                const auto v = next(Xy{});
                items.push_back(std::string(type == ItemType::kPoint2d ? "Point2d" : "Vector2d") + " (" + number(v.x) +
                                ", " + number(v.y) + ")");
                break;
            }
            case ItemType::kPoint3d:
            case ItemType::kVector3d: {
                const auto v = next(Xyz{});
                items.push_back(std::string(type == ItemType::kPoint3d ? "Point3d" : "Vector3d") + " (" + number(v.x) +
                                ", " + number(v.y) + ", " + number(v.z) + ")");
                break;
            }
            // An unknown tag gives no payload size, so the next item cannot be found. The items
            // listed so far are returned with the marker as the last entry.
            default: items.push_back("<corrupt stream>"); return items;
        }
    }
    return items;
}
