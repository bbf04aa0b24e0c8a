#pragma once
// Views of the drawing: what the window looks at (target, direction, centre and size in
// display coordinates), its lens and its front and back clipping planes. A record made in
// memory sets the current view (acedSetCurrentView); the view table keeps named ones,
// filed with the drawing (the VIEW command saves, restores and deletes them).

#include "acdb/symbol_table.h"
#include "acge/point2d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

class AcDbViewTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
    AcDbViewTableRecord();

    // The setters refuse a number that is not finite, which no drawing file keeps: the
    // record keeps its value.
    AcGePoint2d centerPoint() const;
    void setCenterPoint(const AcGePoint2d& center);
    double height() const;
    void setHeight(double height);
    double width() const;
    void setWidth(double width);
    AcGePoint3d target() const;
    void setTarget(const AcGePoint3d& target);
    // From the target towards the viewer.
    AcGeVector3d viewDirection() const;
    void setViewDirection(const AcGeVector3d& direction);
    double lensLength() const;
    void setLensLength(double length);
    bool perspectiveEnabled() const;
    void setPerspectiveEnabled(bool on);

    // Distances from the target along the view direction, positive towards the viewer.
    bool frontClipEnabled() const;
    void setFrontClipEnabled(bool on);
    bool backClipEnabled() const;
    void setBackClipEnabled(bool on);
    // The front plane passes through the eye instead of lying at its distance.
    bool frontClipAtEye() const;
    void setFrontClipAtEye(bool atEye);
    double frontClipDistance() const;
    void setFrontClipDistance(double distance);
    double backClipDistance() const;
    void setBackClipDistance(double distance);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    AcGePoint2d center_;
    double height_ = 1.0;
    double width_ = 1.0;
    AcGePoint3d target_;
    AcGeVector3d direction_{0.0, 0.0, 1.0};
    double lensLength_ = 50.0;
    bool perspective_ = false;
    bool frontOn_ = false;
    bool backOn_ = false;
    bool frontAtEye_ = true;
    double front_ = 0.0;
    double back_ = 0.0;
};

using AcDbViewTableIterator = AcDbSymbolTableIteratorOf<AcDbViewTableRecord>;

class AcDbViewTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewTable);
    AcDbViewTable();

    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbViewTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRec = false) const {
        return getTypedAt(name, record, mode, openErasedRec);
    }
    Acad::ErrorStatus newIterator(AcDbViewTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        return makeIterator(iterator, atBeginning, skipDeleted);
    }

protected:
    AcRxClass* recordClass() const override { return AcDbViewTableRecord::desc(); }
};
