#pragma once
// Reading a counted list of items from a filer, shared by the classes that file one.

#include <vector>

#include "acdb/dwg_filer.h"

// Reads count items, each with readItem(filer, item). The list replaces items only
// when all of it reads cleanly, so a short or foreign stream leaves the object's list
// as it was. A negative count (a corrupt stream) fails the filer with
// eDwgObjectImproperlyRead.
template <typename Item, typename ReadItem>
Acad::ErrorStatus acdbReadFiledList(AcDbDwgFiler* filer, Adesk::Int32 count, std::vector<Item>& items,
                                    ReadItem readItem) {
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (count < 0) {
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        return filer->filerStatus();
    }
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
