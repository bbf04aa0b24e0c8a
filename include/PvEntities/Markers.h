#pragma once
// The composite brace, the coordinate marker and the transparent work plane.

#include "PvEntities/SteelData.h"

class PVENTITIES_EXPORT PvCompositeBrace : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvCompositeBrace);

    PvCompositeBrace() = default;

    void SetSubBraces(const AcArray<AcDbHandle>& handles);
    const AcArray<AcDbHandle>& GetSubBraces() const { return subBraces_; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

private:
    AcArray<AcDbHandle> subBraces_;
};

class PVENTITIES_EXPORT PvCoordinate : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(PvCoordinate);

    PvCoordinate() = default;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

class PVENTITIES_EXPORT PvTransparentPlane : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvTransparentPlane);

    PvTransparentPlane() = default;

    void SetPlane(const AcGePlane& plane);
    AcGePlane GetPlane() const { return fields_.plane; }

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
