#pragma once
// Entity classes of the editor test module.
//
// EdTestPost: a marker at a point with a tag. It counts its worldDraw calls (not
//   filed), explodes into two crossing lines, and, as a persistent reactor of
//   another post, prints what it is told on the command line.
//   Filed: UInt16 1, Point3d position, Int32 tag.

#include "acdb/entity.h"

class EdTestPost : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(EdTestPost);

    void set(const AcGePoint3d& position, Adesk::Int32 tag);
    void setTag(Adesk::Int32 tag);
    Adesk::Int32 tag() const { return tag_; }
    int drawCount() const { return drawCount_; }

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

    void copied(const AcDbObject* dbObj, const AcDbObject* newObj) override;
    void modifyUndone(const AcDbObject* dbObj) override;
    void erased(const AcDbObject* dbObj, Adesk::Boolean erasing) override;

private:
    AcGePoint3d position_;
    Adesk::Int32 tag_ = 0;
    int drawCount_ = 0;
};
