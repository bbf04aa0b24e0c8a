#pragma once
// A world draw that keeps what entities draw as strokes and texts in world
// coordinates, with their colours (by layer resolved): what pictures and preview
// views are made of.

#include <string>
#include <vector>

#include "acdb/gi_world_draw.h"

namespace acgs {

struct Stroke {
    std::vector<AcGePoint3d> points;
    bool closed = false;
    Adesk::UInt16 color = 7;
    // The line type's pattern in drawing units (positive drawn, negative blank, 0 a
    // dot); empty for a continuous line.
    std::vector<double> dashes;
};

struct Label {
    AcGePoint3d position;
    AcGeVector3d direction;
    double height = 1.0;
    std::string text;
    Adesk::UInt16 color = 7;
};

class StrokeCollector : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    const std::vector<Stroke>& strokes() const { return strokes_; }
    const std::vector<Label>& labels() const { return labels_; }

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    AcGiWorldGeometry& geometry() const override;
    AcGiSubEntityTraits& subEntityTraits() const override;

private:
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

    void setColor(Adesk::UInt16 colorIndex) override { color_ = colorIndex; }
    void setTrueColor(const AcCmEntityColor& color) override { color_ = color.colorIndex(); }
    // Colour 256 (by layer) takes the colour of the layer set last.
    void setLayer(AcDbObjectId layerId) override;
    void setMaterial(AcDbObjectId) override {}
    void setSelectionMarker(Adesk::IntPtr) override {}
    // "ByLayer" and "ByBlock" draw continuous: layers and blocks carry no line type here.
    void setLineType(AcDbObjectId linetypeId) override;
    Adesk::UInt16 color() const override { return color_; }
    AcCmEntityColor trueColor() const override;
    AcDbObjectId layerId() const override { return AcDbObjectId(); }
    AcDbObjectId materialId() const override { return AcDbObjectId(); }

    void addStroke(std::vector<AcGePoint3d> points, bool closed) const;
    Adesk::UInt16 effectiveColor() const;
    AcGePoint3d toWorld(const AcGePoint3d& p) const;

    mutable std::vector<Stroke> strokes_;
    mutable std::vector<Label> labels_;
    std::vector<AcGeMatrix3d> transforms_;
    Adesk::UInt16 color_ = 256;
    Adesk::UInt16 layerColor_ = 7;
    std::vector<double> dashes_;
};

}  // namespace acgs
