#pragma once
// Attributes: a tagged text that a block reference carries (AcDbAttribute), and the
// template of one inside a block (AcDbAttributeDefinition).
//
// A reference holds its attributes as part of itself: they are filed, copied and
// transformed with it, and are not objects of the drawing of their own. A definition
// is an entity of its block; it draws nothing (its text shows through the references'
// attributes).

#include <string>

#include "acdbgeom/text.h"

class AcDbAttribute : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttribute);

    AcDbAttribute();
    AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                  AcDbObjectId style = AcDbObjectId::kNull, double height = 0.0);

    const ACHAR* tagConst() const { return tag_.c_str(); }
    Acad::ErrorStatus setTag(const ACHAR* tag);
    bool isInvisible() const { return invisible_; }
    Acad::ErrorStatus setInvisible(bool invisible);

private:
    std::string tag_;
    bool invisible_ = false;
};

class AcDbAttributeDefinition : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);

    AcDbAttributeDefinition();
    AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, const ACHAR* prompt,
                            AcDbObjectId style = AcDbObjectId::kNull);

    const ACHAR* tagConst() const { return tag_.c_str(); }
    Acad::ErrorStatus setTag(const ACHAR* tag);
    const ACHAR* promptConst() const { return prompt_.c_str(); }
    bool isInvisible() const { return invisible_; }
    Acad::ErrorStatus setInvisible(bool invisible);

    Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    std::string tag_;
    std::string prompt_;
    bool invisible_ = false;
};
