#pragma once
// The records a save keeps of objects, and writes again at a later save while nothing
// the object files may have changed: the object's own write opens drop its record,
// a write open of a symbol table or its record holds back every record kept before
// it (entities file their layer's name), and the object's class marks every other
// change (AcDbObject::filedStateChange). With PV_SAVE_REUSE_CHECK set, as the test
// suite sets it, every record written again is held to what the object files now.

#include <string>
#include <string_view>

#include "database_impl.h"

class AcDbMemoryFiler;

// Whether the record kept of the stub's object may be written for it now.
bool acdbReusesRecord(const AcDbStub& stub);
// Asks the processor ahead for what acdbReusesRecord and the copy read of the stub's
// object: the object's first cache lines (its class, open state and marks) and its kept
// record. A save walks objects that lie apart in memory, each a miss; asked a few
// objects ahead, the misses overlap (a later save of 12 000 objects: about a fifth less).
inline void acdbPrefetchReuse(const AcDbStub& stub) {
    const char* object = reinterpret_cast<const char*>(stub.object.get());
    for (int line = 0; line < 4; ++line) __builtin_prefetch(object + 64 * line);
    __builtin_prefetch(stub.keptRecord.data());
}
// Keeps bytes the object has just filed, and read back, for later saves, when its
// class follows its changes and they are few (a body's B-rep bytes are kept by its
// solid already); drops what was kept otherwise. saveMark: the mark the save took as
// it began (or the open took once every object was read from these bytes).
void acdbKeepRecord(AcDbStub& stub, std::string_view bytes, Adesk::UInt64 saveMark);
// Whether PV_SAVE_REUSE_CHECK is set (to anything but "" or "0"); read at each save.
bool acdbChecksReusedRecords();
// Files the object anyway into scratch and ends the program, naming the object, when
// it files other bytes than the kept record (the check PV_SAVE_REUSE_CHECK asks for).
void acdbCheckReusedRecord(const AcDbStub& stub, AcDbMemoryFiler& scratch);
