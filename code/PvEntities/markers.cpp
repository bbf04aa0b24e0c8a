/*
 * Draws two helper entities: a marker showing the section axes of chosen bars, and a blue slab
 * showing a work plane across the view extents. The marker holds three outlines around the origin
 * and a list of bar ids. SetObjIDS fills the list, and worldDraw opens the bars afresh and draws
 * moved copies of the outlines at their placements, so no positions are stored that could go
 * stale. The plane entity keeps one plane, set through SetPlane or read from the drawing, and
 * builds its slab anew on each draw.
 */
#include "PvEntities/Markers.h"

#include <memory>
#include <optional>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "UsageTally/UsageTally.h"
#include "acdb/database.h"
#include "acdb/gi_world_draw.h"
#include "acdb/open_object.h"
#include "acdbgeom/polyline.h"
#include "acsolid/solid3d.h"
#include "filing.h"
#include "value_checks.h"

ACRX_DXF_DEFINE_MEMBERS(PvCoordinate, AcDbEntity, 25, 76, 0, PVCOORDINATE, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvTransparentPlane, PvSteelData, 25, 76, 0, PvTRANSPARENTPLANE, PvEntities)

namespace {
constexpr Adesk::UInt16 kMarkerVersion = 1;
}

// ---- PvCoordinate

namespace {
// The caller owns the new outline. Vertices are added in list order from index 0, so the list
// traces the shape.
AcDbPolyline* MarkerOutline(std::initializer_list<AcGePoint2d> points, bool closed) {
    auto* outline = new AcDbPolyline();
    unsigned index = 0;
    for (const AcGePoint2d& point : points) outline->addVertexAt(index++, point);
    outline->setClosed(closed);
    return outline;
}

// Only the clone is transformed. The outline itself stays around the origin, because the next
// bar's matrix has to start from there too. A failed clone draws nothing.
void DrawCopy(const AcDbPolyline* outline, const AcGeMatrix3d& matrix, int colour, AcGiWorldDraw* draw) {
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(outline->clone()));
    if (!copy) return;
    copy->transformBy(matrix);
    draw->subEntityTraits().setColor(colour);
    copy->worldDraw(draw);
}
}  // namespace

// The arrows are left open where they meet the square: the y arrow starts at (-15, 15), has its
// tip at (0, 80) and ends at (15, 15), which are the two ends of the square's upper edge.
PvCoordinate::PvCoordinate()
    : square_(MarkerOutline({{-15, -15}, {-15, 15}, {15, 15}, {15, -15}}, true)),
      yArrow_(MarkerOutline({{-15, 15}, {-15, 65}, {-30, 65}, {0, 80}, {30, 65}, {15, 65}, {15, 15}}, false)),
      xArrow_(MarkerOutline({{15, 15}, {65, 15}, {65, 30}, {80, 0}, {65, -30}, {65, -15}, {15, -15}}, false)) {}

PvCoordinate::~PvCoordinate() {
    delete square_;
    delete yArrow_;
    delete xArrow_;
}

// Ids that do not open as a PvProfiledBar are dropped. The walk runs backwards, so A, B, C is kept
// as C, B, A; worldDraw walks backwards as well and so draws A first again.
bool PvCoordinate::SetObjIDS(const AcDbObjectIdArray& ids) {
    AcDbObjectIdArray kept;
    for (int i = ids.length() - 1; i >= 0; --i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        bar->close();
        kept.append(ids[i]);
    }
    members_ = kept;
    return true;
}

bool PvCoordinate::Redraw() {
    assertWriteEnabled();
    return true;
}

Adesk::Boolean PvCoordinate::worldDraw(AcGiWorldDraw* draw) {
    if (draw == nullptr) return true;
    for (int i = members_.length() - 1; i >= 0; --i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, members_[i], AcDb::kForRead) != Acad::eOk) continue;
        // A bar with another type of placement gets no marker, but it must still reach the close
        // below.
        if (const auto* pos = dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos())) {
            AcGeMatrix3d frame, rotation, mirror;
            pos->GetMatrix(frame);
            pos->GetRotationMatrix(rotation);
            pos->GetSecMirrorMatrix(mirror);
            // The matrices act from right to left: mirror, then rotation, then frame. The square
            // leaves the mirror out, so a mirrored section shows in the arrows alone.
            DrawCopy(square_, frame * rotation, 6, draw);
            DrawCopy(yArrow_, frame * rotation * mirror, 3, draw);
            DrawCopy(xArrow_, frame * rotation * mirror, 1, draw);
        }
        bar->close();
    }
    return true;
}

// ---- PvCoordinate filing: its version alone; layer, colour and visibility travel with the
// host's per-object data.

Acad::ErrorStatus PvCoordinate::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kMarkerVersion);
    return filer->filerStatus();
}

// The bar ids are not filed, so reading leaves members_ as it was.
Acad::ErrorStatus PvCoordinate::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    return filer->filerStatus();
}

// ---- PvTransparentPlane

PvTransparentPlane::PvTransparentPlane() { SetBody(new PvNodeBody(this)); }

Adesk::Boolean PvTransparentPlane::worldDraw(AcGiWorldDraw* draw) {
    UsageTally scope("3.2\t显示实体\tPvTransparentPlane::worldDraw");
    if (draw == nullptr) return true;
    AcGePoint3d lowerLeft, upperRight;
    CZoomView::GetExtents(lowerLeft, upperRight);
    const std::optional<SolidFactory::Mode> mode = GetSolidMode();
    // Without a solid mode there is no slab, and only the base's drawing below takes place.
    std::unique_ptr<AcDb3dSolid> slab(mode ? SolidFactory::NewSolid(*mode) : nullptr);
    const double width = upperRight.x - lowerLeft.x, depth = upperRight.y - lowerLeft.y;
    if (slab && width > 0 && depth > 0 && slab->createBox(width, depth, 1.0) == Acad::eOk) {
        // createBox centres the box on the origin, hence the move: extents (0, 0) to (200, 100)
        // give a 200 by 100 box carried to (100, 50), one unit thick around the height of the
        // plane's point.
        const AcGePoint3d centre((lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2,
                                 fields_.plane.pointOnPlane().z);
        slab->transformBy(AcGeMatrix3d::translation(centre.asVector()));
        const AcCmEntityColor blue(0, 0, 255);
        draw->subEntityTraits().setTrueColor(blue);
        const AcDbObjectId material = PVToolKit::CreateMaterial("Mat00255", blue, 0.5);
        if (material.isValid()) draw->subEntityTraits().setMaterial(material);
        slab->worldDraw(draw);
    }
    return PvSteelData::worldDraw(draw);
}

// The check comes before anything is touched, so a refused plane leaves the former one in place.
Acad::ErrorStatus PvTransparentPlane::SetPlane(const AcGePlane& plane) {
    if (!pventities::IsSoundPlane(plane)) return Acad::eInvalidInput;
    assertWriteEnabled();
    fields_.plane = plane;
    return Acad::eOk;
}

void PvTransparentPlane::Fields::Write(AcDbDwgFiler* filer) const {
    filer->writePoint3d(plane.pointOnPlane());
    filer->writeVector3d(plane.normal());
}

Acad::ErrorStatus PvTransparentPlane::Fields::Read(AcDbDwgFiler* filer) {
    AcGePoint3d point;
    AcGeVector3d normal;
    filer->readPoint3d(&point);
    filer->readVector3d(&normal);
    // The values are tested while still in locals. A point that is not finite or a normal that is
    // not of unit length returns before the plane is assigned.
    if (acdbCheckedRead(filer, acdbIsFinite(point) && acdbIsUnitNormal(normal)) != Acad::eOk)
        return filer->filerStatus();
    plane = AcGePlane(point, normal);
    return Acad::eOk;
}

// The work plane's record has no owner pointer: its version, its plane, then the base.
Acad::ErrorStatus PvTransparentPlane::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kMarkerVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvTransparentPlane::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return pventities::ReadFieldsThenBase(filer, false, fields_, [this](AcDbDwgFiler* f) {
        // A body is made only when there is none, so reading into an entity that has one does not
        // replace it.
        if (GetBody() == nullptr) SetBody(new PvNodeBody(this));
        return PvSteelData::dwgInFields(f);
    });
}
