#pragma once
// The base of everything drawn: common properties (layer, colour, visibility,
// highlight) and the geometric protocol that entity classes override.

#include <string>

#include "acdb/db_object.h"
#include "acdb/extents.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

class AcGiWorldDraw;

// A path to a sub-entity; only the null path (the whole entity) is used.
struct AcDbFullSubentPath {
    static const AcDbFullSubentPath kNull;
};
#define kNullSubent (AcDbFullSubentPath::kNull)

// Grip data of the data-driven grip protocol; only its absence is used.
class AcDbGripData;
using AcDbGripDataPtrArray = AcArray<AcDbGripData*>;

class AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);

    ~AcDbEntity() override;

    AcDbObjectId blockId() const { return ownerId(); }

    // Colour index: 0 by block, 256 by layer (the default), 1..255.
    Adesk::UInt16 colorIndex() const;
    virtual Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents = true);
    // The layer's name as a new string the caller frees with acutDelString.
    ACHAR* layer() const;
    // The same name without a copy, for walks over many entities: it stays valid while
    // the entity and its layer are open and unchanged.
    const ACHAR* layerName() const;
    AcDbObjectId layerId() const;
    // By name, looked up in the entity's database (the working database for an
    // entity not yet appended); eKeyNotFound when there is no such layer.
    virtual Acad::ErrorStatus setLayer(const ACHAR* newLayer, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setLayer(AcDbObjectId newLayer, Adesk::Boolean doSubents = true);
    // The line type's name as a new string the caller frees with acutDelString
    // ("ByLayer" unless set).
    ACHAR* linetype() const;
    // The line type's record in the entity's database; null when the drawing lacks it
    // (an entity of a file whose line type is gone draws continuous).
    AcDbObjectId linetypeId() const;
    // By name, looked up in the entity's database (the working database for an entity
    // not yet appended); eKeyNotFound when the line-type table lacks it.
    virtual Acad::ErrorStatus setLinetype(const ACHAR* newVal, Adesk::Boolean doSubents = true);
    virtual Acad::ErrorStatus setLinetype(AcDbObjectId newVal, Adesk::Boolean doSubents = true);
    AcDb::Visibility visibility() const;
    virtual Acad::ErrorStatus setVisibility(AcDb::Visibility newVal, Adesk::Boolean doSubents = true);
    // Layer, colour, line type and visibility of another entity.
    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents = true);

    // Highlight is display state: not filed and not a modification.
    Acad::ErrorStatus highlight(const AcDbFullSubentPath& subId = kNullSubent,
                                Adesk::Boolean highlightAll = false) const;
    Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& subId = kNullSubent,
                                  Adesk::Boolean highlightAll = false) const;
    bool isHighlighted() const { return highlighted_; }

    // Geometry protocol. The defaults draw nothing and report eNotApplicable (or
    // eInvalidExtents for extents) so that callers can tell.
    virtual Adesk::Boolean worldDraw(AcGiWorldDraw* mode);
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
    // A transformed clone (not in any database).
    virtual Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const;
    // New entities (not in any database) whose sum is this one; the caller owns them.
    virtual Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const;
    virtual Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                            AcArray<AcGePoint3d>& points, Adesk::IntPtr thisGsMarker = 0,
                                            Adesk::IntPtr otherGsMarker = 0) const;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcArray<AcGePoint3d>& snapPoints,
                                             AcDbIntArray& geomIds) const;
    virtual Acad::ErrorStatus getGripPoints(AcArray<AcGePoint3d>& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const;
    // Data-driven grips; the default is eNotImplementedYet so callers fall back
    // to the point form.
    virtual Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                            const AcGeVector3d& curViewDir, int bitflags) const;
    virtual Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // Prints the common properties on the command line.
    virtual void list() const;

    // Marks the graphics for regeneration when the command ends.
    void recordGraphicsModified(Adesk::Boolean setModified = true);

protected:
    AcDbEntity();

    Acad::ErrorStatus dwgOutHostData(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInHostData(AcDbDwgFiler* filer) override;

private:
    friend class AcDbObjectAccess;

    AcDbObjectId layerId_;
    // A layer known only by name until the entity is appended (clones, entities
    // read for another database).
    std::string pendingLayer_;
    Adesk::UInt16 colorIndex_ = AcDb::kByLayer;
    std::string linetype_ = "ByLayer";
    AcDb::Visibility visibility_ = AcDb::kVisible;
    mutable bool highlighted_ = false;
};
