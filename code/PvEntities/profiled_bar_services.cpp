// What the node placer and the quantity run ask a bar about its section: type,
// coating, parameters as variables, directions, side faces united and the web
// trapezoid of tapered sections.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/BarBody.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SectionDialogs.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"

namespace {

// The unit direction of a line curve: (0,0,1) and false without curve; unchanged for
// any other curve.
bool LineDirection(const AcDbCurve* curve, AcGeVector3d& v) {
    if (curve == nullptr) {
        v = AcGeVector3d(0, 0, 1);
        return false;
    }
    if (const AcDbLine* line = AcDbLine::cast(curve)) {
        const AcGeVector3d d = line->endPoint() - line->startPoint();
        if (!d.isZeroLength()) v = d.normal();
    }
    return true;
}

// The point where the line through point along direction meets the plane; the point
// itself when the line runs parallel to the plane.
AcGePoint3d AlongOnto(const AcGePoint3d& point, const AcGeVector3d& direction, const AcGePlane& plane) {
    const double across = direction.dotProduct(plane.normal());
    if (std::abs(across) < 1e-12) return point;
    return point + direction * ((plane.pointOnPlane() - point).dotProduct(plane.normal()) / across);
}

// The web face (side 3) of a tapered bar measured on its solid: the web plate's surface,
// both faces of the face's section (cut out of the plate) and its rim times Tw (the face
// plate's own surface when the section cannot be had), and the face plate's vertices.
// False when the plate cannot be made.
bool MeasuredWebFace(const PvProfiledBar& bar, const PvSteelSec* sec, SolidFactory::Mode mode, double& area,
                     AcGePoint3dArray& vertices) {
    AcDb3dSolid* plate = nullptr;
    if (!bar.GetSolidOfSecSide(3, 0, plate, &mode) || plate == nullptr) return false;
    const std::unique_ptr<AcDb3dSolid> face(plate);
    area = 0;
    face->getArea(area);
    double tw = 0;
    AcDbRegion* region = nullptr;
    if (sec != nullptr && sec->GetParamValue("Tw", tw) && bar.GetRegionOfSecSide(3, 0, region, &mode) &&
        region != nullptr) {
        double regionArea = 0;
        region->getArea(regionArea);
        area = 2 * regionArea + PVToolKit::GetRegionPerimeter(region) * tw;
    }
    delete region;
    CPvBrep::GetSolidVertices(face.get(), vertices);
    return true;
}

}  // namespace

int PvProfiledBar::GetSecType() const {
    const PvSteelSec* sec = GetSteelSec();
    if (sec == nullptr) {
        acutPrintf("找不到指定的连接型钢：\n");
        return -1;
    }
    secTypeAttdId type = kSecKindError;
    if (!sec->GetBelongTypeAttID(type)) {
        acutPrintf("无法获得型钢类型：\n");
        return -1;
    }
    return static_cast<int>(type);
}

bool PvProfiledBar::GetTucengThick(double& thick) const {
    thick = 0;
    CString value;
    if (!CInterItem::GetAttVal(GetAttName(), "TucengThick", value)) return false;
    thick = std::atof(value.GetString());
    return true;
}

bool PvProfiledBar::GetVariableArray(CStringArray*& out, int n) const {
    const PvSteelSec* sec = GetSteelSec();
    if (sec == nullptr) return false;
    out = new CStringArray();
    CStringArray* pairs = nullptr;
    sec->GetAllKeyValuePair(pairs);
    for (INT_PTR i = 0; pairs != nullptr && i + 1 < pairs->GetSize(); i += 2) {
        CString name;
        name.Format("_%dm_%s", n, (*pairs)[i].GetString());
        out->Add(name);
        out->Add((*pairs)[i + 1]);
    }
    ExportFunction::DeleteStringArray(pairs);
    return true;
}

bool PvProfiledBar::GetBaseCurveVec(AcGeVector3d& v) const {
    std::unique_ptr<AcDbCurve> line(GetBaseCurve());
    return LineDirection(line.get(), v);
}

bool PvProfiledBar::GetSecMidCurveVec(AcGeVector3d& v) const {
    std::unique_ptr<AcDbCurve> mid(GetSecMidCurve());
    return LineDirection(mid.get(), v);
}

AcDb3dSolid* PvProfiledBar::GetFaceSolidUnite(SolidFactory::Mode mode, int* status) const {
    const pventities::SolidJob job = PrepareFaceSolidUnite(mode);
    if (!job) return nullptr;
    int united = static_cast<int>(Acad::eOk);
    AcDb3dSolid* result = pventities::RunSolidJob(job, &united);
    if (status != nullptr) *status = united;
    return result;
}

pventities::SolidJob PvProfiledBar::PrepareFaceSolidUnite(SolidFactory::Mode mode) const {
    const PvSteelSec* sec = GetSteelSec();
    const PvBarBody* body = BarBody();
    if (sec == nullptr || body == nullptr) return {};
    const AcDbPolyline* outline = nullptr;
    if (!sec->GetSingleArea(outline) || outline == nullptr) {
        acutPrintf("获得截面poly出错");
        return {};
    }
    return body->PrepareFaceSkin(sec, static_cast<int>(outline->numVerts()), mode);
}

bool PvProfiledBar::CalFubanLadder(double& farWidth, double& nearWidth, double& length, double& area,
                                   SolidFactory::Mode mode) const {
    const int type = GetSecType();
    if (type != kSecTaperedHSymmetric && type != kSecTaperedHOneSided) return false;
    AcGePlane side2, side4, side3;
    if (!GetPlaneOfSecSide(2, 0, side2) || !GetPlaneOfSecSide(4, 0, side4) || !GetPlaneOfSecSide(3, 0, side3))
        return false;
    // The web plate's surface (both faces and its rim, Tw wide) and the face plate's
    // vertices; from the web's outline on an uncut bar, else measured on the plate.
    const PvSteelSec* sec = GetSteelSec();
    const auto* tapered = dynamic_cast<const PvTaperedBarBody*>(BarBody());
    PvTaperedBarBody::WebFace web;
    double faceArea = 0;
    AcGePoint3dArray vertices;
    if (tapered != nullptr && tapered->UncutWebFace(sec, 3, web)) {
        double tw = 0;
        faceArea = sec->GetParamValue("Tw", tw) ? 2 * web.outlineArea + web.outlineRim * tw : 0;
        vertices = web.vertices;
    } else if (!MeasuredWebFace(*this, sec, mode, faceArea, vertices)) {
        return false;
    }

    // The section plane at the bar's start, in the world.
    AcGePlane section(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
    if (const auto* pos = dynamic_cast<const ObjProfilePos*>(GetObjectPos())) {
        AcGeMatrix3d profile, out;
        pos->GetProfileMatrix(profile);
        pos->GetOutMatrix(out);
        section.transformBy(out * profile);
    }
    AcGePoint3d farPoint, nearPoint;
    double farthest = -1e10, nearest = 1e10;
    for (int i = 0; i < vertices.length(); ++i) {
        const double d = section.signedDistanceTo(vertices[i]);
        if (d > farthest) {
            farthest = d;
            farPoint = vertices[i];
        }
        if (d < nearest) {
            nearest = d;
            nearPoint = vertices[i];
        }
    }

    AcGeVector3d w;
    GetSecMidCurveVec(w);
    AcGeVector3d r = w;
    r.rotateBy(1.5707963267948966, side3.normal());
    const AcGePoint3d far4 = AlongOnto(farPoint, r, side4), far2 = AlongOnto(farPoint, r, side2);
    const AcGePoint3d near4 = AlongOnto(nearPoint, r, side4), near2 = AlongOnto(nearPoint, r, side2);
    farWidth = far2.distanceTo(far4);
    nearWidth = near2.distanceTo(near4);
    length = (far4 - near4).dotProduct(w);
    area = faceArea;
    return true;
}
