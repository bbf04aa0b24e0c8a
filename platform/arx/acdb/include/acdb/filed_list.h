#pragma once
// Reading a counted list of items from a filer, shared by the classes that file one.

#include <vector>

#include "acdb/dwg_filer.h"
#include "acdb/filed_count.h"

// Reads count items of valuesEach filed values, each with readItem(filer, item). The
// list replaces items only when all of it reads cleanly, so a short or foreign stream
// leaves the object's list as it was. A negative count, or one of more items than the
// rest of the stream holds (a corrupt stream), fails the filer with
// eDwgObjectImproperlyRead before any item is read (filed_count.h).
template <typename Item, typename ReadItem>
Acad::ErrorStatus acdbReadFiledList(AcDbDwgFiler* filer, Adesk::Int32 count, int valuesEach, std::vector<Item>& items,
                                    ReadItem readItem) {
    if (acdbCheckedCount(filer, count, valuesEach * kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    std::vector<Item> read;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Item item{};
        readItem(filer, item);
        read.push_back(item);
    }
    if (filer->filerStatus() == Acad::eOk) items = std::move(read);
    return filer->filerStatus();
}

// An owner's list of hard-ownership ids, count first. Null ids (owned objects that
// were not saved) are dropped on reading; an id of an object that is not of
// ownedClass (a damaged file) fails the read with eDwgObjectImproperlyRead.
void acdbWriteOwnedIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids);
Acad::ErrorStatus acdbReadOwnedIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids, const AcRxClass* ownedClass);
