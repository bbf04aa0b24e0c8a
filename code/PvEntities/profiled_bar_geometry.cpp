/*
 * Answers geometry questions about a bar and changes how its section sits on its path. Placement
 * data comes from the bar's ObjProfilePos; curves, faces, solids and lengths come from its
 * PvBarBody, and the face queries also need the catalogue section. A query that lacks one of these
 * reports failure through null, false, 0 or an empty job. Edits go the other way: they change the
 * placement and mark the body or solid changed, so that later queries do not rest on the earlier
 * shape.
 */
#include <memory>
#include <optional>

#include "PvEntities/BarBody.h"
#include "PvEntities/ModelBound.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/line.h"
#include "acsolid/solid3d.h"

namespace {
// Null both for a bar without a placement and for one whose placement is of another kind, so
// callers need a single test.
const ObjProfilePos* ProfilePosOf(const PvSteelData* entity) {
    return dynamic_cast<const ObjProfilePos*>(entity->GetObjectPos());
}
}  // namespace

// The angle is stored negated: 30 goes in as -30. The kInsertChanged mark is one of the two that
// IsLastChangeAffectNode looks for, so moving the section on its path counts as a change for the
// nodes.
int PvProfiledBar::SetInsPtInfo(short index, const double& x, const double& y, const double& angle) {
    assertWriteEnabled();
    auto* pos = dynamic_cast<ObjProfilePos*>(MutableObjectPos());
    if (pos == nullptr || !pos->SetInsPtInfo(index, x, y, -angle)) return 0;
    if (GetBody() == nullptr) return 0;
    GetBody()->MarkChange(PvBody::kInsertChanged);
    return 1;
}

// When 0 is returned the four outputs keep whatever the caller had in them.
int PvProfiledBar::GetInsPtInfo(short& index, double& x, double& y, double& angle) const {
    const ObjProfilePos* pos = ProfilePosOf(this);
    if (pos == nullptr) return 0;
    // The placement keeps the negated angle and gives it back negated again.
    pos->GetInsPtInfo(index, x, y, angle);
    return 1;
}

Adesk::UInt16 PvProfiledBar::GetPosState() const {
    const ObjProfilePos* pos = ProfilePosOf(this);
    return pos != nullptr ? pos->GetPosState() : 0;
}

// A bar without a profile placement has nothing to adjust and counts as success. Otherwise the
// solid is marked changed before the state is applied, whatever the placement then answers.
bool PvProfiledBar::AdjustEntityPos(ProfilePosState& state) {
    assertWriteEnabled();
    auto* pos = dynamic_cast<ObjProfilePos*>(MutableObjectPos());
    if (pos == nullptr) return true;
    MarkSolidChanged();
    return pos->SetProfilePosStatus(state);
}

AcDbCurve* PvProfiledBar::GetSecMidCurve() const {
    const PvBarBody* body = BarBody();
    return body != nullptr ? body->GetSecMidCurve() : nullptr;
}

// The caller owns the curve. Null also covers a section set past its arc's centre, where the
// centroid has no curve to follow; SweepsAlongItsPath refuses such a section for the same reason.
AcDbCurve* PvProfiledBar::GetSweptCentreCurve() const {
    const PvBarBody* body = BarBody();
    std::unique_ptr<AcDbCurve> curve;
    if (body == nullptr || !body->SweptAlongPath() || !body->SweptCurveInWorld(curve)) return nullptr;
    return curve.release();
}

AcDbCurve* PvProfiledBar::GetCurveOfSectionPoint(const AcGePoint3d& point) const {
    const PvBarBody* body = BarBody();
    std::unique_ptr<AcDbCurve> curve;
    if (body == nullptr || !body->CurveOfSectionPoint(point, curve)) return nullptr;
    return curve.release();
}

bool PvProfiledBar::GetSecMidLine(AcDbLine& line) const {
    const PvBarBody* body = BarBody();
    return body != nullptr && body->SecMidLine(line);
}

bool PvProfiledBar::GetStationNear(const AcGePoint3d& point, PathStation& station) const {
    const PvBarBody* body = BarBody();
    return body != nullptr && body->StationNear(point, station);
}

// A body swept along its path is not enough: with a straight line as path the answer is still
// false.
bool PvProfiledBar::IsSweptAlongCurve() const {
    const PvBarBody* body = BarBody();
    const ObjProfilePos* pos = ProfilePosOf(this);
    return body != nullptr && body->SweptAlongPath() && pos != nullptr && pos->GetCurve() != nullptr &&
           AcDbLine::cast(pos->GetCurve()) == nullptr;
}

AcDbLine* PvProfiledBar::GetBaseCurve() const {
    const ObjProfilePos* pos = ProfilePosOf(this);
    return pos != nullptr ? pos->GetCurveClone() : nullptr;
}

// Measured on the insertion curve, unlike GetCentreLineHeights, which takes the centre curve. Only
// the low end is handed out.
bool PvProfiledBar::GetFootHeight(double& foot) const {
    const PvBarBody* body = BarBody();
    std::unique_ptr<AcDbCurve> line;
    double high = 0;
    return body != nullptr && body->InsertionCurveInWorld(line) && CurveHeights(*line, foot, high);
}

// Appends up to 33 points, both ends included, evenly spaced by curve parameter: over a range 0 to
// 2, step 8 falls at 0.5. Without a swept curve the array is left as it came.
void PvProfiledBar::GetPointsBetweenVertices(AcGePoint3dArray& points) const {
    // An arc's highest or lowest point lies within a 32nd of it from one of these.
    constexpr int kSteps = 32;
    const std::unique_ptr<AcDbCurve> swept(GetSweptCentreCurve());
    double start = 0, end = 0;
    if (!swept || swept->getStartParam(start) != Acad::eOk || swept->getEndParam(end) != Acad::eOk) return;
    for (int step = 0; step <= kSteps; ++step) {
        AcGePoint3d point;
        if (swept->getPointAtParam(start + (end - start) * step / kSteps, point) == Acad::eOk) points.append(point);
    }
}

// The swept curve goes first because it follows the bends of the path; the section's mid curve
// serves bars that have none. The caller owns the result either way.
AcDbCurve* PvProfiledBar::GetCentreCurve() const {
    AcDbCurve* swept = GetSweptCentreCurve();
    return swept != nullptr ? swept : GetSecMidCurve();
}

// A mirrored section numbers its sides the other way round, so the offset changes direction with
// each mirror. Side 3 with offset 1 asks for side 2 unmirrored, for 4 with one mirror, and for 2
// again when the outer matrix mirrors as well. With offset 0 mirrors make no difference.
bool PvProfiledBar::GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const {
    const PvBarBody* body = BarBody();
    const PvSteelSec* sec = GetSteelSec();
    if (body == nullptr || sec == nullptr) return false;
    int sign = 1;
    if (const ObjProfilePos* pos = ProfilePosOf(this)) {
        // Mirroring in both X and Y is a half turn, which keeps the order of the sides; only one
        // of them alone reverses it.
        if (pos->IsXMirror() != pos->IsYMirror()) sign = -1;
        AcGeMatrix3d out;
        pos->GetOutMatrix(out);
        if (PVToolKit::IsMatrixContainMirror(out)) sign = -sign;
    }
    return body->GetPlaneOfSecSide(sec, side - offset * sign, plane);
}

bool PvProfiledBar::GetSolidOfSecSide(int side, int offset, AcDb3dSolid*& solid, const SolidFactory::Mode* mode) const {
    const PvBarBody* body = BarBody();
    const PvSteelSec* sec = GetSteelSec();
    return body != nullptr && sec != nullptr && body->GetSolidOfSecSide(sec, side + offset, solid, mode);
}

bool PvProfiledBar::GetRegionOfSecSide(int side, int offset, AcDbRegion*& region,
                                       const SolidFactory::Mode* mode) const {
    const PvBarBody* body = BarBody();
    const PvSteelSec* sec = GetSteelSec();
    return body != nullptr && sec != nullptr && body->GetRegionOfSecSide(sec, side + offset, region, mode);
}

bool PvProfiledBar::GetProfiledLine(int vertex, AcDbLine& line) const {
    const PvBarBody* body = BarBody();
    return body != nullptr && body->GetProfiledLine(vertex, line);
}

bool PvProfiledBar::GetProfileArea(double& area, bool withCuts) const {
    const PvBarBody* body = BarBody();
    return body != nullptr && body->GetProfileArea(area, withCuts);
}

// Prepares the job and runs it at once; PrepareOffsetSkin gives the same job to a caller that runs
// it itself.
AcDb3dSolid* PvProfiledBar::GetOffsetSolid(double offset, SolidFactory::Mode mode, int* status) const {
    return pventities::RunSolidJob(PrepareOffsetSkin(offset, mode), status);
}

pventities::SolidJob PvProfiledBar::PrepareOffsetSkin(double offset, SolidFactory::Mode mode) const {
    const PvBarBody* body = BarBody();
    return body != nullptr ? body->PrepareOffsetSkin(offset, mode) : pventities::SolidJob();
}

// Zeroed first, so a bar without a body gives 0 and not the caller's old value.
bool PvProfiledBar::CalLength(double& length, SolidFactory::Mode mode) const {
    length = 0;
    const PvBarBody* body = BarBody();
    if (body == nullptr) return false;
    return body->KeptSolidLength(mode, length);
}

bool PvProfiledBar::UncutStraightLength(double& length) const {
    const PvBarBody* body = BarBody();
    return body != nullptr && body->UncutStraightLength(length);
}

Acad::ErrorStatus PvProfiledBar::transformBy(const AcGeMatrix3d& xform) {
    // A move, copy or mirror that would carry the bar beyond any building is refused
    // before anything changes.
    if (const std::optional<AcGePoint3d> beyond = pventities::PlacePointBeyondBound(*this, xform)) {
        pventities::TellEditBeyondBound(*this, *beyond);
        return Acad::eOutOfRange;
    }
    assertWriteEnabled();
    // The placement is moved before the base class handles the transform, and the solid is marked
    // because it was built for the old placement.
    if (ObjectPos* pos = MutableObjectPos()) pos->transformBy(xform);
    MarkSolidChanged();
    return PvSteelData::transformBy(xform);
}
