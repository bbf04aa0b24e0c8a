#pragma once
// A named material: a diffuse colour and its factor. Materials live in the
// named-object dictionary under "ACAD_MATERIAL".

#include <string>

#include "acdb/cm_color.h"
#include "acdb/db_object.h"

constexpr const ACHAR* ACDB_MATERIAL_DICTIONARY = "ACAD_MATERIAL";

class AcDbMaterial : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbMaterial);
    AcDbMaterial();

    const ACHAR* name() const { return name_.c_str(); }
    Acad::ErrorStatus setName(const ACHAR* name);
    AcCmEntityColor diffuseColor() const;
    double diffuseFactor() const;
    void setDiffuse(const AcCmEntityColor& color, double factor);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
    std::string name_;
    AcCmEntityColor color_;
    double factor_ = 1.0;
};

// The material of that name in the database, created with the colour and factor
// when there is none; a null id on failure.
AcDbObjectId acdbGetOrCreateMaterial(AcDbDatabase* database, const ACHAR* name, const AcCmEntityColor& color,
                                     double factor);
