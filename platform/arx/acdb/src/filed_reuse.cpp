// Records kept by a save for the next one (see filed_reuse.h).

#include "filed_reuse.h"

#include <cstdlib>

#include "acdb/block_table.h"
#include "acdb/memory_filer.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

namespace {

// Records above this size are filed anew: they hold B-rep bytes, which the solid keeps
// already (10 000 bars with bodies file about 105 MB), while a bar without a solid
// files a few hundred bytes.
constexpr std::size_t kMostKeptBytes = 4096;

// Whether a record of this size is kept. A block's record is its entities' handles
// (17 bytes an entity, 204 KB for model space of 12 000 members) that nothing else
// keeps: filing it anew costs more at every save than keeping it.
bool keepsRecordOfSize(const AcDbObject* object, std::size_t size) {
    return size <= kMostKeptBytes || object->isKindOf(AcDbBlockTableRecord::desc());
}

void drop(AcDbStub& stub) { std::string().swap(stub.keptRecord); }

}  // namespace

bool acdbChecksReusedRecords() {
    const char* value = std::getenv("PV_SAVE_REUSE_CHECK");
    return value != nullptr && *value != '\0' && *value != '0';
}

bool acdbReusesRecord(const AcDbStub& stub) {
    if (stub.keptRecord.empty()) return false;
    const AcDbObject* object = stub.object.get();
    if (AcDbObjectAccess::isWriteOpen(object)) return false;
    return stub.database->impl().namesChange < stub.keptAt && object->filedStateChange() < stub.keptAt;
}

void acdbKeepRecord(AcDbStub& stub, std::string_view bytes, Adesk::UInt64 saveMark) {
    const AcDbObject* object = stub.object.get();
    if (!keepsRecordOfSize(object, bytes.size()) || AcDbObjectAccess::isWriteOpen(object) ||
        object->filedStateChange() == kAcDbFiledStateUntracked) {
        if (!stub.keptRecord.empty()) drop(stub);
        return;
    }
    stub.keptRecord.assign(bytes);
    stub.keptAt = saveMark;
}

void acdbCheckReusedRecord(const AcDbStub& stub, AcDbMemoryFiler& scratch) {
    scratch.clear();
    const AcDbObject* object = stub.object.get();
    if (object->dwgOut(&scratch) == Acad::eOk && scratch.buffer() == stub.keptRecord) return;
    acrx_abort(
        "Object %s (%s) was to be saved with the record kept at an earlier save, but it files other "
        "bytes now: a change of what it files was not marked (PV_SAVE_REUSE_CHECK)",
        stub.handle.asciiText().c_str(), object->isA()->name());
}
