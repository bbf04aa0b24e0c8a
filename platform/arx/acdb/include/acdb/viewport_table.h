/*
 * Keeps the tiles of the drawing window as named records, each pairing a view with the rectangle
 * it fills. Records sharing a name form one configuration, so the table lifts the usual rule of
 * unique names. Lookup and iteration come from the generic symbol table, narrowed here to this
 * record class.
 */
#pragma once
// The viewport table; "*Active" is the current view of model space.

#include "acdb/symbol_table.h"
#include "acge/point2d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

class AcDbViewportTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
    AcDbViewportTableRecord();

    double height() const;
    void setHeight(double height);
    double width() const;
    void setWidth(double width);
    AcGePoint2d centerPoint() const;
    void setCenterPoint(const AcGePoint2d& center);
    AcGePoint3d target() const;
    void setTarget(const AcGePoint3d& target);
    AcGeVector3d viewDirection() const;
    void setViewDirection(const AcGeVector3d& direction);
    double viewTwist() const;
    void setViewTwist(double angle);
    // The tile of the drawing window the record stands for, in window fractions (0 to 1).
    AcGePoint2d lowerLeftCorner() const;
    void setLowerLeftCorner(const AcGePoint2d& corner);
    AcGePoint2d upperRightCorner() const;
    void setUpperRightCorner(const AcGePoint2d& corner);

    // dwgInFields must read the values in the order and with the types written here;
    // AcDbMemoryFiler tags each value and sets eFilerError on a mismatch.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    double height_ = 1.0;
    double width_ = 1.0;
    AcGePoint2d center_;
    AcGePoint3d target_;
    AcGeVector3d viewDirection_{0.0, 0.0, 1.0};
    double viewTwist_ = 0.0;
    // The defaults cover the whole window; two tiles side by side would be (0, 0) to (0.5, 1) and
    // (0.5, 0) to (1, 1).
    AcGePoint2d lowerLeft_{0.0, 0.0};
    AcGePoint2d upperRight_{1.0, 1.0};
};

using AcDbViewportTableIterator = AcDbSymbolTableIteratorOf<AcDbViewportTableRecord>;

class AcDbViewportTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTable);
    AcDbViewportTable();

    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    // Gives one record even when several share the name; walk an iterator to reach every tile. On
    // failure record is null.
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbViewportTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const {
        return getTypedAt(name, record, mode, openErasedRec);
    }
    // The caller deletes the iterator, which walks a copy of the ids taken now, so records added
    // later are not visited.
    Acad::ErrorStatus newIterator(AcDbViewportTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        return makeIterator(iterator, atBeginning, skipDeleted);
    }

protected:
    // Must match the type getAt and the iterator cast to, since their static_cast checks nothing.
    AcRxClass* recordClass() const override { return AcDbViewportTableRecord::desc(); }
    // A configuration is the set of records of one name, one per tile.
    bool sharesNames() const override { return true; }
};
