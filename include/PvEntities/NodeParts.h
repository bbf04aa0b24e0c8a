#pragma once
// The parts a connection node owns: plates, bolts and bolt groups. They are entities
// filed inside the node's records, not database objects.

#include "PvEntities/SteelData.h"

class AcDbRegion;
class CNodeLocalize;
class CPlateLocalize;

class PVENTITIES_EXPORT PvSteelPlate : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvSteelPlate);

    PvSteelPlate();

    // The length, width and thickness faces: the directions become their normals and
    // the centre their common point. False for other than three planes (nothing
    // changed) or planes that do not meet in a point.
    bool SetPlane(const AcArray<AcGePlane>& planes);
    AcGeVector3d GetLenVec() const { return fields_.lenVec; }
    AcGeVector3d GetWidthVec() const { return fields_.widthVec; }
    AcGeVector3d GetThickVec() const { return fields_.thickVec; }
    // The larger of the two face sections of the solid in the mode (the middle section
    // when neither face cuts it); a new region the caller deletes.
    bool GetPlateRegion(AcDbRegion*& region, int mode) const;
    bool GetPlateSolidArea(double& area, int mode) const;

    void SetSizes(double length, double width, double thickness);
    double GetLength() const { return fields_.length; }
    double GetWidth() const { return fields_.width; }
    double GetThickness() const { return fields_.thickness; }
    void SetFrame(const AcGePoint3d& centre, const AcGeVector3d& lenVec, const AcGeVector3d& widthVec,
                  const AcGeVector3d& thickVec);
    AcGePoint3d GetCentre() const { return fields_.centre; }
    void SetNodeHandle(const AcDbHandle& handle) { fields_.node = handle; }
    AcDbHandle GetNodeHandle() const { return fields_.node; }
    // The record of the node being built, used while that node cannot be opened; not owned.
    void SetTempNodeLocalize(CNodeLocalize* record) { tempNode_ = record; }
    CNodeLocalize* GetTempNodeLocalize() const { return tempNode_; }
    // The record of the plate's node (borrowed); null without a node.
    CNodeLocalize* GetNodeLocalize() const;
    // The plate's own record in it, or null.
    CPlateLocalize* GetPlateLocalize() const;
    void SetMaterial(Adesk::Int32 material, const CString& name);
    Adesk::Int32 GetMaterial() const { return fields_.material; }
    CString GetMaterialName() const { return fields_.materialName; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The plate's own filed fields.
    struct Fields {
        double length = 0, width = 0, thickness = 0;
        AcGeVector3d lenVec, widthVec, thickVec;
        AcGePoint3d centre;
        AcDbHandle node;
        Adesk::Int32 material = 1;
        CString materialName;
        void Write(AcDbDwgFiler* filer) const;
        Acad::ErrorStatus Read(AcDbDwgFiler* filer);
    };

protected:
    const char* BodyOwnerName() const override { return "PvSteelPlate"; }

private:
    Fields fields_;
    // The faces as last set; not filed.
    AcArray<AcGePlane> planes_;
    CNodeLocalize* tempNode_ = nullptr;
};

class PVENTITIES_EXPORT PvBolt : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvBolt);

    PvBolt();

    void SetSizes(double diameter, double length);
    double GetDiameter() const { return fields_.diameter; }
    double GetLength() const { return fields_.length; }
    void SetWasher(double length, double width, double thickness, double angle);
    void SetPlacement(const AcGePoint3d& point, const AcGePlane& plane);
    AcGePoint3d GetPoint() const { return fields_.point; }
    AcGePlane GetPlane() const { return fields_.plane; }
    // The washer plate alone (not turned), in the mode or the body's; null without body.
    AcDb3dSolid* GetDianBanSolid(const int* mode) const;
    void SetMaterials(Adesk::Int32 material, Adesk::Int32 washerMaterial, Adesk::Int32 grade, const CString& name);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The bolt's own filed fields.
    struct Fields {
        Adesk::Int32 material = 1, washerMaterial = 1, grade = 0;
        double diameter = 0, length = 0, washerLength = 0, washerWidth = 0, washerThickness = 0;
        CString materialName;
        AcGePoint3d point;
        AcGePlane plane;
        double washerAngle = 0;
        void Write(AcDbDwgFiler* filer) const;
        // A plane without a normal is refused.
        Acad::ErrorStatus Read(AcDbDwgFiler* filer);
    };
    const Fields& GetFields() const { return fields_; }

protected:
    const char* BodyOwnerName() const override { return "PvBolt"; }

private:
    Fields fields_;
};

class PVENTITIES_EXPORT PvBoltGroup : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvBoltGroup);

    // One bolt of the group: its axis from start to end.
    struct BoltDef {
        AcGePoint3d start;
        AcGePoint3d end;
    };

    PvBoltGroup();

    void SetBolt(double diameter, Adesk::Int32 grade, Adesk::Int32 type, Adesk::Int32 material,
                 const CString& materialName, const CString& lengthText);
    double GetDiameter() const { return fields_.diameter; }
    CString GetLengthText() const { return fields_.lengthText; }
    void AddBoltDef(const AcGePoint3d& start, const AcGePoint3d& end);
    int GetBoltNum() const { return fields_.defs.length(); }
    const BoltDef& GetBoltDef(int index) const { return fields_.defs[index]; }

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The group's own filed fields.
    struct Fields {
        double diameter = 0;
        Adesk::Int32 grade = 0, type = 4, material = 1;
        CString materialName;
        CString lengthText;
        AcArray<BoltDef> defs;
        void Write(AcDbDwgFiler* filer) const;
        // The definitions are read one by one: a count beyond the stream ends there.
        Acad::ErrorStatus Read(AcDbDwgFiler* filer);
    };

protected:
    const char* BodyOwnerName() const override { return "PvBoltGroup"; }

private:
    Fields fields_;
};
