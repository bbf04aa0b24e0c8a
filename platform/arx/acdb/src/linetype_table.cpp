/*
 * Holds a linetype's comment text and dash lengths, and files them after the base record's fields.
 * The dash count is set first and the lengths then by index, since setDashLengthAt refuses an
 * index beyond the current count. Reading applies the setters' limits, at most kMaxDashes and
 * finite lengths, and works on locals, so a refused read leaves the comments and dashes as they
 * were.
 */
#include "acdb/linetype_table.h"

#include <cmath>

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "acdb/filed_count.h"
#include "acrx/acut.h"
#include "acrx/rx_class.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, "LTYPE")
ACRX_HOST_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, "LTYPE_TABLE")

AcDbLinetypeTable::AcDbLinetypeTable() = default;
AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;

// The text points into comments_, so it holds only until the comments change or the record is
// destroyed.
Acad::ErrorStatus AcDbLinetypeTableRecord::comments(const ACHAR*& text) const {
    assertReadEnabled();
    text = comments_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
    assertWriteEnabled();
    comments_ = text != nullptr ? text : "";
    return Acad::eOk;
}

int AcDbLinetypeTableRecord::numDashes() const {
    assertReadEnabled();
    return static_cast<int>(dashes_.size());
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setNumDashes(int count) {
    if (count < 0 || count > kMaxDashes) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Lengths already set stay and new ones are zero: 0.5, -0.25 grown to three becomes 0.5,
    // -0.25, 0. Shrinking drops them from the end.
    dashes_.resize(static_cast<std::size_t>(count), 0.0);
    return Acad::eOk;
}

// An index out of range gives 0.0, which a stored dash may also be; numDashes tells them apart.
double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
    assertReadEnabled();
    return index >= 0 && index < static_cast<int>(dashes_.size()) ? dashes_[static_cast<std::size_t>(index)] : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
    if (index < 0 || index >= static_cast<int>(dashes_.size())) return Acad::eInvalidIndex;
    if (!acdbIsFinite(length)) return Acad::eInvalidInput;
    assertWriteEnabled();
    dashes_[static_cast<std::size_t>(index)] = length;
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::patternLength() const {
    assertReadEnabled();
    double length = 0.0;
    // Lengths may be negative, and the sign must not shorten the pattern: 0.5, -0.25, 0 add up to
    // 0.75.
    for (double dash : dashes_) length += std::fabs(dash);
    return length;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeString(comments_.c_str());
    filer->writeInt32(static_cast<Adesk::Int32>(dashes_.size()));
    for (double dash : dashes_) filer->writeDouble(dash);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    ACHAR* text = nullptr;
    filer->readString(&text);
    Adesk::Int32 count = 0;
    // A count that fails here keeps the loop from running, so it never decides how much is read.
    const bool countSound = acdbReadCount(filer, count, kAcDbLeastValueBytes) == Acad::eOk && count <= kMaxDashes;
    std::vector<double> dashes;
    bool sound = countSound;
    for (Adesk::Int32 i = 0; countSound && i < count && filer->filerStatus() == Acad::eOk; ++i) {
        double dash = 0.0;
        filer->readDouble(&dash);
        // A non-finite length marks the read as unsound, but the loop goes on to take the
        // remaining values from the filer.
        sound = sound && acdbIsFinite(dash);
        dashes.push_back(dash);
    }
    const Acad::ErrorStatus es = acdbCheckedRead(filer, sound);
    if (es == Acad::eOk) {
        comments_ = text != nullptr ? text : "";
        dashes_ = std::move(dashes);
    }
    // comments_ took its own copy, so the text is released on success and failure alike.
    acutDelString(text);
    return es;
}
