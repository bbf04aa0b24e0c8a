/*
 * Files a list of owned ids as a 32-bit count followed by the ids, and reads it back in that
 * order. Reading fills a local vector, and the caller's list is replaced only after every check
 * has passed.
 */
#include "acdb/filed_list.h"

#include <algorithm>

#include "acdb/filed_checks.h"
#include "acrx/rx_class.h"
#include "database_impl.h"

void acdbWriteOwnedIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids) {
    filer->writeInt32(static_cast<Adesk::Int32>(ids.size()));
    for (const AcDbObjectId& id : ids) filer->writeHardOwnershipId(id);
}

Acad::ErrorStatus acdbReadOwnedIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids, const AcRxClass* ownedClass) {
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    std::vector<AcDbObjectId> read;
    const Acad::ErrorStatus es = acdbReadFiledList(filer, count, 1, read, [](AcDbDwgFiler* f, AcDbObjectId& id) {
        AcDbHardOwnershipId owned;
        f->readHardOwnershipId(&owned);
        id = owned;
    });
    if (es != Acad::eOk) return es;
    // Null ids go before the class check, which would reject the whole list for one of them: five
    // ids with two nulls give three.
    std::erase_if(read, [](const AcDbObjectId& id) { return id.isNull(); });
    const bool allOwnable = std::all_of(read.begin(), read.end(), [ownedClass](const AcDbObjectId& id) {
        return id.isValid() && id.stub()->object->isKindOf(ownedClass);
    });
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, allOwnable); status != Acad::eOk) return status;
    ids = std::move(read);
    return Acad::eOk;
}
