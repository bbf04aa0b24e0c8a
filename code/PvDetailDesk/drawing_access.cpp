/*
 * Wraps the drawing database calls for the gallery: reading a file, comparing file names, finding
 * and copying blocks, adding entities. Failed status codes become null, empty or false results, so
 * callers test the result and can pass a text to Warn.
 */
#include "drawing_access.h"

#include <filesystem>
#include <system_error>

#include "PvToolbox/DbTools.h"
#include "acdb/entity.h"
#include "acdb/open_object.h"
#include "win32/message_box.h"
#include "win32/paths.h"
#include "win32/window.h"

namespace gallery::detail {

std::unique_ptr<AcDbDatabase> ReadDrawing(const CString& path) {
    // False leaves out the default drawing contents, as readDwgFile requires an empty database;
    // true keeps it apart from any open document.
    auto database = std::make_unique<AcDbDatabase>(false, true);
    if (path.IsEmpty() ||
        database->readDwgFile(pv::path::ToNative(path.view()).c_str(), _SH_DENYWR, false, nullptr) != Acad::eOk)
        return nullptr;
    return database;
}

CString FileOfDrawing(const AcDbDatabase& database) {
    const ACHAR* file = nullptr;
    if (database.getFilename(file) != Acad::eOk || file == nullptr) return CString();
    return file;
}

bool SameFile(const CString& one, const CString& other) {
    namespace fs = std::filesystem;
    // Two unnamed drawings do not count as the same file.
    if (one.IsEmpty() || other.IsEmpty()) return false;
    const fs::path a = pv::path::ToNative(one.view()), b = pv::path::ToNative(other.view());
    std::error_code error;
    // Gives false with an error when a file does not exist, which leads on to the comparison of
    // paths. There "C:\g\x\..\a.dwg" and "C:\g\a.dwg" both come out as the latter.
    if (fs::equivalent(a, b, error)) return true;
    // A file not written yet is named by its folder and its name.
    std::error_code errorA, errorB;
    const fs::path canonicalA = fs::weakly_canonical(a, errorA), canonicalB = fs::weakly_canonical(b, errorB);
    return !errorA && !errorB && canonicalA == canonicalB;
}

AcDbObjectId OpenBlockTable::BlockId(const CString& name) const {
    AcDbObjectId id;
    if (table_ == nullptr || table_->getAt(name, id) != Acad::eOk) return AcDbObjectId();
    return id;
}

bool CopyBlockAs(AcDbDatabase& source, AcDbObjectId block, AcDbDatabase& target, const CString& name) {
    AcDbDatabase* written = nullptr;
    if (source.wblock(written, block) != Acad::eOk) return false;
    // wblock hands over a new database that the caller must free; the pointer does so whether or
    // not the insert succeeds.
    const std::unique_ptr<AcDbDatabase> drawing(written);
    AcDbObjectId inserted;
    return target.insert(inserted, name, drawing.get(), true) == Acad::eOk;
}

// Takes over the entity: it is deleted when it cannot be added, so the caller must not use the
// pointer after a null id.
AcDbObjectId AddOnLayerZero(AcDbEntity* entity) {
    AcDbObjectId id;
    if (addToModelSpace(id, entity) != Acad::eOk) {
        delete entity;
        return AcDbObjectId();
    }
    AcDbEntity* added = nullptr;
    // If reopening fails, the entity stays in the drawing on the layer it had, and its id is still
    // returned.
    if (acdbOpenObject(added, id, AcDb::kForWrite) == Acad::eOk) {
        added->setLayer("0");
        added->close();
    }
    return id;
}

void Warn(const CString& text) {
    MessageBoxA(GetActiveWindow(), text + "!", "Parvexsoft",
                MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace gallery::detail
