#pragma once
// The UCS table: named user coordinate systems, each an origin and two axes in world
// coordinates, filed with the drawing. Which one is current is the editor's state
// (acedSetCurrentUCS, the UCS command).

#include "acdb/symbol_table.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

class AcGeMatrix3d;

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);
    AcDbUCSTableRecord();

    AcGePoint3d origin() const;
    void setOrigin(const AcGePoint3d& origin);
    AcGeVector3d xAxis() const;
    void setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const;
    void setYAxis(const AcGeVector3d& axis);
    // The UCS-to-world matrix of origin and axes (the axes made unit and square, z
    // their cross product); false when the axes are null or parallel.
    bool ucsToWorld(AcGeMatrix3d& matrix) const;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    AcGePoint3d origin_;
    AcGeVector3d xAxis_{1.0, 0.0, 0.0};
    AcGeVector3d yAxis_{0.0, 1.0, 0.0};
};

using AcDbUCSTableIterator = AcDbSymbolTableIteratorOf<AcDbUCSTableRecord>;

class AcDbUCSTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbUCSTable);
    AcDbUCSTable();

    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbUCSTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const {
        return getTypedAt(name, record, mode, openErasedRec);
    }
    Acad::ErrorStatus newIterator(AcDbUCSTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        return makeIterator(iterator, atBeginning, skipDeleted);
    }

protected:
    AcRxClass* recordClass() const override { return AcDbUCSTableRecord::desc(); }
};
