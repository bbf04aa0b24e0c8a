#pragma once
// The drawing interface an entity's worldDraw writes to: view-independent geometry
// and the traits (colour, layer, material) of what follows.

#include "acdb/cm_color.h"
#include "acdb/object_id.h"
#include "acge/matrix3d.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"

enum AcGiRegenType {
    eAcGiRegenTypeInvalid = 0,
    kAcGiStandardDisplay = 2,
    kAcGiHideOrShadeCommand = 3,
    kAcGiShadedDisplay = 4,
    kAcGiForExplode = 5,
    kAcGiSaveWorldDrawForProxy = 6,
};

enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;
    virtual void setColor(Adesk::UInt16 colorIndex) = 0;
    virtual void setTrueColor(const AcCmEntityColor& color) = 0;
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual void setMaterial(AcDbObjectId materialId) = 0;
    virtual void setSelectionMarker(Adesk::IntPtr marker) = 0;
    // The line type strokes are drawn with; a null id draws them continuous. Only
    // pictures use it, so it has a default.
    virtual void setLineType(AcDbObjectId /*linetypeId*/) {}
    virtual Adesk::UInt16 color() const = 0;
    virtual AcCmEntityColor trueColor() const = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual AcDbObjectId materialId() const = 0;
};

class AcGiWorldGeometry {
public:
    virtual ~AcGiWorldGeometry() = default;
    virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const = 0;
    // An arc from startVector swept counter-clockwise about normal by sweepAngle.
    virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                       const AcGeVector3d& startVector, double sweepAngle,
                                       AcGiArcType arcType = kAcGiArcSimple) const = 0;
    virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList,
                                    const AcGeVector3d* normal = nullptr,
                                    Adesk::IntPtr baseSubEntMarker = -1) const = 0;
    virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const = 0;
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                                double height, double width, double oblique, const ACHAR* message) const = 0;
    // A triangle mesh: faceList holds, per face, its vertex count then its indices.
    virtual Adesk::Boolean shell(Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList, Adesk::UInt32 faceListSize,
                                 const Adesk::Int32* faceList) const = 0;
    virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d& xform) = 0;
    virtual Adesk::Boolean popModelTransform() = 0;
};

class AcGiWorldDraw {
public:
    virtual ~AcGiWorldDraw() = default;
    virtual AcGiRegenType regenType() const = 0;
    virtual AcGiWorldGeometry& geometry() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual Adesk::Boolean regenAbort() const { return false; }
    virtual Adesk::Boolean isDragging() const { return false; }
};

// Something a graphics-system view can hold and draw: a block of entities, for one.
class AcGiDrawable {
public:
    virtual ~AcGiDrawable() = default;
    virtual Adesk::Boolean worldDraw(AcGiWorldDraw* mode) = 0;
};
