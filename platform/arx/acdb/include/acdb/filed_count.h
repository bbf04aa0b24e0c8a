#pragma once
// Counts read from a stream ahead of what they count. A stream can come from a damaged
// or hostile file, and a count decides memory before its items are there (a buffer sized,
// a list made, items read one by one until it is met). Every count of a drawing is
// therefore held first to what the rest of the stream can still hold, and one that states
// more fails the filer with eDwgObjectImproperlyRead, as a value out of range does
// (filed_checks.h): the drawing is refused by name before anything is allocated for it.

#include <type_traits>

#include "acdb/dwg_filer.h"

// The least a filed value takes of a stream: its type and one byte.
constexpr Adesk::UInt64 kAcDbLeastValueBytes = 2;

// The status of a read of count items, each taking at least leastBytesEach of the stream
// (one for raw bytes, kAcDbLeastValueBytes for each value of an item): the filer's own
// failure first, then eDwgObjectImproperlyRead (set on the filer too) for a count below
// zero or beyond what the rest of the stream can hold.
template <typename Count>
Acad::ErrorStatus acdbCheckedCount(AcDbDwgFiler* filer, Count count, Adesk::UInt64 leastBytesEach) {
    static_assert(std::is_integral_v<Count>);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    bool sound = true;
    if constexpr (std::is_signed_v<Count>) sound = count >= 0;
    if (sound && leastBytesEach != 0) sound = static_cast<Adesk::UInt64>(count) <= filer->bytesLeft() / leastBytesEach;
    if (!sound) filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return filer->filerStatus();
}

// Reads a count of items ahead of them and holds it to the stream (acdbCheckedCount);
// count is 0 unless the read is eOk.
inline Acad::ErrorStatus acdbReadCount(AcDbDwgFiler* filer, Adesk::Int32& count, Adesk::UInt64 leastBytesEach) {
    Adesk::Int32 read = 0;
    filer->readInt32(&read);
    const Acad::ErrorStatus es = acdbCheckedCount(filer, read, leastBytesEach);
    count = es == Acad::eOk ? read : 0;
    return es;
}
