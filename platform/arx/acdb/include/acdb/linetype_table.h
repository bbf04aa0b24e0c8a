#pragma once
// The line-type table: named dash patterns that entities draw with. Every drawing
// holds "ByBlock", "ByLayer" and "Continuous"; other line types come from a line-type
// file (the host's LINETYPE command) or from a module.

#include <string>
#include <vector>

#include "acdb/symbol_table.h"

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
    AcDbLinetypeTableRecord();

    // The description shown beside the name ("Dashed __ __ __").
    Acad::ErrorStatus comments(const ACHAR*& text) const;
    Acad::ErrorStatus setComments(const ACHAR* text);
    // The pattern: dash lengths in drawing units, positive drawn, negative left
    // blank, zero a dot. No dashes is a continuous line.
    int numDashes() const;
    // eInvalidInput beyond kMaxDashes.
    Acad::ErrorStatus setNumDashes(int count);
    double dashLengthAt(int index) const;
    // eInvalidIndex outside the pattern, eInvalidInput for a value that is not finite.
    Acad::ErrorStatus setDashLengthAt(int index, double length);
    // The length of one repetition: the sum of the dashes' absolute lengths.
    double patternLength() const;

    static constexpr int kMaxDashes = 12;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    std::string comments_;
    std::vector<double> dashes_;
};

using AcDbLinetypeTableIterator = AcDbSymbolTableIteratorOf<AcDbLinetypeTableRecord>;

class AcDbLinetypeTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);
    AcDbLinetypeTable();

    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLinetypeTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const {
        return getTypedAt(name, record, mode, openErasedRec);
    }
    Acad::ErrorStatus newIterator(AcDbLinetypeTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        return makeIterator(iterator, atBeginning, skipDeleted);
    }

protected:
    AcRxClass* recordClass() const override { return AcDbLinetypeTableRecord::desc(); }
};

// The names every drawing's line-type table holds.
constexpr const char* kLinetypeByBlock = "ByBlock";
constexpr const char* kLinetypeByLayer = "ByLayer";
constexpr const char* kLinetypeContinuous = "Continuous";
