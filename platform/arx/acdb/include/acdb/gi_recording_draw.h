/*
 * Takes the place of a display: an entity's worldDraw asks it for geometry and traits, and what it
 * draws ends up as text in one list. A single object is the draw, the geometry and the traits, so
 * a drawing call can read the colour, layer and material from its own fields. Traits must
 * therefore be set before the primitive they apply to.
 */
#pragma once
// A world draw that records what an entity draws, one line of text per primitive
// with the traits in force, e.g. "polyline (0,0,0) (1,0,0) color=1". The host
// regenerates entities through it; tests compare the lines.

#include <string>
#include <vector>

#include "acdb/gi_world_draw.h"

// The geometry and traits bases are private, so outside code reaches those calls only through
// geometry() and subEntityTraits().
class AcGiRecordingWorldDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    explicit AcGiRecordingWorldDraw(AcGiRegenType regenType = kAcGiStandardDisplay);

    // A reference to the live list: it shows what is drawn later and must not outlive the
    // recorder.
    const std::vector<std::string>& primitives() const { return primitives_; }

    AcGiRegenType regenType() const override { return regenType_; }
    AcGiWorldGeometry& geometry() const override;
    AcGiSubEntityTraits& subEntityTraits() const override;

private:
    // Geometry.
    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const override;
    Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) const override;
    Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList, const AcGeVector3d* normal,
                            Adesk::IntPtr baseSubEntMarker) const override;
    Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* vertexList) const override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* message) const override;
    Adesk::Boolean shell(Adesk::UInt32 nbVertex, const AcGePoint3d* vertexList, Adesk::UInt32 faceListSize,
                         const Adesk::Int32* faceList) const override;
    Adesk::Boolean pushModelTransform(const AcGeMatrix3d& xform) override;
    Adesk::Boolean popModelTransform() override;

    // Traits.
    void setColor(Adesk::UInt16 colorIndex) override {
        // Both forms of the colour follow an index: after setColor(1), color() gives 1 and
        // trueColor_ holds index 1 too.
        color_ = colorIndex;
        trueColor_.setColorIndex(colorIndex);
    }
    // color_ keeps the last index given to setColor, so color() does not follow this call.
    void setTrueColor(const AcCmEntityColor& color) override { trueColor_ = color; }
    void setLayer(AcDbObjectId layerId) override { layer_ = layerId; }
    void setMaterial(AcDbObjectId materialId) override { material_ = materialId; }
    void setSelectionMarker(Adesk::IntPtr) override {}
    Adesk::UInt16 color() const override { return color_; }
    AcCmEntityColor trueColor() const override { return trueColor_; }
    AcDbObjectId layerId() const override { return layer_; }
    AcDbObjectId materialId() const override { return material_; }

    void record(std::string primitive) const;
    AcGePoint3d toWorld(const AcGePoint3d& p) const;

    AcGiRegenType regenType_;
    // Mutable because the interface makes the drawing calls const, yet each line recorded has to
    // be added here.
    mutable std::vector<std::string> primitives_;
    std::vector<AcGeMatrix3d> transforms_;
    Adesk::UInt16 color_ = 256;
    AcCmEntityColor trueColor_;
    AcDbObjectId layer_;
    AcDbObjectId material_;
};
