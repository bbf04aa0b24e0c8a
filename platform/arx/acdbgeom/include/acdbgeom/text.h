#pragma once
// A single line of text. It is drawn from position(), the left end of its baseline,
// turned by the rotation about the normal; adjustAlignment() moves the position so that
// the alignment point sits where the justification modes put it.
//
// Widths follow a fixed metric so that layouts are exact: every byte of the text in
// code page 936 is kCharWidthFactor times the height wide, times the width factor.

#include <string>

#include "acdb/entity.h"

class AcDbText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbText);

    static constexpr double kCharWidthFactor = 0.7;

    AcDbText();
    // The drawing has one text style: the style argument is accepted and not kept.
    AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    // A copy the caller frees with acutDelString.
    ACHAR* textString() const;
    const ACHAR* textStringConst() const;
    Acad::ErrorStatus setTextString(const ACHAR* text);
    double height() const;
    // eInvalidInput for a negative height.
    Acad::ErrorStatus setHeight(double height);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    double widthFactor() const;
    Acad::ErrorStatus setWidthFactor(double factor);
    double oblique() const;
    Acad::ErrorStatus setOblique(double angle);
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // The width of the text by the fixed metric.
    double textWidth() const;
    // Places the text by its alignment point and modes; left-baseline text keeps its position.
    Acad::ErrorStatus adjustAlignment(AcDbDatabase* database = nullptr);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // The box of the text's rectangle (baseline to cap height, position to width).
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    // The unit direction of the baseline in world coordinates.
    AcGeVector3d baselineDirection() const;

    AcGePoint3d position_;
    AcGePoint3d alignmentPoint_;
    std::string text_;
    double height_ = 0.0;
    double rotation_ = 0.0;
    double widthFactor_ = 1.0;
    double oblique_ = 0.0;
    AcDb::TextHorzMode horizontalMode_ = AcDb::kTextLeft;
    AcDb::TextVertMode verticalMode_ = AcDb::kTextBase;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
