#pragma once
// Placements: where a steel entity lies and how its section sits on its path. A
// placement is not a database object; its entity owns and files it.

#include <vector>

#include "PvEntities/SteelData.h"
#include "acge/matrix3d.h"
#include "acge/point2d.h"

class AcDbCurve;
class AcDbLine;
class AcGiWorldDraw;
class ObjProfilePos;

class PVENTITIES_EXPORT ObjectPos {
public:
    virtual ~ObjectPos() = default;
    ObjectPos(const ObjectPos&) = delete;
    ObjectPos& operator=(const ObjectPos&) = delete;

    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Adesk::Boolean worldDraw(AcGiWorldDraw* draw) const = 0;
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) = 0;
    virtual bool GetMatrix(AcGeMatrix3d& matrix) const = 0;
    virtual int GetObjPosKind() const = 0;
    virtual bool Update() = 0;
    // The placement as a profile placement, null when it is none: a bar's centre line is
    // read through it for every bar of a calculation, where a dynamic_cast cost more than
    // the read.
    virtual const ObjProfilePos* AsProfilePos() const { return nullptr; }

    // Moves the base point to point and puts the move into matrix's translation;
    // false (nothing changed) for a move within 1e-7.
    bool GetTranslateMatrix(const AcGePoint3d& point, AcGeMatrix3d& matrix);
    void SetSteelData(PvSteelData* entity) { entity_ = entity; }
    PvSteelData* GetSteelData() const { return entity_; }
    AcGePoint3d GetBasePoint() const { return basePoint_; }

protected:
    ObjectPos() = default;

private:
    PvSteelData* entity_ = nullptr;
    AcGePoint3d basePoint_;
};

// State bits of a profile placement.
enum ProfilePosState : Adesk::UInt16 {
    kYMirror = 2,
    kXMirror = 4,
    kReversed = 8,
    kAngleEdited = 16,
    kInsPtEdited = 32,
    kXOffsetEdited = 64,
    kYOffsetEdited = 128,
};

class PVENTITIES_EXPORT ObjProfilePos : public ObjectPos {
public:
    ~ObjProfilePos() override;

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    bool GetMatrix(AcGeMatrix3d& matrix) const override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    const ObjProfilePos* AsProfilePos() const override { return this; }

    virtual bool SetInsPtInfo(short index, double x, double y, double angle);
    virtual bool GetInsPtInfo(short& index, double& x, double& y, double& angle) const;
    virtual bool GetProfileMatrix(AcGeMatrix3d& matrix) const;
    // The catalogue's insertion point of the bar's section at the placement's index (zero
    // when the section or index has none): what the profile matrix takes from the catalogue.
    AcGeVector3d CatalogueInsertVector() const;

    const AcDbCurve* GetCurve() const { return path_; }
    // The setters refuse a number not finite, an offset beyond the bound (ModelBound.h).
    bool SetAngle(double angle);
    double GetAngle() const { return angle_; }
    double GetPreviousAngle() const { return previousAngle_; }
    bool SetXOffset(double x);
    double GetXOffset() const { return xOffset_; }
    bool SetYOffset(double y);
    double GetYOffset() const { return yOffset_; }
    void SetInsPtIndex(short index) { insIndex_ = index; }
    short GetInsPtIndex() const { return insIndex_; }
    Adesk::UInt16 GetPosState() const { return state_; }
    bool IsXMirror() const { return (state_ & kXMirror) != 0; }
    bool IsYMirror() const { return (state_ & kYMirror) != 0; }
    void GetOutMatrix(AcGeMatrix3d& matrix) const { matrix = outMatrix_; }

    bool SetProfilePosStatus(Adesk::UInt16 state);
    bool GetRotationMatrix(AcGeMatrix3d& matrix) const;
    bool GetSecMirrorMatrix(AcGeMatrix3d& matrix) const;
    bool GetSecTranslateMatrix(AcGeMatrix3d& matrix) const;
    bool AdjustEntities(AcDbEntity* entity, int state) const;
    // The transforms AdjustEntities applies, in their order (mirror, rotation, section
    // move, placement), for entities placed later or elsewhere.
    void GetAdjustSteps(std::vector<AcGeMatrix3d>& steps) const;
    static bool GenMatrixFromPtVec(const AcGePoint3d& point, const AcGeVector3d& direction, AcGeMatrix3d& matrix);
    // A new line: the path in world coordinates; null unless the path is a line.
    AcDbLine* GetCurveClone() const;
    // A new curve: the path in world coordinates, whatever its kind; null without a path
    // or when the placement cannot carry it.
    AcDbCurve* GetWorldCurveClone() const;
    static bool SwapEnds(AcDbCurve* curve);
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);

protected:
    ObjProfilePos() = default;
    // The path from now on (owned; the previous one is deleted).
    void ReplacePath(AcDbCurve* path);
    AcGeMatrix3d InverseOut() const;
    // Reads the profile stream into a path of the class the caller made (null: no
    // path data in the stream). The placement changes only when everything reads.
    Acad::ErrorStatus ReadProfileFields(AcDbDwgFiler* filer, AcDbCurve* path);
    // Writes the profile stream with the given path (may be another than the stored one).
    Acad::ErrorStatus WriteProfileFields(AcDbDwgFiler* filer, const AcDbCurve* path) const;

private:
    // The section's move (insertion point and offsets, mirrored, turned by the rotation
    // when one is given) as a matrix; false when it does not move.
    bool SecTranslation(const AcGeMatrix3d* rotation, AcGeMatrix3d& matrix) const;

    AcDbCurve* path_ = nullptr;
    short insIndex_ = -1;
    double xOffset_ = 0.0;
    double yOffset_ = 0.0;
    double previousAngle_ = 0.0;
    double angle_ = 0.0;
    Adesk::UInt16 state_ = 0;
    AcGeMatrix3d outMatrix_;
};

// Kind 1: a column on a plan point between a bottom and a top height.
class PVENTITIES_EXPORT ObjDJBZPos : public ObjProfilePos {
public:
    ObjDJBZPos() = default;

    int GetObjPosKind() const override { return kDJBZPos; }
    bool Update() override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // The setters refuse a value that is not finite, and a height whose distance from
    // the other overflows (false, nothing changed).
    bool SetPoint(const AcGePoint2d& point);
    AcGePoint2d Get2dPoint() const { return point_; }
    bool SetBottom(double z);
    bool SetTop(double z);
    void GetBottom(double& z);
    void GetTop(double& z);
    void RefreshHeight();

private:
    // The vertical path line (placement coordinates) between the heights, ends swapped
    // when reversed.
    AcDbLine* BuildPath(double bottomWorld, double topWorld) const;
    double WorldZ(double placementZ) const;
    double PlacementZ(double worldZ) const;
    // Takes the placement heights when the path between them files (false, nothing
    // changed, otherwise).
    bool TakeHeights(double bottom, double top);

    AcGePoint2d point_;
    double bottom_ = 0.0;
    double top_ = 0.0;
};

// Kind 2: a section running along a line, arc or lightweight polyline.
class PVENTITIES_EXPORT ObjXBLIPos : public ObjProfilePos {
public:
    ObjXBLIPos() = default;

    int GetObjPosKind() const override { return kXBLIPos; }
    bool Update() override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // Stores a copy of the curve in placement coordinates. Only lines, arcs and
    // lightweight polylines are taken (the only paths a drawing can hold), and only
    // those whose record reads back (finite points).
    bool SetCurve(const AcDbCurve* curve);

protected:
    bool IsParallelTo(const AcGePlane& plane) const;
};

// Kind 3: as kind 2.
class PVENTITIES_EXPORT ObjXBGJPos : public ObjXBLIPos {
public:
    ObjXBGJPos() = default;
    int GetObjPosKind() const override { return kXBGJPos; }
};

// Kind 4: a bare curve.
class PVENTITIES_EXPORT ObjZDZCPos : public ObjectPos {
public:
    ObjZDZCPos() = default;
    ~ObjZDZCPos() override;

    int GetObjPosKind() const override { return kZDZCPos; }
    bool Update() override { return true; }
    bool GetMatrix(AcGeMatrix3d&) const override { return true; }
    Adesk::Boolean worldDraw(AcGiWorldDraw*) const override { return true; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // Takes a copy of a line whose record reads back; false otherwise.
    bool SetCurve(const AcDbCurve* curve);
    const AcDbCurve* GetCurve() const { return curve_; }

private:
    AcDbCurve* curve_ = nullptr;
};
