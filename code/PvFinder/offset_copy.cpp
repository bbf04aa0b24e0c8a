// pyfz: copies beams, braces, purlins and ties beside themselves at a distance, on
// the side the user points to.
#include <algorithm>
#include <cmath>
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvAttribStore/KindNames.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvToolbox/DbTools.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "aced/place_check.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "edit_commands.h"

namespace pvfinder {

namespace {

// The offset distance lives as long as the module.
double g_distance = 3000.0;

bool AcceptsOffsetCopy(int kind) {
    const CString name = Object::KindName(kind);
    for (const char* accepted : {"梁", "次梁", "支撑", "檩条", "拉条"}) {
        if (name == accepted) return true;
    }
    return false;
}

// The bar's path in world coordinates; null when it has none.
std::unique_ptr<AcDbCurve> WorldPathOf(const PvProfiledBar* bar) {
    const auto* pos = dynamic_cast<const ObjProfilePos*>(bar->GetObjectPos());
    return std::unique_ptr<AcDbCurve>(pos != nullptr ? pos->GetWorldCurveClone() : nullptr);
}

// The line beside the source's at the distance, on the side of the picked point in plan;
// null, told to the user, when the line stands upright (it has no side in plan).
std::unique_ptr<AcDbCurve> LineBeside(const AcDbLine& line, const AcGePoint3d& picked, double distance) {
    const AcGePoint3d start = line.startPoint(), end = line.endPoint();
    const AcGeVector3d along = end - start;
    AcGeVector3d plan(along.x, along.y, 0.0);
    if (plan.length() < 1e-9) {
        acutPrintf("\n竖直的构件在平面上没有偏移方向，不能偏移\n");
        return nullptr;
    }
    plan.normalize();
    const AcGeVector3d toPick(picked.x - start.x, picked.y - start.y, 0.0);
    const bool left = along.x * toPick.y - along.y * toPick.x > 0.0;
    const AcGeVector3d offset =
        (left ? AcGeVector3d(-plan.y, plan.x, 0.0) : AcGeVector3d(plan.y, -plan.x, 0.0)) * distance;
    return std::make_unique<AcDbLine>(start + offset, end + offset);
}

// The arc about the source's centre, in its level plane, over its angles: wider by the
// distance when the picked point (seen in the arc's plane) lies outside its circle,
// narrower when inside. Null, told to the user, when no radius is left.
std::unique_ptr<AcDbCurve> ArcAround(const AcDbArc& arc, const AcGeVector3d& normal, const AcGePoint3d& picked,
                                     double distance) {
    AcGeVector3d toPick = picked - arc.center();
    toPick -= normal * toPick.dotProduct(normal);
    const double radius = toPick.length() > arc.radius() ? arc.radius() + distance : arc.radius() - distance;
    if (!(radius > 0.0)) {
        acutPrintf("\n偏移后弧形构件半径不大于0，不能偏移\n");
        return nullptr;
    }
    return std::make_unique<AcDbArc>(arc.center(), normal, radius, arc.startAngle(), arc.endAngle());
}

// How many points along an arc stand for its shadow in plan.
constexpr int kShadowSamples = 64;

// Where the arc's shadow in plan reaches along the plan direction: its nearest and
// farthest points' measures. False when the arc gives no points.
bool ShadowAlong(const AcDbArc& arc, const AcGeVector3d& direction, double& low, double& high) {
    double from = 0, to = 0;
    if (arc.getStartParam(from) != Acad::eOk || arc.getEndParam(to) != Acad::eOk) return false;
    for (int i = 0; i <= kShadowSamples; ++i) {
        AcGePoint3d point;
        if (arc.getPointAtParam(from + (to - from) * i / kShadowSamples, point) != Acad::eOk) return false;
        const double at = point.x * direction.x + point.y * direction.y;
        low = i == 0 ? at : std::min(low, at);
        high = i == 0 ? at : std::max(high, at);
    }
    return true;
}

// The arc of an upright or tilted plane moved square to its plane by the distance, to
// the side of the picked point in plan: the plane leans that way in plan, and the point
// lies beyond the arc's shadow on that side (an upright plane's shadow is its line). A
// point over the shadow tells no side: the copy is refused by name, null.
std::unique_ptr<AcDbCurve> ArcBesidePlane(const AcDbArc& arc, const AcGeVector3d& normal, const AcGePoint3d& picked,
                                          double distance) {
    const AcGeVector3d plan = AcGeVector3d(normal.x, normal.y, 0.0).normal();
    const double at = picked.x * plan.x + picked.y * plan.y;
    double low = 0, high = 0;
    constexpr double kBeside = 1e-6;
    if (!ShadowAlong(arc, plan, low, high) || (at > low - kBeside && at < high + kBeside)) {
        acutPrintf("\n指定点不在弧形构件所在平面的一侧，不能偏移\n");
        return nullptr;
    }
    const AcGeVector3d offset = normal * (at > high ? distance : -distance);
    return std::make_unique<AcDbArc>(arc.center() + offset, normal, arc.radius(), arc.startAngle(), arc.endAngle());
}

// The copy of a bar along an arc: in a level plane concentric with it, in an upright or
// tilted plane beside its plane. Null, told to the user, when none can be made.
std::unique_ptr<AcDbCurve> ArcBeside(const AcDbArc& arc, const AcGePoint3d& picked, double distance) {
    const AcGeVector3d normal = arc.normal().normal();
    if (normal.isParallelTo(AcGeVector3d::kZAxis)) return ArcAround(arc, normal, picked, distance);
    return ArcBesidePlane(arc, normal, picked, distance);
}

// Makes the copy of one bar; false when it cannot be made (nothing is added then). A copy
// refused for its place or its path is no failure: nothing is added, and the command goes on.
bool CopyBar(const PvProfiledBar* source, double distance) {
    const std::unique_ptr<AcDbCurve> sourcePath = WorldPathOf(source);
    if (!sourcePath) return false;
    const auto* sourceLine = AcDbLine::cast(sourcePath.get());
    const auto* sourceArc = AcDbArc::cast(sourcePath.get());
    if (sourceLine == nullptr && sourceArc == nullptr) {
        acutPrintf("\n沿多段线布置的构件不能偏移\n");
        return true;
    }
    ads_point picked;
    if (acedGetPoint(nullptr, "\n指定偏移方向:", picked) != RTNORM) return false;
    const AcGePoint3d towards(picked[0], picked[1], picked[2]);
    const std::unique_ptr<AcDbCurve> path =
        sourceLine != nullptr ? LineBeside(*sourceLine, towards, distance) : ArcBeside(*sourceArc, towards, distance);
    if (!path) return true;

    const CString attName = source->GetAttName();
    auto* pos = new ObjXBLIPos();
    auto bar = std::make_unique<PvProfiledBar>();
    bar->SetAttName(attName);
    bar->SetKind(CInterItem::GetKindFromAttName(attName));
    bar->SetObjectPos(pos);
    // The bar's own accessors: its placement keeps the angle negated.
    short index = 0;
    double x = 0, y = 0, angle = 0;
    if (source->GetInsPtInfo(index, x, y, angle) != 0) bar->SetInsPtInfo(index, x, y, angle);
    bar->setLayer(CPVLayerFun::GetLayerByObjName(attName, CString(), true, 0), true);
    bar->SetAlongAtt(false);
    pos->SetCurve(path.get());
    bar->Update();
    // A copy beyond any building (its path, or its section set off it) or on an equal
    // member (a distance of 0, or onto one already there, which would be billed twice) is
    // refused by the members' place check; the command goes on, a new distance at hand.
    if (aced::checkPlace(bar.get()) != Acad::eOk) return true;
    if (addToModelSpace(bar.get()) != Acad::eOk) return false;
    bar.release();
    return true;
}

// Opens the picked entity and copies it when it is a bar of an accepted kind; false
// when a copy failed.
bool Process(const ads_name picked) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, picked) != Acad::eOk) return true;
    AcDbEntity* entity = nullptr;
    // A member on a locked layer is not copied. Read from then on: the copy's place check
    // reads the source like any member near it.
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return true;
    entity->downgradeOpen();
    bool copied = true;
    if (const PvProfiledBar* bar = PvProfiledBar::cast(entity); bar != nullptr && AcceptsOffsetCopy(bar->GetKind())) {
        copied = CopyBar(bar, g_distance);
    }
    entity->close();
    return copied;
}

// Reads a distance; false to end the command.
bool ReadDistance(const char* prompt) {
    ads_real value = 0;
    const int status = acedGetReal(prompt, &value);
    if (status == RTNORM) g_distance = value;
    return status == RTNORM || status == RTNONE;
}

bool PickAndProcess() {
    ads_name picked;
    ads_point point;
    if (acedEntSel("\n选择要偏移的对象:", picked, point) != RTNORM) return false;
    return Process(picked);
}

}  // namespace

void OffsetCopy() {
    CString prompt;
    prompt.Format("\n指定偏移距离或<%5.0f>:", g_distance);
    if (!ReadDistance(prompt) || !PickAndProcess()) return;
    for (;;) {
        acedInitGet(RSG_NONULL, "D");
        ads_name picked;
        ads_point point;
        const int status = acedEntSel("\n选择要偏移的对象, 或指定偏移距离[D]:", picked, point);
        if (status == RTNORM) {
            if (!Process(picked)) return;
        } else if (status == RTKWORD) {
            if (!ReadDistance("\n指定偏移距离:") || !PickAndProcess()) return;
        } else {
            return;
        }
    }
}

}  // namespace pvfinder
