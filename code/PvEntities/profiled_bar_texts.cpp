// How a bar shows itself: its solid, its name, section and material texts along its
// centre line, its positioning and centre lines, and its grid position as text.
#include <algorithm>
#include <cmath>
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSec.h"
#include "PvToolbox/CalMethod.h"
#include "UsageTally/UsageTally.h"
#include "acdb/gi_world_draw.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/text.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "kept_position.h"
#include "mfc/geometry_types.h"

namespace {

constexpr double kTextLift = 300;  // texts float this far toward the viewer
constexpr double kTextSideGap = 150;  // between a text and the bar's middle
constexpr int kBaseLineColor = 2;
constexpr int kMidLineColor = 5;

// The unit view direction (toward the viewer) in world coordinates; Z when unknown.
AcGeVector3d ViewDirection() {
    resbuf value{};
    if (acedGetVar("VIEWDIR", &value) != RTNORM) return AcGeVector3d::kZAxis;
    ads_point world;
    if (!acdbUcs2Wcs(value.resval.rpoint, world, true)) return AcGeVector3d::kZAxis;
    const AcGeVector3d v(world[0], world[1], world[2]);
    return v.isZeroLength() ? AcGeVector3d::kZAxis : v.normal();
}

// True when the point b shows left of a on the screen (or straight above it).
bool ShowsLeftOf(const AcGePoint3d& b, const AcGePoint3d& a) {
    const int window = acedGetWinNum(100, 100);
    const ads_point pa = {a.x, a.y, a.z}, pb = {b.x, b.y, b.z};
    CPoint pixelA, pixelB;
    if (!acedCoordFromWorldToPixel(window, pa, pixelA) || !acedCoordFromWorldToPixel(window, pb, pixelB)) return false;
    return pixelB.x < pixelA.x || (pixelB.x == pixelA.x && pixelB.y < pixelA.y);
}

// The frame the texts are laid out in: origin at the middle of the lifted centre line,
// x along the bar reading left to right, z toward the viewer.
AcGeMatrix3d TextFrame(const AcDbCurve& mid) {
    const AcGeVector3d view = ViewDirection();
    std::unique_ptr<AcDbCurve> lifted(static_cast<AcDbCurve*>(mid.clone()));
    AcGeMatrix3d lift;
    lift.setToTranslation(view * kTextLift);
    lifted->transformBy(lift);
    AcGePoint3d middle, start, end;
    CalMethod::GetMidPoint(lifted.get(), middle);
    lifted->getStartPoint(start);
    lifted->getEndPoint(end);

    // Along a curve the texts follow its direction at their middle.
    AcGeVector3d along = end - start;
    if (mid.isA() != AcDbLine::desc()) CalMethod::GetCurveDirect(lifted.get(), middle, along);
    AcGeVector3d up = along.crossProduct(view).crossProduct(along);
    if (up.dotProduct(view) < 0) up = -up;
    if (ShowsLeftOf(end, start)) along = -along;
    const AcGeVector3d t = along.isZeroLength() ? along : along.normal();
    const AcGeVector3d u = up.isZeroLength() ? up : up.normal();
    AcGeVector3d across = u.crossProduct(t);
    if (!across.isZeroLength()) across.normalize();
    AcGeMatrix3d frame;
    if (t.length() < 0.5 || u.length() < 0.5 || across.length() < 0.5) {
        frame.setToTranslation(middle.asVector());
    } else {
        frame.setCoordSystem(middle, t, across, u);
    }
    return frame;
}

// The part of the attribute name after its last backslash.
CString MemberName(const CString& attName) { return attName.Mid(attName.ReverseFind('\\') + 1); }

// A material value up to its first "$"; a value that starts with it is kept whole.
CString MaterialText(const CString& material) {
    const int dollar = material.Find('$');
    return dollar > 0 ? material.Left(dollar) : material;
}

// How many points along a curve that no plan curve projects stand for it in plan.
constexpr int kPlanSamples = 64;

// The curve projected square onto the plan. An arc or a polyline in a plane that is not
// level (an arch) projects to no arc: it stands there as the line through its plan
// ends, as long as the points along it reach.
std::unique_ptr<AcDbCurve> PlanProjection(const AcDbCurve& curve) {
    static const AcGePlane kPlan(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
    AcDbCurve* projected = nullptr;
    if (curve.getOrthoProjectedCurve(kPlan, projected) == Acad::eOk) return std::unique_ptr<AcDbCurve>(projected);
    double from = 0, to = 0;
    AcGePoint3d start, end;
    if (curve.getStartParam(from) != Acad::eOk || curve.getEndParam(to) != Acad::eOk ||
        curve.getStartPoint(start) != Acad::eOk || curve.getEndPoint(end) != Acad::eOk)
        return nullptr;
    const AcGePoint3d planStart(start.x, start.y, 0);
    AcGeVector3d chord(end.x - start.x, end.y - start.y, 0);
    if (chord.isZeroLength()) return nullptr;
    chord.normalize();
    double low = 0, high = 0;
    for (int i = 0; i <= kPlanSamples; ++i) {
        AcGePoint3d point;
        if (curve.getPointAtParam(from + (to - from) * i / kPlanSamples, point) != Acad::eOk) return nullptr;
        const double along = (AcGePoint3d(point.x, point.y, 0) - planStart).dotProduct(chord);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return std::make_unique<AcDbLine>(planStart + chord * low, planStart + chord * high);
}

}  // namespace

int PvProfiledBar::GetTextNum() {
    return static_cast<int>(IsShowAttName()) + static_cast<int>(IsShowSecSize()) + static_cast<int>(IsShowMaterial()) +
           static_cast<int>(IsShowSecType());
}

AcDbText* PvProfiledBar::GetText(int index, int count, const CString& text) const {
    auto* label = new AcDbText();
    label->setTextString(text.GetString());
    label->setHeight(GetTextHeight());
    label->setRotation(0);
    label->setVerticalMode(AcDb::kTextVertMid);
    label->setHorizontalMode(AcDb::kTextRight);
    label->setAlignmentPoint(AcGePoint3d::kOrigin);
    label->setPosition(AcGePoint3d::kOrigin);

    double width = 100;
    AcDbExtents box;
    if (label->getGeomExtents(box) == Acad::eOk) width = box.maxPoint().x - box.minPoint().x;
    // The texts clear the section: half its diagonal and a fifth more.
    double gap = kTextSideGap;
    AcDbPolyline* largest = nullptr;
    if (const PvSteelSec* sec = GetSteelSec(); sec != nullptr && sec->GetLargestArea(largest) && largest != nullptr) {
        AcDbExtents outline;
        if (largest->getGeomExtents(outline) == Acad::eOk)
            gap = outline.minPoint().distanceTo(outline.maxPoint()) * 1.2 * 0.5;
        PvSteelSec::ReleasePline(largest);
    }

    const double below = -gap - label->height();
    AcGePoint3d at(-width / 2, gap, 0);
    if (count > 1) {
        const bool left = index % 2 == 0;
        at.set(left ? -width - kTextSideGap : kTextSideGap, index < 2 ? gap : below, 0);
        if (count == 3 && index == 2) at.set(-width / 2, below, 0);
    }
    label->setAlignmentPoint(at);
    label->setPosition(at);
    return label;
}

bool PvProfiledBar::DrawTexts(AcGiWorldDraw* draw) const {
    if (IsLinkBar()) return true;
    const std::unique_ptr<AcDbCurve> mid(GetCentreCurve());
    if (!mid) return false;
    const AcGeMatrix3d frame = TextFrame(*mid);

    const PvSteelSec* sec = GetSteelSec();
    CString texts[4];
    int n = 0;
    if (IsShowAttName()) texts[n++] = MemberName(GetAttName());
    if (IsShowSecSize()) {
        CString size = sec != nullptr ? sec->SizeName() : CString();
        size.Replace("*", "×");
        texts[n++] = size;
    }
    if (IsShowMaterial()) {
        CString material;
        CInterItem::GetAttVal(GetAttName(), "Material", material);
        texts[n++] = MaterialText(material);
    }
    if (IsShowSecType()) {
        CString type;
        if (sec != nullptr) sec->GetBelongTypeName(type);
        texts[n++] = type;
    }
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<AcDbText> label(GetText(i, n, texts[i]));
        label->transformBy(frame);
        label->worldDraw(draw);
    }
    return true;
}

Adesk::Boolean PvProfiledBar::worldDraw(AcGiWorldDraw* draw) {
    UsageTally scope("3.1\t显示实体\tPvProfiledBar::worldDraw");
    ACHAR* layerText = layer();
    const CString layerName(layerText != nullptr ? layerText : "");
    acutDelString(layerText);
    // A link bar keeps the colour its node gave the drawing, also for the node's next
    // parts once this bar's lines are drawn in theirs.
    const AcCmEntityColor given = draw->subEntityTraits().trueColor();
    if (!IsLinkBar()) SetModeColor(colorIndex(), draw, IsLocked(), IsTransparent(), layerName, false);
    if (!IsFrame()) PvSteelData::worldDraw(draw);
    DrawTexts(draw);
    if (IsShowBaseCurve()) {
        if (std::unique_ptr<AcDbCurve> base(GetBaseCurve()); base) {
            SetModeColor(kBaseLineColor, draw, IsLocked(), IsTransparent(), layerName, false);
            base->worldDraw(draw);
        }
    }
    if (IsShowSecMidCurve() || IsFrame()) {
        if (std::unique_ptr<AcDbCurve> mid(GetCentreCurve()); mid) {
            SetModeColor(IsFrame() ? colorIndex() : kMidLineColor, draw, IsLocked(), IsTransparent(), layerName, false);
            mid->worldDraw(draw);
        }
    }
    if (IsLinkBar()) draw->subEntityTraits().setTrueColor(given);
    return true;
}

bool PvProfiledBar::GetAxisPos(CString& text) const {
    const std::unique_ptr<AcDbCurve> mid(GetCentreCurve());
    return GetAxisPos(mid.get(), text);
}

bool PvProfiledBar::GetAxisPos(const AcDbCurve* mid, CString& text) const {
    AcGePoint3d start, end;
    if (!mid || mid->getStartPoint(start) != Acad::eOk || mid->getEndPoint(end) != Acad::eOk) return false;
    // A column stands in the grid cell of its plan rectangle, other bars along their
    // centre line projected on the plan.
    const bool column = std::abs(end.x - start.x) < 10 && std::abs(end.y - start.y) < 10;
    AcDbExtents box;
    const Acad::ErrorStatus boxStatus = column ? getGeomExtents(box) : Acad::eOk;
    const bool withHeights = GetBody() != nullptr;
    double low = 0, high = 0;
    if (withHeights && !GetHeightExtent(low, high)) low = high = 0;
    const auto work = [&] {
        pventities::PositionText found;
        pventities::PlanGrid grid;
        if (column) {
            if (boxStatus == Acad::eOk)
                grid = pventities::PlanRectangleGrid(box.minPoint().x, box.minPoint().y, box.maxPoint().x,
                                                     box.maxPoint().y);
        } else {
            if (const std::unique_ptr<AcDbCurve> projected = PlanProjection(*mid))
                grid = pventities::PlanLineGrid(*projected);
        }
        found.gridSet = grid.set;
        found.grid = grid.text;
        if (withHeights) found.heights = CIObjAxisPos::HeightRangeText(low, high);
        return found;
    };
    // A centre line is a line, known by its ends and normal; another curve is searched
    // each time.
    const AcDbLine* line = mid->isA() == AcDbLine::desc() ? static_cast<const AcDbLine*>(mid) : nullptr;
    if (line == nullptr) {
        work().ApplyTo(text);
        return true;
    }
    pventities::PositionInputs inputs;
    inputs.Add(start).Add(end).Add(line->normal()).Add(column);
    if (column) {
        inputs.Add(boxStatus == Acad::eOk);
        if (boxStatus == Acad::eOk) inputs.Add(box.minPoint()).Add(box.maxPoint());
    }
    inputs.Add(withHeights).Add(low).Add(high);
    KeptPositionOf().Find(inputs, work).ApplyTo(text);
    return true;
}
