#pragma once
// The composite brace, the coordinate marker and the transparent work plane.

#include "PvEntities/SteelData.h"

struct SectInfoStruct;

class PVENTITIES_EXPORT PvCompositeBrace : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvCompositeBrace);

    PvCompositeBrace() = default;

    // Stores the name; the members made for the former name are erased, and the
    // item's section code "200" makes two crossing single braces in the model space.
    int SetAttName(const char* attName) override;

    void SetSubBraces(const AcArray<AcDbHandle>& handles);
    const AcArray<AcDbHandle>& GetSubBraces() const { return subBraces_; }

    // Draws the sub-braces, which are invisible on their own.
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // Erasing the brace erases its sub-braces.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // The brace lists nothing of its own.
    void list() const override {}

    // Files the sub-braces' handles; to the host's clone filers, their ids.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // A clone (COPY, WBLOCK) takes the clones of the sub-braces cloned with it and
    // copies of the others, in its own drawing; a plain copy keeps the handles.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

protected:
    // Makes the two crossing members between the item's heights "a1" and "a2" along
    // the placement's line, of the single brace named by "ChengGanSec".
    void DealType1(const SectInfoStruct& info);
    // Erases the sub-braces that are profiled bars and empties the list.
    bool RemoveSubBraces();

private:
    // The sub-braces as ids: the source's members while the brace is a clone not yet
    // translated, else those of the handles in the brace's drawing.
    AcDbObjectIdArray MemberIds() const;
    // Takes the translated members of a clone: the clones that came along, copies of
    // the others.
    void AdoptMembers(const AcDbObjectIdArray& translated);

    AcArray<AcDbHandle> subBraces_;
    // The source's sub-braces, from a clone's first read until the host translates them.
    AcDbObjectIdArray cloneSources_;
};

class AcDbPolyline;

// Shows the local axes of bars: a square at the section origin and arrows along the
// section's x and y, where each bar's path frame puts them. The bars are not filed.
class PVENTITIES_EXPORT PvCoordinate : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(PvCoordinate);

    PvCoordinate();
    ~PvCoordinate() override;
    PvCoordinate(const PvCoordinate&) = delete;
    PvCoordinate& operator=(const PvCoordinate&) = delete;

    // Keeps those of the ids that open as profiled bars, the last first.
    bool SetObjIDS(const AcDbObjectIdArray& ids);
    const AcDbObjectIdArray& GetObjIDS() const { return members_; }
    // Marks the marker modified, so that the host draws it again when it closes.
    bool Redraw();

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // No grips in either form: the marker is moved with its bars, never on its own.
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const override {
        return Acad::eOk;
    }
    Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) const override {
        return Acad::eOk;
    }
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) override { return Acad::eOk; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    AcDbObjectIdArray members_;
    // The origin square, the y arrow and the x arrow, in marker coordinates.
    AcDbPolyline* square_ = nullptr;
    AcDbPolyline* yArrow_ = nullptr;
    AcDbPolyline* xArrow_ = nullptr;
};

class PVENTITIES_EXPORT PvTransparentPlane : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvTransparentPlane);

    PvTransparentPlane();

    // A plane that is not finite is refused (eInvalidInput, nothing changed).
    Acad::ErrorStatus SetPlane(const AcGePlane& plane);
    AcGePlane GetPlane() const { return fields_.plane; }

    // A see-through blue slab over the current view at the plane point's elevation.
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // The plane has no extents of its own: a failure, never an unset box.
    Acad::ErrorStatus getGeomExtents(AcDbExtents&) const override { return Acad::eInvalidInput; }
    Acad::ErrorStatus subErase(Adesk::Boolean) override {
        assertWriteEnabled();
        return Acad::eOk;
    }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The work plane's own filed fields: a point of the plane and its normal.
    struct Fields {
        AcGePlane plane;
        void Write(AcDbDwgFiler* filer) const;
        // A plane without a normal is refused.
        Acad::ErrorStatus Read(AcDbDwgFiler* filer);
    };

protected:
    const char* BodyOwnerName() const override { return "PvTransparentPlane"; }

private:
    Fields fields_;
};
