/*
 * Keeps the state of each layer in a record and gives callers a table whose lookups and iterators
 * are typed to that record. The typed calls only forward to templates of the symbol table base,
 * which learns the record class through recordClass().
 */
#pragma once
// The layer table and its records: name, colour, and the off, frozen and locked states.

#include "acdb/cm_color.h"
#include "acdb/symbol_table.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
    AcDbLayerTableRecord();

    AcCmColor color() const;
    void setColor(const AcCmColor& color);
    bool isOff() const;
    void setIsOff(bool off);
    bool isFrozen() const;
    void setIsFrozen(bool frozen);
    bool isLocked() const;
    void setIsLocked(bool locked);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    AcCmColor color_;
    // Three separate flags, so a layer can be off and locked at the same time.
    bool off_ = false;
    bool frozen_ = false;
    bool locked_ = false;
};

using AcDbLayerTableIterator = AcDbSymbolTableIteratorOf<AcDbLayerTableRecord>;

class AcDbLayerTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable);
    AcDbLayerTable();

    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    // Declaring getAt here would hide the base's overloads, hence the using lines above.
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const {
        return getTypedAt(name, record, mode, openErasedRec);
    }
    Acad::ErrorStatus newIterator(AcDbLayerTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        return makeIterator(iterator, atBeginning, skipDeleted);
    }

protected:
    // Must name the same record type that getAt and newIterator hand out.
    AcRxClass* recordClass() const override { return AcDbLayerTableRecord::desc(); }
};
