#pragma once
// The parts a connection node owns: plates, bolts and bolt groups. They are entities
// filed inside the node's records, not database objects.

#include "PvEntities/SteelData.h"

class PVENTITIES_EXPORT PvSteelPlate : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvSteelPlate);

    PvSteelPlate() = default;

    void SetSizes(double length, double width, double thickness);
    double GetLength() const { return length_; }
    double GetWidth() const { return width_; }
    double GetThickness() const { return thickness_; }
    void SetFrame(const AcGePoint3d& centre, const AcGeVector3d& lenVec, const AcGeVector3d& widthVec,
                  const AcGeVector3d& thickVec);
    AcGePoint3d GetCentre() const { return centre_; }
    void SetNodeHandle(const AcDbHandle& handle) { nodeHandle_ = handle; }
    AcDbHandle GetNodeHandle() const { return nodeHandle_; }
    void SetMaterial(Adesk::Int32 material, const CString& name);
    Adesk::Int32 GetMaterial() const { return material_; }
    CString GetMaterialName() const { return materialName_; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    const char* BodyOwnerName() const override { return "PvSteelPlate"; }

private:
    double length_ = 0, width_ = 0, thickness_ = 0;
    AcGeVector3d lenVec_, widthVec_, thickVec_;
    AcGePoint3d centre_;
    AcDbHandle nodeHandle_;
    Adesk::Int32 material_ = 1;
    CString materialName_;
};

class PVENTITIES_EXPORT PvBolt : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvBolt);

    PvBolt() = default;

    void SetSizes(double diameter, double length);
    double GetDiameter() const { return diameter_; }
    double GetLength() const { return length_; }
    void SetWasher(double length, double width, double thickness, double angle);
    void SetPlacement(const AcGePoint3d& point, const AcGePlane& plane);
    AcGePoint3d GetPoint() const { return point_; }
    AcGePlane GetPlane() const { return plane_; }
    void SetMaterials(Adesk::Int32 material, Adesk::Int32 washerMaterial, Adesk::Int32 grade, const CString& name);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    const char* BodyOwnerName() const override { return "PvBolt"; }

private:
    Adesk::Int32 material_ = 1, washerMaterial_ = 1, grade_ = 0;
    double diameter_ = 0, length_ = 0, washerLength_ = 0, washerWidth_ = 0, washerThickness_ = 0;
    CString materialName_;
    AcGePoint3d point_;
    AcGePlane plane_;
    double washerAngle_ = 0;
};

class PVENTITIES_EXPORT PvBoltGroup : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvBoltGroup);

    // One bolt of the group: its axis from start to end.
    struct BoltDef {
        AcGePoint3d start;
        AcGePoint3d end;
    };

    PvBoltGroup() = default;

    void SetBolt(double diameter, Adesk::Int32 grade, Adesk::Int32 type, Adesk::Int32 material,
                 const CString& materialName, const CString& lengthText);
    double GetDiameter() const { return diameter_; }
    CString GetLengthText() const { return lengthText_; }
    void AddBoltDef(const AcGePoint3d& start, const AcGePoint3d& end);
    int GetBoltNum() const { return defs_.length(); }
    const BoltDef& GetBoltDef(int index) const { return defs_[index]; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
    const char* BodyOwnerName() const override { return "PvBoltGroup"; }

private:
    double diameter_ = 0;
    Adesk::Int32 grade_ = 0, type_ = 4, material_ = 1;
    CString materialName_;
    CString lengthText_;
    AcArray<BoltDef> defs_;
};
