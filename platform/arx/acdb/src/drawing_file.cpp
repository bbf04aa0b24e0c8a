#include "acdb/drawing_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/entity.h"
#include "acdb/filed_checks.h"
#include "acdb/filed_count.h"
#include "acdb/filing_ahead.h"
#include "acdb/layer_table.h"
#include "acdb/linetype_table.h"
#include "acdb/memory_filer.h"
#include "acdb/read_checks.h"
#include "acdb/save_guard.h"
#include "acdb/symbol_table.h"
#include "acdb/ucs_table.h"
#include "acdb/view_table_record.h"
#include "acdb/viewport_table.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "database_impl.h"
#include "filed_reuse.h"
#include "record_digest.h"
#include "win32/file_io.h"
#include "win32/file_match.h"

namespace {

// How many objects ahead a save asks for the memory it reads of each (acdbPrefetchReuse).
constexpr std::size_t kPrefetchDistance = 8;

bool isTablePart(const AcDbObject* object) {
    return object->isKindOf(AcDbSymbolTable::desc()) || object->isKindOf(AcDbSymbolTableRecord::desc());
}

// The writer's guard behind the setters: an object's bytes must read back through
// the very checks a drawing read makes, so a value that got past them (a constructor
// takes any, a module's class may not check) stops the save instead of the next open.
Acad::ErrorStatus readsBack(const AcDbObject* object, const AcDbHandle& handle, AcDbMemoryFiler& written) {
    const Acad::ErrorStatus es = acdbReadBack(object, written);
    if (es != Acad::eOk) {
        acutPrintf("\nObject %s (%s) holds values a drawing file cannot keep (%s); the drawing is not saved.\n",
                   handle.asciiText().c_str(), object->isA()->name(), acadErrorStatusText(es));
    }
    return es;
}

// The values ahead of an object's record in the file: its class, handle, owner and the
// size of its bytes (what writeBytes of them would have put ahead of them).
const std::string& recordHead(const AcDbStub& stub, std::size_t size, int classIndex, AcDbMemoryFiler& head) {
    head.clear();
    head.writeInt32(classIndex);
    head.writeAcDbHandle(stub.handle);
    head.writeAcDbHandle(stub.object->ownerId().handle());
    head.writeUInt64(size);
    head.writeBytesHeader(size);
    return head.buffer();
}

// Appends an object's record to the file: its values ahead of its bytes, then the
// bytes as they stand. A failure to write is the file's to report, at its commit.
void appendRecord(const AcDbStub& stub, const std::string& bytes, int classIndex, AcDbMemoryFiler& head,
                  pv::win32::FileReplacement& file) {
    file.Append(recordHead(stub, bytes.size(), classIndex, head));
    file.Append(bytes);
}

// Checks that an object's filed bytes read back, unless the same bytes were found to
// (an object unchanged since the drawing was read or last saved), then appends its
// record to the file. The file always holds the bytes just filed: the digest spares
// only the check.
Acad::ErrorStatus fileRecord(AcDbStub& stub, AcDbMemoryFiler& body, int classIndex, AcDbMemoryFiler& head,
                             pv::win32::FileReplacement& file) {
    const Adesk::UInt64 digest = recordDigest(body.buffer());
    if (digest != stub.checkedRecord) {
        if (const Acad::ErrorStatus es = readsBack(stub.object.get(), stub.handle, body); es != Acad::eOk) return es;
        stub.checkedRecord = digest;
    }
    appendRecord(stub, body.buffer(), classIndex, head, file);
    return Acad::eOk;
}

// At most this many objects without a record kept (symbol tables, a body's bytes) are
// filed to see whether a save would write anything new: a drawing of more such objects
// (bodies) is simply written.
constexpr std::size_t kMostFiledToCompare = 64;

// Whether the file holds, to the byte, what a save of the database to it would write
// now: its head, then each live object's record in order (class, handle, owner and
// bytes), and nothing after. Asked only of the file the database last saved or read
// whole, and only while every object writes the record kept of it, or, for a few, files
// the bytes last found to read back: otherwise the save has something to write anyway.
// The file is then read as it stands on the disk and held to those bytes (file_match.h),
// so neither an object erased, brought back or added in another's place, nor a file
// changed by anyone since, nor one the disk damaged beneath the page cache is taken for
// the drawing. With the reuse check on, each kept record is held to what its object
// files now first (filed_reuse.h).
bool holdsWhatWouldBeWritten(const AcDbDatabase::Impl& db, const char* fileName, std::string_view head,
                             const std::vector<std::pair<AcDbStub*, int>>& live, bool checkReused) {
    if (db.lastFile != fileName) return false;
    // Each object's record as a save would write it: the one kept, or for the few without
    // one, the bytes it files now.
    std::vector<const std::string*> records;
    records.reserve(live.size());
    std::vector<std::string> filed;
    filed.reserve(kMostFiledToCompare);
    AcDbMemoryFiler scratch(AcDb::kFileFiler, db.self);
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i + kPrefetchDistance < live.size()) acdbPrefetchReuse(*live[i + kPrefetchDistance].first);
        const AcDbStub& stub = *live[i].first;
        if (acdbReusesRecord(stub)) {
            if (checkReused) acdbCheckReusedRecord(stub, scratch);
            records.push_back(&stub.keptRecord);
            continue;
        }
        if (filed.size() == kMostFiledToCompare) return false;
        scratch.clear();
        if (stub.object->dwgOut(&scratch) != Acad::eOk || recordDigest(scratch.buffer()) != stub.checkedRecord)
            return false;
        records.push_back(&filed.emplace_back(scratch.buffer()));
    }
    pv::win32::FileMatch file(fileName);
    if (!file.Next(head)) return false;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const std::string& bytes = *records[i];
        if (!file.Next(recordHead(*live[i].first, bytes.size(), live[i].second, scratch)) || !file.Next(bytes))
            return false;
    }
    return file.Whole();
}

// Each live object beside its class's place in the file's class table, looked up once,
// in the order a save files them; the classes in the table's order.
void liveObjects(AcDbDatabase::Impl& impl, std::vector<std::pair<AcDbStub*, int>>& live,
                 std::vector<AcRxClass*>& classes) {
    live.reserve(impl.stubs.size());
    std::map<AcRxClass*, int> classIndex;
    for (AcDbStub& stub : impl.stubs) {
        if (!stub.object || stub.object->isErased()) continue;
        AcRxClass* cls = stub.object->isA();
        const auto [entry, added] = classIndex.emplace(cls, static_cast<int>(classes.size()));
        if (added) classes.push_back(cls);
        live.emplace_back(&stub, entry->second);
    }
}

// The file's head: its format, the next handle, the class table, the roots and the
// count of objects that follow.
void writeHead(AcDbMemoryFiler& out, const AcDbDatabase::Impl& impl, const std::vector<AcRxClass*>& classes,
               std::size_t objects) {
    out.writeString(kDrawingFileMagic);
    out.writeUInt32(kDrawingFileVersion);
    out.writeUInt64(impl.nextHandle);
    out.writeInt32(static_cast<Adesk::Int32>(classes.size()));
    for (AcRxClass* cls : classes) {
        int dwgVersion = 0, maintVersion = 0;
        cls->getClassVersion(dwgVersion, maintVersion);
        out.writeString(cls->name());
        out.writeString(cls->dxfName());
        out.writeString(cls->appName());
        out.writeInt32(dwgVersion);
        out.writeInt32(maintVersion);
        out.writeInt32(cls->proxyFlags());
    }
    for (const AcDbObjectId& root :
         {impl.blockTable, impl.layerTable, impl.viewportTable, impl.namedObjects, impl.modelSpace, impl.paperSpace,
          impl.clayer, impl.linetypeTable, impl.ucsTable, impl.celtype, impl.viewTable}) {
        out.writeAcDbHandle(root.handle());
    }
    out.writeInt32(static_cast<Adesk::Int32>(objects));
}

// The guard every save asks (save_guard.h); the host's drawings live on one thread.
AcDbSaveGuard*& saveGuard() {
    static AcDbSaveGuard* guard = nullptr;
    return guard;
}

}  // namespace

AcDbSaveGuard* acdbSetSaveGuard(AcDbSaveGuard* guard) { return std::exchange(saveGuard(), guard); }

AcDbSaveGuard* acdbSaveGuard() { return saveGuard(); }

Acad::ErrorStatus acdbDrawingFileImage(AcDbDatabase* database, AcDbDrawingFileImage& image) {
    image = AcDbDrawingFileImage{};
    if (database == nullptr) return Acad::eNullObjectPointer;
    AcDbDatabase::Impl& impl = database->impl();
    std::vector<std::pair<AcDbStub*, int>> live;
    std::vector<AcRxClass*> classes;
    liveObjects(impl, live, classes);
    AcDbMemoryFiler out(AcDb::kFileFiler, database);
    writeHead(out, impl, classes, live.size());
    image.bytes = out.buffer();
    image.headSize = image.bytes.size();
    AcDbMemoryFiler body(AcDb::kFileFiler, database);
    for (const auto& [stub, classIndex] : live) {
        body.clear();
        if (const Acad::ErrorStatus es = stub->object->dwgOut(&body); es != Acad::eOk) return es;
        image.bytes += recordHead(*stub, body.buffer().size(), classIndex, out);
        image.bytes += body.buffer();
        image.records.push_back({stub->handle, stub->object->isA()->name(), image.bytes.size()});
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName) {
    if (fileName == nullptr || *fileName == '\0') return Acad::eInvalidInput;
    AcDbSaveGuard* const guard = acdbSaveGuard();
    if (guard != nullptr && guard->beginWrite(this, fileName) != Acad::eOk) return kAcDbSaveRefused;
    std::vector<std::pair<AcDbStub*, int>> live;
    std::vector<AcRxClass*> classes;
    liveObjects(*impl_, live, classes);
    AcDbMemoryFiler out(AcDb::kFileFiler, this);
    writeHead(out, *impl_, classes, live.size());
    // Each object filed first with the save's work ahead: the kernel work its filing needs
    // (the B-reps of new bodies) is handed to worker threads, which do it while the calling
    // thread waits. The bytes of objects ahead of the first one that handed work over are
    // the file's as they stand; from that one on, each is filed again once the work is done
    // and takes its results where it is written.
    // An object whose record a save kept, and whose filed state held since, has that
    // record written again (filed_reuse.h).
    const bool checkReused = acdbChecksReusedRecords();
    if (holdsWhatWouldBeWritten(*impl_, fileName, out.buffer(), live, checkReused)) {
        impl_->fileName = fileName;
        if (guard != nullptr) guard->written(this, fileName);
        return Acad::eOk;
    }
    impl_->lastFile.clear();
    const std::string head = out.buffer();
    // The file is written as its records are made, never whole in memory: a drawing of
    // many bodies is a hundred megabytes, and every page of a buffer that size is new
    // to the process at each save.
    pv::win32::FileReplacement file(fileName);
    file.Append(head);
    const Adesk::UInt64 saveMark = acdbNextFiledChangeMark();
    AcDbFilingAhead ahead;
    AcDbMemoryFiler body(AcDb::kFileFiler, this);
    body.setFilingAhead(&ahead);
    AcDbMemoryFiler scratch(AcDb::kFileFiler, this);
    std::size_t firstDeferred = live.size();
    // Files object i in a pass; false when it waits for the work ahead (the first pass).
    auto fileObject = [&](std::size_t i, bool firstPass, Acad::ErrorStatus& es) {
        if (i + kPrefetchDistance < live.size()) acdbPrefetchReuse(*live[i + kPrefetchDistance].first);
        AcDbStub& stub = *live[i].first;
        const int cls = live[i].second;
        if (acdbReusesRecord(stub)) {
            if (firstPass && firstDeferred <= i) return false;
            if (checkReused) acdbCheckReusedRecord(stub, scratch);
            appendRecord(stub, stub.keptRecord, cls, out, file);
            return true;
        }
        body.clear();
        es = stub.object->dwgOut(&body);
        if (firstPass && ahead.takeDeferred()) firstDeferred = std::min(firstDeferred, i);
        if (firstPass && firstDeferred <= i) return false;
        if (es == Acad::eOk) es = fileRecord(stub, body, cls, out, file);
        if (es == Acad::eOk) acdbKeepRecord(stub, body.buffer(), saveMark);
        return true;
    };
    for (std::size_t i = 0; i < live.size(); ++i) {
        Acad::ErrorStatus es = Acad::eOk;
        if (fileObject(i, true, es) && es != Acad::eOk) return es;
    }
    if (firstDeferred < live.size()) ahead.run(static_cast<int>(std::thread::hardware_concurrency()));
    for (std::size_t i = firstDeferred; i < live.size(); ++i) {
        Acad::ErrorStatus es = Acad::eOk;
        if (fileObject(i, false, es); es != Acad::eOk) return es;
    }
    // The system's reason stays in errno for the caller's message ("No space left on device").
    if (const int error = file.Commit(); error != 0) {
        errno = error;
        return Acad::eFileAccessErr;
    }
    impl_->fileName = fileName;
    impl_->lastFile = fileName;
    if (guard != nullptr) guard->written(this, fileName);
    return Acad::eOk;
}

namespace {

// Reads the class table: the registered class for each entry, in file order.
Acad::ErrorStatus readClassTable(AcDbMemoryFiler& in, std::vector<AcRxClass*>& classes) {
    // Each class: its three names and three numbers.
    Adesk::Int32 classCount = 0;
    acdbReadCount(&in, classCount, 6 * kAcDbLeastValueBytes);
    for (Adesk::Int32 i = 0; i < classCount && in.filerStatus() == Acad::eOk; ++i) {
        ACHAR *name = nullptr, *dxfName = nullptr, *appName = nullptr;
        Adesk::Int32 dwgVersion = 0, maintVersion = 0, proxyFlags = 0;
        in.readString(&name);
        in.readString(&dxfName);
        in.readString(&appName);
        in.readInt32(&dwgVersion);
        in.readInt32(&maintVersion);
        in.readInt32(&proxyFlags);
        AcRxClass* cls = in.filerStatus() == Acad::eOk ? acrxFindClass(name) : nullptr;
        if (cls == nullptr && in.filerStatus() == Acad::eOk) {
            acutPrintf("\nClass %s of application %s is not registered.\n", name, appName);
            in.setFilerStatus(Acad::eWrongObjectType);
        }
        classes.push_back(cls);
        acutDelString(name);
        acutDelString(dxfName);
        acutDelString(appName);
    }
    return in.filerStatus();
}

// Handles name objects: each one non-null, unique, and leaving room for the
// handles of objects made later.
bool isUsableHandle(const AcDbDatabase::Impl& impl, const AcDbHandle& handle) {
    return !handle.isNull() && handle.value() != std::numeric_limits<Adesk::UInt64>::max() &&
           impl.stubOf(handle) == nullptr;
}

// The drawing's frame is what the rest of the host takes it for: the tables, the
// named-object dictionary and model space exist and are of their classes; paper
// space and the current layer, when named, are too.
bool hasSoundFrame(const AcDbDatabase::Impl& impl) {
    auto is = [](const AcDbObjectId& id, AcRxClass* cls, bool required) {
        if (id.isNull()) return !required;
        return id.stub()->object->isKindOf(cls);
    };
    return is(impl.blockTable, AcDbBlockTable::desc(), true) && is(impl.layerTable, AcDbLayerTable::desc(), true) &&
           is(impl.viewportTable, AcDbViewportTable::desc(), true) &&
           is(impl.namedObjects, AcDbDictionary::desc(), true) &&
           is(impl.modelSpace, AcDbBlockTableRecord::desc(), true) &&
           is(impl.paperSpace, AcDbBlockTableRecord::desc(), false) &&
           is(impl.clayer, AcDbLayerTableRecord::desc(), false) &&
           is(impl.linetypeTable, AcDbLinetypeTable::desc(), false) && is(impl.ucsTable, AcDbUCSTable::desc(), false) &&
           is(impl.celtype, AcDbLinetypeTableRecord::desc(), false) && is(impl.viewTable, AcDbViewTable::desc(), false);
}

// Fills an empty object store from the stream after its format (read already): every
// object is created first, then the bodies are read, tables before the rest.
Acad::ErrorStatus readDrawing(AcDbDatabase* db, AcDbDatabase::Impl& impl, AcDbMemoryFiler& in) {
    Adesk::UInt64 nextHandle = 1;
    in.readUInt64(&nextHandle);
    std::vector<AcRxClass*> classes;
    if (readClassTable(in, classes) != Acad::eOk) return in.filerStatus();
    // Format 1 files end their roots at the current layer, formats 2 and 3 at the current
    // line type: their drawings have no view table.
    constexpr int kRoots = 11;
    AcDbHandle roots[kRoots];
    const int rootCount = in.drawingFormatVersion() >= 4 ? kRoots : in.drawingFormatVersion() >= 2 ? 10 : 7;
    for (int i = 0; i < rootCount; ++i) in.readAcDbHandle(&roots[i]);

    // Each object's bytes are copied out of the file's when the object is read, into a
    // buffer dropped once it is: copied all ahead they took as much new memory again as the
    // file (a hundred megabytes for a drawing of many bodies), each page of it new.
    struct Pending {
        AcDbStub* stub;
        AcDbHandle owner;
        std::string_view body;
    };
    std::vector<Pending> objects;
    // Each object: its class, handle, owner, size and bytes.
    Adesk::Int32 objectCount = 0;
    acdbReadCount(&in, objectCount, 5 * kAcDbLeastValueBytes);
    for (Adesk::Int32 i = 0; i < objectCount && in.filerStatus() == Acad::eOk; ++i) {
        Adesk::Int32 index = -1;
        AcDbHandle handle, owner;
        Adesk::UInt64 size = 0;
        in.readInt32(&index);
        in.readAcDbHandle(&handle);
        in.readAcDbHandle(&owner);
        in.readUInt64(&size);
        if (acdbCheckedCount(&in, size, 1) != Acad::eOk) break;
        if (index < 0 || static_cast<std::size_t>(index) >= classes.size() || !isUsableHandle(impl, handle)) {
            in.setFilerStatus(Acad::eDwgObjectImproperlyRead);
            break;
        }
        std::string_view body;
        if (in.readBytesInPlace(&body, size) != Acad::eOk) break;
        AcRxObject* created = classes[static_cast<std::size_t>(index)]->create();
        AcDbObject* object = AcDbObject::cast(created);
        if (object == nullptr) {
            delete created;
            in.setFilerStatus(Acad::eWrongObjectType);
            break;
        }
        impl.enter(object, AcDbObjectId(), handle);
        objects.push_back(Pending{AcDbObjectAccess::stub(object), owner, body});
    }
    if (in.filerStatus() != Acad::eOk) return in.filerStatus();

    // The roots before any body, and tables before entities: an entity finds its
    // layer by name through the database's layer table.
    AcDbObjectId* rootIds[] = {&impl.blockTable, &impl.layerTable, &impl.viewportTable, &impl.namedObjects,
                               &impl.modelSpace, &impl.paperSpace, &impl.clayer,        &impl.linetypeTable,
                               &impl.ucsTable,   &impl.celtype,    &impl.viewTable};
    for (int i = 0; i < kRoots; ++i) *rootIds[i] = AcDbObjectId(impl.stubOf(roots[i]));
    if (!hasSoundFrame(impl)) {
        acutPrintf("\nThe drawing file lacks its tables or model space.\n");
        return Acad::eDwgObjectImproperlyRead;
    }

    const Adesk::UInt32 format = in.drawingFormatVersion();
    // Checks that cost less for many objects side by side than for each alone (the sums of
    // bodies' bytes) wait for the end of the objects; a failure names the first object
    // that failed in reading order, as if each had been checked at once (a check gathered
    // earlier in the same object's read came before what failed at once).
    AcDbReadChecks checks;
    std::vector<const Pending*> readOrder;
    readOrder.reserve(objects.size());
    auto refuse = [&readOrder, &checks](std::size_t number, Acad::ErrorStatus es) {
        if (const std::optional<std::size_t> failed = checks.run(); failed && *failed <= number) {
            number = *failed;
            es = Acad::eDwgObjectImproperlyRead;
        }
        const AcDbStub& stub = *readOrder[number]->stub;
        acutPrintf("\nObject %s (%s) of the drawing file could not be read: %s.\n", stub.handle.asciiText().c_str(),
                   stub.object->isA()->name(), acadErrorStatusText(es));
        return es;
    };
    auto readBody = [db, &impl, format, &checks, &readOrder](Pending& p) {
        AcDbObject* object = p.stub->object.get();
        AcDbObjectAccess::setOwner(object, AcDbObjectId(impl.stubOf(p.owner)));
        // Bytes of the current format that read are bytes a save need not check again;
        // an older format's bytes differ from what the object files now anyway.
        const Adesk::UInt64 digest = format == kDrawingFileVersion ? recordDigest(p.body) : 0;
        AcDbMemoryFiler filer(AcDb::kFileFiler, db);
        filer.setDrawingFormatVersion(format);
        filer.setBuffer(std::string(p.body));
        checks.setReading(readOrder.size());
        readOrder.push_back(&p);
        filer.setReadChecks(&checks);
        AcDbObjectAccess::forceWriteOpen(object);
        const Acad::ErrorStatus es = object->dwgIn(&filer);
        AcDbObjectAccess::forceClose(object);
        if (es == Acad::eOk) p.stub->checkedRecord = digest;
        return es;
    };
    for (bool tables : {true, false}) {
        for (Pending& p : objects) {
            if (isTablePart(p.stub->object.get()) != tables) continue;
            const Acad::ErrorStatus es = readBody(p);
            if (es != Acad::eOk) return refuse(readOrder.size() - 1, es);
        }
    }
    if (const std::optional<std::size_t> failed = checks.run()) return refuse(*failed, Acad::eDwgObjectImproperlyRead);
    // An entity's bytes of the current format are what it files as it has just been
    // read: kept as a save keeps the records it wrote, so that the first save writes them
    // again for every entity unchanged since (filed_reuse.h) instead of filing all anew.
    // Tables, blocks and dictionaries are filed anew: their lists drop, as they are read,
    // the objects the file names but no longer holds.
    if (format == kDrawingFileVersion) {
        const Adesk::UInt64 readMark = acdbNextFiledChangeMark();
        for (const Pending& p : objects)
            if (p.stub->object->isKindOf(AcDbEntity::desc())) acdbKeepRecord(*p.stub, p.body, readMark);
    }
    impl.nextHandle = std::max(impl.nextHandle, nextHandle);
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const ACHAR*) {
    if (fileName == nullptr) return Acad::eInvalidInput;
    pv::win32::FileContents file = pv::win32::ReadWholeFile(fileName, kMaxDrawingFileBytes);
    if (file.error != 0) {  // there, but not readable
        acutPrintf("\nThe drawing file \"%s\" cannot be read: %s.\n", fileName, file.Problem().c_str());
        return Acad::eFileAccessErr;
    }
    if (!file.exists) return Acad::eFileNotFound;

    AcDbMemoryFiler in(AcDb::kFileFiler, this);
    in.setBuffer(std::move(file.bytes));
    ACHAR* magic = nullptr;
    Adesk::UInt32 version = 0;
    in.readString(&magic);
    in.readUInt32(&version);
    const bool ours = magic != nullptr && std::strcmp(magic, kDrawingFileMagic) == 0;
    acutDelString(magic);
    if (in.filerStatus() != Acad::eOk || !ours || version < kOldestDrawingFileVersion || version > kDrawingFileVersion)
        return Acad::eInvalidDwgVersion;
    in.setDrawingFormatVersion(version);

    // The file is read into a fresh object store, which replaces the drawing held
    // so far only when all of it reads; the database's reactors carry over.
    std::unique_ptr<Impl> previous = std::exchange(impl_, std::make_unique<Impl>(this));
    const Acad::ErrorStatus es = readDrawing(this, *impl_, in);
    if (es != Acad::eOk) {
        impl_ = std::move(previous);
        return es;
    }
    impl_->reactors = std::move(previous->reactors);
    impl_->fileName = fileName;
    // A file of the current format holds, record for record, what a save of the drawing
    // as read writes (each entity's record kept as read, the others' digests taken): a
    // save over it before anything changed finds that so and writes nothing.
    if (version == kDrawingFileVersion) impl_->lastFile = fileName;
    return Acad::eOk;
}
