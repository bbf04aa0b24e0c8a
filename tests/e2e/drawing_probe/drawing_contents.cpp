/*
 * Turns a database into a map from handle to text and compares two such maps. DrawingContents puts
 * an object's class, owner and filed data into one string, so ContentDifferences needs only string
 * equality to spot a changed object. An object that cannot be opened or filed keeps an entry
 * saying so instead of dropping out.
 */
#include "drawing_contents.h"

#include <algorithm>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acdb/symbol_table.h"
#include "acrx/rx_class.h"

namespace drawingprobe {
namespace {

bool IsContainer(const AcDbObject* object) {
    return object->isKindOf(AcDbSymbolTable::desc()) || object->isKindOf(AcDbBlockTableRecord::desc()) ||
           object->isKindOf(AcDbDictionary::desc());
}

}  // namespace

std::map<Adesk::UInt64, std::string> DrawingContents(AcDbDatabase& database) {
    std::map<Adesk::UInt64, std::string> contents;
    // The seed is the next handle to be given out, so the loop stops before it; 0 is the null
    // handle.
    const Adesk::UInt64 end = database.handseed().value();
    for (Adesk::UInt64 value = 1; value < end; ++value) {
        AcDbObjectId id;
        // False asks for existing ids only, so gaps in the run of handles are skipped and no ids
        // are made for them.
        if (database.getAcDbObjectId(id, false, AcDbHandle(value)) != Acad::eOk || id.isNull() || id.isErased())
            continue;
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
            contents[value] = "(cannot be opened)";
            continue;
        }
        std::string text = std::string(object->isA()->name()) + " of " + object->ownerId().handle().asciiText();
        if (!IsContainer(object)) {
            AcDbMemoryFiler filer(AcDb::kFileFiler, &database);
            const Acad::ErrorStatus es = object->dwgOut(&filer);
            text += es == Acad::eOk ? ": " + filer.buffer() : ": (cannot be filed)";
        }
        object->close();
        contents[value] = std::move(text);
    }
    return contents;
}

std::string ContentDifferences(const std::map<Adesk::UInt64, std::string>& inMemory,
                               const std::map<Adesk::UInt64, std::string>& inFile) {
    std::string differences;
    const auto note = [&differences](Adesk::UInt64 handle, const char* what) {
        differences += (differences.empty() ? "" : ", ") + AcDbHandle(handle).asciiText() + " " + what;
    };
    for (const auto& [handle, text] : inMemory) {
        const auto filed = inFile.find(handle);
        if (filed == inFile.end())
            note(handle, "not in the file");
        else if (filed->second != text)
            note(handle, "other");
    }
    // Handles found only in the file come last: 2F and 31 in memory against 30 and a changed 31 in
    // the file gives "2F not in the file, 31 other, 30 only in the file".
    for (const auto& [handle, text] : inFile)
        if (!inMemory.count(handle)) note(handle, "only in the file");
    return differences;
}

}  // namespace drawingprobe
