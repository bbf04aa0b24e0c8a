#pragma once
// What every gallery operation on holder drawings shares: reading a drawing into a
// database of its own, keeping a block table open only as long as its guard lives (so
// that every way out closes it before the databases go), the gallery's warning box,
// and the working database switched for one scope.

#include <memory>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "mfc/cstring.h"

namespace gallery::detail {

// The drawing at the path, or null when it cannot be read.
std::unique_ptr<AcDbDatabase> ReadDrawing(const CString& path);

// The file a database was read from or last saved to; empty when it has none yet.
CString FileOfDrawing(const AcDbDatabase& database);
// Whether two paths name one file (the same file reached through links or other
// spellings of its folder included); false when either is empty.
bool SameFile(const CString& one, const CString& other);

// A block table open while the guard lives.
class OpenBlockTable {
public:
    OpenBlockTable(AcDbDatabase& database, AcDb::OpenMode mode) {
        if (database.getBlockTable(table_, mode) != Acad::eOk) table_ = nullptr;
    }
    ~OpenBlockTable() {
        if (table_ != nullptr) table_->close();
    }
    OpenBlockTable(const OpenBlockTable&) = delete;
    OpenBlockTable& operator=(const OpenBlockTable&) = delete;

    explicit operator bool() const { return table_ != nullptr; }
    AcDbBlockTable* operator->() const { return table_; }
    // The id of the live block of that name; null when there is none.
    AcDbObjectId BlockId(const CString& name) const;
    // Closes the table before the guard ends.
    void Close() {
        if (table_ != nullptr) table_->close();
        table_ = nullptr;
    }

private:
    AcDbBlockTable* table_ = nullptr;
};

// The block written out as a drawing and inserted into the target under the new name;
// false when either step failed.
bool CopyBlockAs(AcDbDatabase& source, AcDbObjectId block, AcDbDatabase& target, const CString& name);

// Adds the entity (in no database) to the working database's model space on layer "0";
// its id, or null with the entity deleted when it could not be added.
AcDbObjectId AddOnLayerZero(AcDbEntity* entity);

// A warning of the gallery: the text and "!", caption "Parvexsoft".
void Warn(const CString& text);

}  // namespace gallery::detail
