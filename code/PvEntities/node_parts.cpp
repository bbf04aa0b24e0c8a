/*
 * Gives plates, bolts and bolt groups their checked setters and their filing, and answers
 * questions about a plate's planes, area and outline. Each constructor attaches a body, which
 * supplies the solids, while the entity keeps its filed values in fields_. Setters test their
 * input before they store it, and those whose values shape the solid also call MarkSolidChanged.
 * Filing writes a class header, then the fields, then the base class's data, and reading goes
 * through the same order with the same tests.
 */
#include "PvEntities/NodeParts.h"
#include "PvEntities/PartBodies.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "acge/linear_ent3d.h"
#include "acsolid/solid3d.h"
#include "filing.h"
#include "value_checks.h"

// The DXF names, with PvBOLT in its mixed case, identify these entities in filed drawings, so
// changing one would cut the class off from drawings that already hold it.
ACRX_DXF_DEFINE_MEMBERS(PvSteelPlate, PvSteelData, 25, 76, 0, PVSTEELPLATE, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvBoltGroup, PvSteelData, 25, 76, 0, PVBOLTGROUP, PvEntities)
ACRX_DXF_DEFINE_MEMBERS(PvBolt, PvSteelData, 25, 76, 0, PvBOLT, PvEntities)

namespace {
// Goes into the class header of all three parts; the layout it stands for is the one in the
// Fields::Write methods below.
constexpr Adesk::UInt16 kPartVersion = 1;
}

// ---- PvSteelPlate

PvSteelPlate::PvSteelPlate() { SetBody(new PvPlateBody(this)); }

using pventities::IsSize;

Acad::ErrorStatus PvSteelPlate::SetSizes(double length, double width, double thickness) {
    // All three sizes are tested before any is stored, so one bad value leaves the plate wholly as
    // it was.
    if (!IsSize(length) || !IsSize(width) || !IsSize(thickness)) return Acad::eInvalidInput;
    // Comes before the first assignment because it records the old state for undo, and after the
    // tests so that a refused call records nothing.
    assertWriteEnabled();
    fields_.length = length;
    fields_.width = width;
    fields_.thickness = thickness;
    MarkSolidChanged();
    return Acad::eOk;
}

// The caller chooses the size to change by passing a reference to it, so single-size setters share
// one test and one change mark.
Acad::ErrorStatus PvSteelPlate::SetOneSize(double& size, double value) {
    if (!IsSize(value)) return Acad::eInvalidInput;
    assertWriteEnabled();
    size = value;
    MarkSolidChanged();
    return Acad::eOk;
}

// The axes are stored as given. Only finiteness is tested, so unit length and right angles between
// them are up to the caller; GetPlateRegion normalises the thickness axis for itself.
Acad::ErrorStatus PvSteelPlate::SetFrame(const AcGePoint3d& centre, const AcGeVector3d& lenVec,
                                         const AcGeVector3d& widthVec, const AcGeVector3d& thickVec) {
    if (!acdbIsFinite(centre) || !acdbIsFinite(lenVec) || !acdbIsFinite(widthVec) || !acdbIsFinite(thickVec))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    fields_.centre = centre;
    MarkSolidChanged();
    fields_.lenVec = lenVec;
    fields_.widthVec = widthVec;
    fields_.thickVec = thickVec;
    return Acad::eOk;
}

// Material and name do not shape the solid, so it is not marked as changed.
void PvSteelPlate::SetMaterial(Adesk::Int32 material, const CString& name) {
    assertWriteEnabled();
    fields_.material = material;
    fields_.materialName = name;
}

// Read must take exactly this sequence. A value added here has to be added there at the same
// place, or everything after it is read wrongly.
void PvSteelPlate::Fields::Write(AcDbDwgFiler* filer) const {
    for (double value : {length, width, thickness}) filer->writeDouble(value);
    for (const AcGeVector3d& axis : {lenVec, widthVec, thickVec}) filer->writeVector3d(axis);
    filer->writePoint3d(centre);
    filer->writeAcDbHandle(node);
    filer->writeInt32(material);
    filer->writeString(materialName);
}

Acad::ErrorStatus PvSteelPlate::Fields::Read(AcDbDwgFiler* filer) {
    for (double* value : {&length, &width, &thickness}) filer->readDouble(value);
    for (AcGeVector3d* axis : {&lenVec, &widthVec, &thickVec}) filer->readVector3d(axis);
    filer->readPoint3d(&centre);
    filer->readAcDbHandle(&node);
    filer->readInt32(&material);
    pventities::ReadText(filer, materialName);
    // Values from a drawing must pass the same tests as values from SetSizes and SetFrame, so a
    // plate cannot get in by file that the setters would refuse.
    const bool sound = IsSize(length) && IsSize(width) && IsSize(thickness) && acdbIsFinite(lenVec) &&
                       acdbIsFinite(widthVec) && acdbIsFinite(thickVec) && acdbIsFinite(centre);
    return acdbCheckedRead(filer, sound);
}

Acad::ErrorStatus PvSteelPlate::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kPartVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvSteelPlate::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return pventities::ReadFieldsThenBase(filer, true, fields_, [this](AcDbDwgFiler* f) {
        // The body is made before the base class reads its data, so that the base read finds one
        // in place.
        if (GetBody() == nullptr) SetBody(new PvPlateBody(this));
        return PvSteelData::dwgInFields(f);
    });
}

// ---- PvBolt

PvBolt::PvBolt() { SetBody(new PvBoltBody(this)); }

AcDb3dSolid* PvBolt::GetDianBanSolid(const SolidFactory::Mode* mode) const {
    // The cast gives null both for a missing body and for a body of another kind; either way there
    // is no washer solid to return.
    const auto* body = dynamic_cast<const PvBoltBody*>(GetBody());
    return body != nullptr ? body->GetWasherSolid(mode) : nullptr;
}

PvSolidBody::BuildJob PvBolt::PrepareDianBanSolid(const SolidFactory::Mode* mode) const {
    const auto* body = dynamic_cast<const PvBoltBody*>(GetBody());
    // Without a bolt body the caller gets an empty job, the counterpart of the null solid above.
    return body != nullptr ? body->PrepareWasherSolid(mode) : PvSolidBody::BuildJob();
}

Acad::ErrorStatus PvBolt::SetSizes(double diameter, double length) {
    // The diameter must be a proper size, but the length only has to be finite, so a length of 0
    // is accepted.
    if (!IsSize(diameter) || !acdbIsFinite(length)) return Acad::eInvalidInput;
    MarkSolidChanged();
    assertWriteEnabled();
    fields_.diameter = diameter;
    fields_.length = length;
    return Acad::eOk;
}

Acad::ErrorStatus PvBolt::SetWasher(double length, double width, double thickness, double angle) {
    // Finite is enough here too: zero washer sizes are stored, and the angle is kept as given
    // without being brought into a range.
    if (!acdbIsFinite(length) || !acdbIsFinite(width) || !acdbIsFinite(thickness) || !acdbIsFinite(angle))
        return Acad::eInvalidInput;
    MarkSolidChanged();
    assertWriteEnabled();
    fields_.washerLength = length;
    fields_.washerWidth = width;
    fields_.washerThickness = thickness;
    fields_.washerAngle = angle;
    return Acad::eOk;
}

Acad::ErrorStatus PvBolt::SetPlacement(const AcGePoint3d& point, const AcGePlane& plane) {
    // The plane is tested before it is stored because it is filed as a point and a normal, and
    // Read accepts only a unit normal.
    if (!acdbIsFinite(point) || !pventities::IsSoundPlane(plane)) return Acad::eInvalidInput;
    MarkSolidChanged();
    assertWriteEnabled();
    fields_.point = point;
    fields_.plane = plane;
    return Acad::eOk;
}

// Replaces all four values together and leaves the solid unmarked; the single-value setters pass
// the other three back in unchanged.
void PvBolt::SetMaterials(Adesk::Int32 material, Adesk::Int32 washerMaterial, Adesk::Int32 grade, const CString& name) {
    assertWriteEnabled();
    fields_.material = material;
    fields_.washerMaterial = washerMaterial;
    fields_.grade = grade;
    fields_.materialName = name;
}

void PvBolt::Fields::Write(AcDbDwgFiler* filer) const {
    for (Adesk::Int32 value : {material, washerMaterial, grade}) filer->writeInt32(value);
    for (double value : {diameter, length, washerLength, washerWidth, washerThickness}) filer->writeDouble(value);
    filer->writeString(materialName);
    filer->writePoint3d(point);
    // Only a point and the normal are filed, not the directions within the plane. Code that
    // depends on the plane's own u and v axes may see others after a reload.
    filer->writePoint3d(plane.pointOnPlane());
    filer->writeVector3d(plane.normal());
    filer->writeDouble(washerAngle);
}

Acad::ErrorStatus PvBolt::Fields::Read(AcDbDwgFiler* filer) {
    for (Adesk::Int32* value : {&material, &washerMaterial, &grade}) filer->readInt32(value);
    for (double* value : {&diameter, &length, &washerLength, &washerWidth, &washerThickness}) filer->readDouble(value);
    pventities::ReadText(filer, materialName);
    AcGePoint3d planePoint;
    AcGeVector3d normal;
    filer->readPoint3d(&point);
    filer->readPoint3d(&planePoint);
    filer->readVector3d(&normal);
    filer->readDouble(&washerAngle);
    const bool sound = IsSize(diameter) && acdbIsFinite(length) && acdbIsFinite(washerLength) &&
                       acdbIsFinite(washerWidth) && acdbIsFinite(washerThickness) && acdbIsFinite(washerAngle) &&
                       acdbIsFinite(point) && acdbIsFinite(planePoint) && acdbIsUnitNormal(normal);
    if (acdbCheckedRead(filer, sound) != Acad::eOk) return filer->filerStatus();
    // Built only now, when the point is known to be finite and the normal to have unit length;
    // after a failed check the plane keeps its former value.
    plane = AcGePlane(planePoint, normal);
    return Acad::eOk;
}

Acad::ErrorStatus PvBolt::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kPartVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvBolt::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return pventities::ReadFieldsThenBase(filer, true, fields_, [this](AcDbDwgFiler* f) {
        if (GetBody() == nullptr) SetBody(new PvBoltBody(this));
        return PvSteelData::dwgInFields(f);
    });
}

// ---- PvBoltGroup

PvBoltGroup::PvBoltGroup() { SetBody(new PvBoltGroupBody(this)); }

Acad::ErrorStatus PvBoltGroup::SetBolt(double diameter, Adesk::Int32 grade, Adesk::Int32 type, Adesk::Int32 material,
                                       const CString& materialName, const CString& lengthText) {
    // The diameter is the only argument tested; the codes and texts are stored as they come.
    if (!IsSize(diameter)) return Acad::eInvalidInput;
    MarkSolidChanged();
    assertWriteEnabled();
    fields_.diameter = diameter;
    fields_.grade = grade;
    fields_.type = type;
    fields_.material = material;
    fields_.materialName = materialName;
    fields_.lengthText = lengthText;
    return Acad::eOk;
}

// Bolts keep the order in which they are added, and the first one matters: GetBoltLen measures it
// when the length is automatic.
Acad::ErrorStatus PvBoltGroup::AddBoltDef(const AcGePoint3d& start, const AcGePoint3d& end) {
    if (!acdbIsFinite(start) || !acdbIsFinite(end)) return Acad::eInvalidInput;
    MarkSolidChanged();
    assertWriteEnabled();
    fields_.defs.append(BoltDef{start, end});
    return Acad::eOk;
}

void PvBoltGroup::Fields::Write(AcDbDwgFiler* filer) const {
    filer->writeDouble(diameter);
    for (Adesk::Int32 value : {grade, type, material}) filer->writeInt32(value);
    filer->writeString(materialName);
    filer->writeString(lengthText);
    // Without the count Read could not tell where the bolts end and the base class's data begins.
    filer->writeInt32(defs.length());
    for (int i = 0; i < defs.length(); ++i) {
        filer->writePoint3d(defs[i].start);
        filer->writePoint3d(defs[i].end);
    }
}

Acad::ErrorStatus PvBoltGroup::Fields::Read(AcDbDwgFiler* filer) {
    filer->readDouble(&diameter);
    for (Adesk::Int32* value : {&grade, &type, &material}) filer->readInt32(value);
    pventities::ReadText(filer, materialName);
    pventities::ReadText(filer, lengthText);
    // The diameter is tested before the count is read, so a bad group never reaches the list. The
    // count is then held to at least two values' worth of bytes per bolt, which stops an absurd
    // count before the loop starts.
    Adesk::Int32 count = 0;
    // Each bolt: its two ends.
    if (acdbCheckedRead(filer, IsSize(diameter)) != Acad::eOk ||
        acdbReadCount(filer, count, 2 * kAcDbLeastValueBytes) != Acad::eOk) {
        return filer->filerStatus();
    }
    // Emptied so that reading into a group that already has bolts replaces them instead of adding
    // to them.
    defs.setLogicalLength(0);
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        BoltDef def;
        filer->readPoint3d(&def.start);
        filer->readPoint3d(&def.end);
        // A bolt with an end that is not finite stops the loop before it is appended. Bolts read
        // earlier remain in defs, so the status must be looked at before the list is used.
        if (acdbCheckedRead(filer, acdbIsFinite(def.start) && acdbIsFinite(def.end)) != Acad::eOk) break;
        defs.append(def);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus PvBoltGroup::dwgOutFields(AcDbDwgFiler* filer) const {
    pventities::WriteClassHeader(this, filer, kPartVersion);
    fields_.Write(filer);
    return PvSteelData::dwgOutFields(filer);
}

Acad::ErrorStatus PvBoltGroup::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    return pventities::ReadFieldsThenBase(filer, true, fields_, [this](AcDbDwgFiler* f) {
        if (GetBody() == nullptr) SetBody(new PvBoltGroupBody(this));
        return PvSteelData::dwgInFields(f);
    });
}

// ---- Plate geometry

bool PvSteelPlate::SetPlane(const AcArray<AcGePlane>& planes) {
    // The order of the planes matters: their normals become the length, width and thickness axes.
    if (planes.length() != 3) return false;
    for (int i = 0; i < planes.length(); ++i) {
        if (!pventities::IsSoundPlane(planes[i])) return false;
    }
    const AcGeTol tol(1.0, 0.001);
    AcGeLine3d line;
    AcGePoint3d centre;
    // The first two planes meet in a line, and the third cuts that line at the centre: x = 5, y =
    // 2 and z = 0 give (5, 2, 0). Parallel planes have no such point and are refused, with nothing
    // stored yet.
    if (!planes[0].intersectWith(planes[1], line, tol) || !planes[2].intersectWith(line, centre, tol)) return false;
    // Finite planes can meet beyond the largest double: the centre could not be filed.
    if (!acdbIsFinite(centre)) return false;
    assertWriteEnabled();
    // The planes themselves are not among the filed fields; what is filed of them is the three
    // normals and the centre.
    planes_ = planes;
    fields_.lenVec = planes[0].normal();
    fields_.widthVec = planes[1].normal();
    fields_.thickVec = planes[2].normal();
    fields_.centre = centre;
    MarkSolidChanged();
    return true;
}

bool PvSteelPlate::GetPlateSolidArea(double& area, SolidFactory::Mode mode) const {
    // Set first, so that a plate without a body answers false with an area of 0.
    area = 0;
    const auto* body = dynamic_cast<const PvSolidBody*>(GetBody());
    return body != nullptr && body->KeptSolidArea(mode, area);
}

bool PvSteelPlate::UncutFaceSizes(double& length, double& width) const {
    const auto* body = dynamic_cast<const PvPlateBody*>(GetBody());
    AcGeMatrix3d frame;
    CutList cuts;
    // The plain sizes describe the face only if nothing has been cut from it, so any cut, or cuts
    // that cannot be had, gives false and leaves both outputs untouched.
    if (body == nullptr || !PvPlateBody::FrameOf(*this, frame) || !body->GetCuts(cuts) || !cuts.empty()) return false;
    // The larger size is reported as the length whatever the fields say: a length of 200 and a
    // width of 300 come back as 300 and 200.
    length = std::max(fields_.length, fields_.width);
    width = std::min(fields_.length, fields_.width);
    return true;
}

// Sections the solid at both faces of the plate and returns the larger outline. On true the region
// belongs to the caller, who must delete it or hand it on.
bool PvSteelPlate::GetPlateRegion(AcDbRegion*& region, SolidFactory::Mode mode) const {
    region = nullptr;
    if (GetBody() == nullptr) return false;
    // The solid is a copy for this call, freed on every return below.
    std::unique_ptr<AcDb3dSolid> solid(GetSolid(&mode));
    if (!solid) return false;
    const AcGeVector3d n = fields_.thickVec.normal();
    const AcGePoint3d c = fields_.centre;
    AcDbRegion* upper = nullptr;
    AcDbRegion* lower = nullptr;
    // The faces lie half a thickness from the centre: a 20 thick plate is cut at 10 along n and at
    // 10 against it. A section can succeed without giving a region, hence the test of the pointer
    // too.
    const bool hasUpper = solid->getSection(AcGePlane(c + n * (fields_.thickness / 2), n), upper) == Acad::eOk && upper;
    const bool hasLower = solid->getSection(AcGePlane(c - n * (fields_.thickness / 2), n), lower) == Acad::eOk && lower;
    if (hasUpper && hasLower) {
        double upperArea = 0, lowerArea = 0;
        upper->getArea(upperArea);
        lower->getArea(lowerArea);
        // A slanted cut can leave one face smaller than the other. With areas of 100 above and 120
        // below, the pointers change places, the 100 region is deleted and the 120 one returned;
        // on a tie the upper face stays.
        if (lowerArea > upperArea) std::swap(upper, lower);
        delete lower;
        region = upper;
        return true;
    }
    if (hasUpper || hasLower) {
        region = hasUpper ? upper : lower;
        return true;
    }
    // When neither face gives a section, the plate is cut through its middle as a last try.
    return solid->getSection(AcGePlane(c, n), region) == Acad::eOk && region != nullptr;
}
