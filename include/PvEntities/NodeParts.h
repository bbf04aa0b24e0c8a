#pragma once
// The parts a connection node owns: plates, bolts and bolt groups. They are entities
// filed inside the node's records, not database objects.

#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelData.h"
#include "SteelSystem.h"

class AcDbRegion;
class CNodeLocalize;
class CPlateLocalize;

class PVENTITIES_EXPORT PvSteelPlate : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvSteelPlate);

    PvSteelPlate();

    // The length, width and thickness faces: the directions become their normals and
    // the centre their common point. False, with nothing changed, for other than three
    // planes, a plane that is not finite, or planes that do not meet in a point a number
    // can hold.
    bool SetPlane(const AcArray<AcGePlane>& planes);
    AcGeVector3d GetLenVec() const { return fields_.lenVec; }
    AcGeVector3d GetWidthVec() const { return fields_.widthVec; }
    AcGeVector3d GetThickVec() const { return fields_.thickVec; }
    // The larger of the two face sections of the solid in the mode (the middle section
    // when neither face cuts it); a new region the caller deletes.
    bool GetPlateRegion(AcDbRegion*& region, SolidFactory::Mode mode) const;
    // The surface of the solid in the mode, measured once for each change.
    bool GetPlateSolidArea(double& area, SolidFactory::Mode mode) const;
    // The longer and the shorter side of a plate no cut reaches: the outer rectangle of
    // its face, from its sizes. False for a cut plate, whose face only its solid gives.
    bool UncutFaceSizes(double& length, double& width) const;

    // Sizes are finite and above zero; others are refused (eInvalidInput, nothing
    // changed), like the coordinates and directions of SetFrame that are not finite.
    Acad::ErrorStatus SetSizes(double length, double width, double thickness);
    double GetWidth() const { return fields_.width; }
    // One size at a time (the others keep theirs, 1 on a new plate); each marks the solid
    // for its next build.
    Acad::ErrorStatus SetLen(double length) { return SetOneSize(fields_.length, length); }
    Acad::ErrorStatus SetWidth(double width) { return SetOneSize(fields_.width, width); }
    Acad::ErrorStatus SetThick(double thickness) { return SetOneSize(fields_.thickness, thickness); }
    double GetLen() const { return fields_.length; }
    double GetThick() const { return fields_.thickness; }
    AcGePoint3d GetCenterPoint() const { return fields_.centre; }
    Acad::ErrorStatus SetFrame(const AcGePoint3d& centre, const AcGeVector3d& lenVec, const AcGeVector3d& widthVec,
                               const AcGeVector3d& thickVec);
    void SetNodeHandle(const AcDbHandle& handle) {
        MarkFiledChange();
        fields_.node = handle;
    }
    AcDbHandle GetNodeHandle() const { return fields_.node; }
    // Keeps the node's handle; an invalid id keeps the null handle and answers false.
    bool SetNodeId(const AcDbObjectId& nodeId);
    // The record of the node being built, used while that node cannot be opened; not owned.
    void SetTempNodeLocalize(CNodeLocalize* record) { tempNode_ = record; }
    CNodeLocalize* GetTempNodeLocalize() const { return tempNode_; }
    // The record of the plate's node (borrowed); null without a node.
    CNodeLocalize* GetNodeLocalize() const;
    // The plate's own record in it, or null.
    CPlateLocalize* GetPlateLocalize() const;
    void SetMaterial(Adesk::Int32 material, const CString& name);
    void SetMaterial(SteelSystem::Material material) { SetMaterial(material, fields_.materialName); }
    void SetMatName(const CString& name) { SetMaterial(fields_.material, name); }
    SteelSystem::Material GetMaterial() const { return static_cast<SteelSystem::Material>(fields_.material); }
    CString GetMatName() const { return fields_.materialName; }

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // The base listing, then the three sizes.
    void list() const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The plate's own filed fields. A new plate is a unit one (as a new bolt has a unit
    // diameter): sizes are above zero from the start, so a plate saved before its sizes
    // are given still reads back.
    struct Fields {
        double length = 1.0, width = 1.0, thickness = 1.0;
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
    Acad::ErrorStatus SetOneSize(double& size, double value);

    Fields fields_;
    // The faces as last set; not filed.
    AcArray<AcGePlane> planes_;
    CNodeLocalize* tempNode_ = nullptr;
};

class PVENTITIES_EXPORT PvBolt : public PvSteelData {
public:
    ACRX_DECLARE_MEMBERS(PvBolt);

    PvBolt();

    // The diameter is finite and above zero, every other value finite; others are
    // refused (eInvalidInput, nothing changed).
    Acad::ErrorStatus SetSizes(double diameter, double length);
    Acad::ErrorStatus SetWasher(double length, double width, double thickness, double angle);
    Acad::ErrorStatus SetPlacement(const AcGePoint3d& point, const AcGePlane& plane);
    AcGePoint3d GetPoint() const { return fields_.point; }
    AcGePlane GetPlane() const { return fields_.plane; }
    // The washer plate alone (not turned), in the mode or the body's; null without body.
    AcDb3dSolid* GetDianBanSolid(const SolidFactory::Mode* mode) const;
    // The same made where the job runs (a worker thread may run it); empty without body.
    PvSolidBody::BuildJob PrepareDianBanSolid(const SolidFactory::Mode* mode) const;
    void SetMaterials(Adesk::Int32 material, Adesk::Int32 washerMaterial, Adesk::Int32 grade, const CString& name);

    // One value at a time; those that shape the solid mark it for its next build.
    SteelSystem::Material GetMaterial() const { return static_cast<SteelSystem::Material>(fields_.material); }
    void SetMaterial(SteelSystem::Material material);
    SteelSystem::Material GetDMaterial() const { return static_cast<SteelSystem::Material>(fields_.washerMaterial); }
    void SetDMaterial(SteelSystem::Material material);
    SteelSystem::BoltGrade GetBoltGrade() const { return static_cast<SteelSystem::BoltGrade>(fields_.grade); }
    void SetBoltGrade(SteelSystem::BoltGrade grade);
    CString GetMatName() const { return fields_.materialName; }
    void SetMatName(const CString& name);
    double GetDiam() const { return fields_.diameter; }
    Acad::ErrorStatus SetDiam(double diameter) { return SetSizes(diameter, fields_.length); }
    double GetLen() const { return fields_.length; }
    Acad::ErrorStatus SetLen(double length) { return SetSizes(fields_.diameter, length); }
    double GetDLen() const { return fields_.washerLength; }
    Acad::ErrorStatus SetDLen(double length) {
        return SetWasher(length, fields_.washerWidth, fields_.washerThickness, fields_.washerAngle);
    }
    double GetDWidth() const { return fields_.washerWidth; }
    Acad::ErrorStatus SetDWidth(double width) {
        return SetWasher(fields_.washerLength, width, fields_.washerThickness, fields_.washerAngle);
    }
    double GetDThick() const { return fields_.washerThickness; }
    Acad::ErrorStatus SetDThick(double thick) {
        return SetWasher(fields_.washerLength, fields_.washerWidth, thick, fields_.washerAngle);
    }
    double GetAngle() const { return fields_.washerAngle; }
    Acad::ErrorStatus SetAngle(double angle) {
        return SetWasher(fields_.washerLength, fields_.washerWidth, fields_.washerThickness, angle);
    }
    Acad::ErrorStatus SetPoint(const AcGePoint3d& point) { return SetPlacement(point, fields_.plane); }
    Acad::ErrorStatus SetPlane(const AcGePlane& plane) { return SetPlacement(fields_.point, plane); }

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // The base listing, then the diameter and the length.
    void list() const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The bolt's own filed fields; a new bolt is an M1 of grade 10.9, 100 long, on a
    // 70 x 70 x 6 washer plate.
    struct Fields {
        Adesk::Int32 material = SteelSystem::Q235, washerMaterial = SteelSystem::Q235, grade = SteelSystem::Grade10_9;
        double diameter = 1.0, length = 100.0, washerLength = 70.0, washerWidth = 70.0, washerThickness = 6.0;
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

    // The diameter is finite and above zero, the axes' ends finite; others are refused
    // (eInvalidInput, nothing changed).
    Acad::ErrorStatus SetBolt(double diameter, Adesk::Int32 grade, Adesk::Int32 type, Adesk::Int32 material,
                              const CString& materialName, const CString& lengthText);
    Acad::ErrorStatus AddBoltDef(const AcGePoint3d& start, const AcGePoint3d& end);
    int GetBoltNum() const { return fields_.defs.length(); }
    // Definition index; callers keep index within 0 to GetBoltNum() - 1 (FindBoltDef
    // answers null outside).
    const BoltDef& GetBoltDef(int index) const { return fields_.defs[index]; }
    const BoltDef* FindBoltDef(int index) const;
    // The length text "自动计算" measures the first bolt (0 without bolts); any other
    // text gives the number it begins with (0 when none).
    double GetBoltLen() const;

    // One value at a time; the diameter marks the solid for its next build.
    double GetDiam() const { return fields_.diameter; }
    Acad::ErrorStatus SetDiam(double diameter);
    SteelSystem::Material GetMaterial() const { return static_cast<SteelSystem::Material>(fields_.material); }
    void SetMaterial(SteelSystem::Material material);
    SteelSystem::BoltGrade GetBoltGrade() const { return static_cast<SteelSystem::BoltGrade>(fields_.grade); }
    void SetBoltGrade(SteelSystem::BoltGrade grade);
    SteelSystem::BoltType GetBoltType() const { return static_cast<SteelSystem::BoltType>(fields_.type); }
    void SetBoltType(SteelSystem::BoltType type);
    CString GetStrLen() const { return fields_.lengthText; }
    void SetStrLen(const CString& lengthText);
    CString GetMatName() const { return fields_.materialName; }
    void SetMatName(const CString& name);

    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;
    // The base listing, then the number of bolts and the diameter.
    void list() const override;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    // Drawing exchange files carry no steel data.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler*) const override { return Acad::eOk; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler*) override { return Acad::eOk; }

    // The group's own filed fields; a new group holds no bolts, M1 torshear bolts of
    // grade 10.9.
    struct Fields {
        double diameter = 1.0;
        Adesk::Int32 grade = SteelSystem::Grade10_9, type = SteelSystem::TorshearHighStrength,
                     material = SteelSystem::Q235;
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
