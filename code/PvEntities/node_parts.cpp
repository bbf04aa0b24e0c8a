#include "PvEntities/NodeParts.h"

#include "filing.h"

ACRX_DXF_DEFINE_MEMBERS(PvSteelPlate, PvSteelData, 25, 76, 0, PVSTEELPLATE, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvBoltGroup, PvSteelData, 25, 76, 0, PVBOLTGROUP, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvBolt, PvSteelData, 25, 76, 0, PvBOLT, PvEntities)

namespace {
constexpr Adesk::UInt16 kPartVersion = 1;
}

// ---- PvSteelPlate

void PvSteelPlate::SetSizes(double length, double width, double thickness) {
    assertWriteEnabled();
    length_ = length;
    width_ = width;
    thickness_ = thickness;
}

void PvSteelPlate::SetFrame(const AcGePoint3d& centre, const AcGeVector3d& lenVec, const AcGeVector3d& widthVec,
                            const AcGeVector3d& thickVec) {
    assertWriteEnabled();
    centre_ = centre;
    lenVec_ = lenVec;
    widthVec_ = widthVec;
    thickVec_ = thickVec;
}

void PvSteelPlate::SetMaterial(Adesk::Int32 material, const CString& name) {
    assertWriteEnabled();
    material_ = material;
    materialName_ = name;
}

Acad::ErrorStatus PvSteelPlate::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kPartVersion);
    filer->writeDouble(length_);
    filer->writeDouble(width_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(lenVec_);
    filer->writeVector3d(widthVec_);
    filer->writeVector3d(thickVec_);
    filer->writePoint3d(centre_);
    filer->writeAcDbHandle(nodeHandle_);
    filer->writeInt32(material_);
    filer->writeString(materialName_);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvSteelPlate::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    double length = 0, width = 0, thickness = 0;
    AcGeVector3d lenVec, widthVec, thickVec;
    AcGePoint3d centre;
    AcDbHandle node;
    Adesk::Int32 material = 1;
    CString materialName;
    filer->readDouble(&length);
    filer->readDouble(&width);
    filer->readDouble(&thickness);
    filer->readVector3d(&lenVec);
    filer->readVector3d(&widthVec);
    filer->readVector3d(&thickVec);
    filer->readPoint3d(&centre);
    filer->readAcDbHandle(&node);
    filer->readInt32(&material);
    pventities::ReadText(filer, materialName);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    length_ = length;
    width_ = width;
    thickness_ = thickness;
    lenVec_ = lenVec;
    widthVec_ = widthVec;
    thickVec_ = thickVec;
    centre_ = centre;
    nodeHandle_ = node;
    material_ = material;
    materialName_ = materialName;
    return Acad::eOk;
}

// ---- PvBolt

void PvBolt::SetSizes(double diameter, double length) {
    assertWriteEnabled();
    diameter_ = diameter;
    length_ = length;
}

void PvBolt::SetWasher(double length, double width, double thickness, double angle) {
    assertWriteEnabled();
    washerLength_ = length;
    washerWidth_ = width;
    washerThickness_ = thickness;
    washerAngle_ = angle;
}

void PvBolt::SetPlacement(const AcGePoint3d& point, const AcGePlane& plane) {
    assertWriteEnabled();
    point_ = point;
    plane_ = plane;
}

void PvBolt::SetMaterials(Adesk::Int32 material, Adesk::Int32 washerMaterial, Adesk::Int32 grade,
                          const CString& name) {
    assertWriteEnabled();
    material_ = material;
    washerMaterial_ = washerMaterial;
    grade_ = grade;
    materialName_ = name;
}

Acad::ErrorStatus PvBolt::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kPartVersion);
    filer->writeInt32(material_);
    filer->writeInt32(washerMaterial_);
    filer->writeInt32(grade_);
    for (double value : {diameter_, length_, washerLength_, washerWidth_, washerThickness_}) filer->writeDouble(value);
    filer->writeString(materialName_);
    filer->writePoint3d(point_);
    filer->writePoint3d(plane_.pointOnPlane());
    filer->writeVector3d(plane_.normal());
    filer->writeDouble(washerAngle_);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvBolt::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    Adesk::Int32 material = 1, washerMaterial = 1, grade = 0;
    double sizes[5] = {};
    CString materialName;
    AcGePoint3d point, planePoint;
    AcGeVector3d normal;
    double angle = 0;
    filer->readInt32(&material);
    filer->readInt32(&washerMaterial);
    filer->readInt32(&grade);
    for (double& value : sizes) filer->readDouble(&value);
    pventities::ReadText(filer, materialName);
    filer->readPoint3d(&point);
    filer->readPoint3d(&planePoint);
    filer->readVector3d(&normal);
    filer->readDouble(&angle);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (normal.isZeroLength()) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    material_ = material;
    washerMaterial_ = washerMaterial;
    grade_ = grade;
    diameter_ = sizes[0];
    length_ = sizes[1];
    washerLength_ = sizes[2];
    washerWidth_ = sizes[3];
    washerThickness_ = sizes[4];
    materialName_ = materialName;
    point_ = point;
    plane_ = AcGePlane(planePoint, normal);
    washerAngle_ = angle;
    return Acad::eOk;
}

// ---- PvBoltGroup

void PvBoltGroup::SetBolt(double diameter, Adesk::Int32 grade, Adesk::Int32 type, Adesk::Int32 material,
                          const CString& materialName, const CString& lengthText) {
    assertWriteEnabled();
    diameter_ = diameter;
    grade_ = grade;
    type_ = type;
    material_ = material;
    materialName_ = materialName;
    lengthText_ = lengthText;
}

void PvBoltGroup::AddBoltDef(const AcGePoint3d& start, const AcGePoint3d& end) {
    assertWriteEnabled();
    defs_.append(BoltDef{start, end});
}

Acad::ErrorStatus PvBoltGroup::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kPartVersion);
    filer->writeDouble(diameter_);
    filer->writeInt32(grade_);
    filer->writeInt32(type_);
    filer->writeInt32(material_);
    filer->writeString(materialName_);
    filer->writeString(lengthText_);
    filer->writeInt32(defs_.length());
    for (int i = 0; i < defs_.length(); ++i) {
        filer->writePoint3d(defs_[i].start);
        filer->writePoint3d(defs_[i].end);
    }
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvBoltGroup::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    if (pventities::ReadClassHeader(filer, version) != Acad::eOk) return filer->filerStatus();
    double diameter = 0;
    Adesk::Int32 grade = 0, type = 4, material = 1, count = 0;
    CString materialName, lengthText;
    filer->readDouble(&diameter);
    filer->readInt32(&grade);
    filer->readInt32(&type);
    filer->readInt32(&material);
    pventities::ReadText(filer, materialName);
    pventities::ReadText(filer, lengthText);
    if (filer->filerStatus() != Acad::eOk || pventities::ReadCount(filer, count) != Acad::eOk) {
        return filer->filerStatus();
    }
    AcArray<BoltDef> defs;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        BoltDef def;
        filer->readPoint3d(&def.start);
        filer->readPoint3d(&def.end);
        defs.append(def);
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const Acad::ErrorStatus es = PvSteelData::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    diameter_ = diameter;
    grade_ = grade;
    type_ = type;
    material_ = material;
    materialName_ = materialName;
    lengthText_ = lengthText;
    defs_ = defs;
    return Acad::eOk;
}
