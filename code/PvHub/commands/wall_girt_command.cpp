// Wall girts between two picked columns (zbql): girts stacked up from the foot of the
// column picked first, each running from that column's face turned to the picked side
// along that face to a second column in its line, or over to the face of one out of
// it turned that way, handed to the insertion-point bar, which lays the sag rods
// between them again after every change.

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelDataMgr.h"
#include "PvHub/DispGlobaFun.h"
#include "PvProfiles/SteelSec.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "aced/editor_input.h"
#include "acge/linear_ent3d.h"
#include "acrx/acut.h"
#include "command_points.h"
#include "placement/member_creation.h"
#include "placement_commands.h"
#include "plan_outlines.h"
#include "point_plane_helpers.h"
#include "row_stations.h"
#include "purlins/purlin_bar_dlg.h"
#include "purlins/wall_girt_layout.h"
#include "member_batch_loop.h"

namespace pvhub {

namespace {

constexpr short kGirtInsertionPoint = 7;  // bottom middle: the girt sits on the column face
constexpr int kGirtKind = 304;
// The command's own tolerance: columns are placed by hand, a millimetre is close enough.
const AcGeTol kGirtTol(1.0, 0.001);

enum class Step { kGoOn, kStop };

// A column's axis: its mid line, when it is a straight line of some length.
std::optional<SegmentLine> AxisOf(const PvProfiledBar& column) {
    std::unique_ptr<AcDbCurve> mid(column.GetSecMidCurve());
    auto* line = dynamic_cast<AcDbLine*>(mid.get());
    if (!line || (line->endPoint() - line->startPoint()).isZeroLength()) return std::nullopt;
    return SegmentLine{line->startPoint(), line->endPoint()};
}

// The picked side: a point off the line between the feet, asked for with a guide line
// drawn between them. None when the user gives no point.
std::optional<AcGeVector3d> AskSide(const AcGePoint3d& r, const AcGePoint3d& s) {
    AcDbObjectId guide;
    addToModelSpace(guide, new AcDbLine(r, s));
    const AcGeLine3d wallLine(r, s);
    std::optional<AcGeVector3d> side;
    for (;;) {
        ads_point picked;
        if (acedGetPoint(nullptr, "选择檩条相对于柱的布置方向：\n", picked) != RTNORM) break;
        const AcGePoint3d point = UcsToWcs(AsPoint(picked));
        const AcGePoint3d closest = wallLine.closestPointTo(point);
        if (point.distanceTo(closest) <= kGirtTol.equalPoint()) continue;
        side = (point - closest).normal();
        break;
    }
    PVToolKit::EraseObject(guide);
    return side;
}

AcDbObjectIdArray IdsOf(std::initializer_list<AcDbObjectId> ids) {
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    return array;
}

// A column's side planes, in side order; the fault's text when its section gives none.
const char* SidePlanes(const PvProfiledBar& column, std::vector<std::optional<AcGePlane>>& faces) {
    const PvSteelSec* section = column.GetSteelSec();
    if (!section) return "获得截面出错";
    const AcDbPolyline* outline = nullptr;
    if (!section->GetSingleArea(outline) || !outline) return "获得截面poly出错";
    for (unsigned int k = 1; k <= outline->numVerts(); ++k) {
        AcGePlane plane;
        faces.push_back(column.GetPlaneOfSecSide(static_cast<int>(k), 0, plane) ? std::optional(plane) : std::nullopt);
    }
    return nullptr;
}

// A column's section where it crosses the level, in plan: the lines its outline's
// vertices run along, cut by the level. Empty when a line cannot be had or does not
// cross it.
std::vector<AcGePoint2d> PlanOutline(const PvProfiledBar& column, const AcGePlane& level) {
    std::vector<AcGePoint2d> outline;
    for (int vertex = 0;; ++vertex) {
        AcDbLine edge;
        if (!column.GetProfiledLine(vertex, edge)) break;
        AcGePoint3d crossing;
        if (!level.intersectWith(AcGeLine3d(edge.startPoint(), edge.endPoint()), crossing, kGirtTol)) return {};
        outline.emplace_back(crossing.x, crossing.y);
    }
    return outline;
}

// What the girts need of a picked column, read while it is open.
struct ColumnFacts {
    std::vector<std::optional<AcGePlane>> faces;
    const char* sectionFault = nullptr;  // the section gives no side planes
    std::vector<AcGePoint2d> outline;  // in plan at the level
};

ColumnFacts FactsOf(const PvProfiledBar& column, const AcGePlane& level) {
    ColumnFacts facts;
    facts.sectionFault = SidePlanes(column, facts.faces);
    facts.outline = PlanOutline(column, level);
    return facts;
}

// The plane the girts meet the second column on. A column standing in the line of the
// first column's face meets them on that face's plane, whatever its section or turn:
// the girts run along the wall to its centre line. One out of that line meets them on
// its own face toward the wall; without such a face, or a section to give one, it is
// told about (by name when it has a section) and there is none.
const AcGePlane* SecondColumnFace(const AcGePlane& firstPlane, const AcGePoint3d& r, const AcGePoint3d& s,
                                  const ColumnFacts& second, const AcGePlane& level, const AcGeVector3d& side,
                                  const AcDbObjectId& secondId) {
    if (StandsInFaceLine(firstPlane, r, s, kGirtTol.equalPoint())) return &firstPlane;
    if (second.sectionFault) {
        acutPrintf("%s", second.sectionFault);
        return nullptr;
    }
    const int face = ChooseWallFace(second.faces, level, s, s - r, side, kGirtTol);
    if (face == 0) {
        acutPrintf("第二根柱没有与连接线成小于30度角的侧面，墙檩无法连到该柱：%s\n",
                   PvSteelRefreshObj::MembersInMessages(IdsOf({secondId})).GetString());
        return nullptr;
    }
    return &*second.faces[static_cast<size_t>(face - 1)];
}

// How far up from the level of the first column's foot, along up, both columns go.
double Reach(const SegmentLine& axis1, const SegmentLine& axis2, const AcGePlane& level, const AcGeVector3d& up) {
    const double top = std::min(std::max(axis1.start.z, axis1.end.z), std::max(axis2.start.z, axis2.end.z));
    if (up.z <= kGirtTol.equalVector()) return std::numeric_limits<double>::max();
    return (top - level.pointOnPlane().z) / up.z;
}

// Lays the girts of the two picked columns into the batch, as one run.
Step LayGirts(const AcDbObjectIdArray& picked, SagRodBatch& batch) {
    PvProfiledBar* columns[2] = {nullptr, nullptr};
    const auto closeAll = [&columns] {
        for (PvProfiledBar*& column : columns)
            if (column) column->close(), column = nullptr;
    };
    for (int i = 0; i < 2; ++i) {
        if (acdbOpenObject(columns[i], picked[i], AcDb::kForRead) != Acad::eOk) {
            columns[i] = nullptr;
            closeAll();
            acutPrintf("打开对象失败\n");
            return Step::kStop;
        }
    }
    const std::optional<SegmentLine> axis1 = AxisOf(*columns[0]);
    const std::optional<SegmentLine> axis2 = AxisOf(*columns[1]);
    if (!axis1 || !axis2) {
        closeAll();
        acutPrintf("获取柱基线失败\n");
        return Step::kStop;
    }
    // Both columns are cut at the level of the lower end of the first one.
    const AcGePlane level(axis1->start.z <= axis1->end.z ? axis1->start : axis1->end, AcGeVector3d::kZAxis);
    AcGePoint3d r, s;
    if (!level.intersectWith(AcGeLine3d(axis1->start, axis1->end), r, kGirtTol) ||
        !level.intersectWith(AcGeLine3d(axis2->start, axis2->end), s, kGirtTol)) {
        closeAll();
        acutPrintf("柱与水平面无交点\n");
        return Step::kStop;
    }
    // Two columns in one place give no wall to lay girts along.
    if (r.distanceTo(s) <= kGirtTol.equalPoint()) {
        closeAll();
        acutPrintf("两根柱位置重合，无法布置墙檩\n");
        return Step::kStop;
    }
    const ColumnFacts first = FactsOf(*columns[0], level);
    const ColumnFacts second = FactsOf(*columns[1], level);
    closeAll();
    // Columns that touch leave no span between them for a girt.
    if (OutlinesMeet(first.outline, second.outline, kGirtTol.equalPoint())) {
        acutPrintf("两根柱相接或重叠，其间无法布置墙檩：%s\n",
                   PvSteelRefreshObj::MembersInMessages(IdsOf({picked[0], picked[1]})).GetString());
        return Step::kStop;
    }

    // The side is asked for first: the columns' sections are told about after it.
    const std::optional<AcGeVector3d> side = AskSide(r, s);
    if (!side) return Step::kStop;
    if (first.sectionFault) {
        acutPrintf("%s", first.sectionFault);
        return Step::kStop;
    }
    const int firstFace = ChooseWallFace(first.faces, level, r, s - r, *side, kGirtTol);
    if (firstFace == 0) {
        acutPrintf("布置平面需与连接线成小于30度角");
        return Step::kStop;
    }
    const AcGePlane& firstPlane = *first.faces[static_cast<size_t>(firstFace - 1)];
    const AcGePlane* secondPlane = SecondColumnFace(firstPlane, r, s, second, level, *side, picked[1]);
    if (!secondPlane) return Step::kStop;
    const std::optional<WallGirtBase> base = GirtBaseBetweenFaces(firstPlane, r, *secondPlane, s);
    if (!base) return Step::kGoOn;
    AcGeVector3d up = base->normal.crossProduct((base->line.end - base->line.start).normal()).normal();
    if (up.z < 0) up = -up;

    MemberRun run;
    const CString attName = CDispGlobaFun::GetCurAttName(true, true);
    if (!attName.IsEmpty()) {
        const double reach = Reach(*axis1, *axis2, level, up);
        const WallGirtLines girts =
            LayWallGirtLines(base->line, up, base->normal, WallGirtSettings(), reach, kGirtTol.equalPoint());
        TellStationsLeftOut(girts.leftOut, "墙檩", "柱顶");
        for (const SegmentLine& girt : girts.paths) {
            AcDbLine path(girt.start, girt.end);
            const InsertionValues insertion{kGirtInsertionPoint, 0.0, 0.0, girts.rotationDegrees};
            const AcDbObjectId id =
                CreateMember(attName, kGirtKind, std::make_unique<ObjXBLIPos>(), insertion, MemberPath{&path});
            if (id.isNull()) continue;
            run.Add(id, girts.rotationDegrees, girts.reversed);
        }
    }
    batch.runs.push_back(run);
    return Step::kGoOn;
}

}  // namespace

void WallGirts() {
    CModuleResourceScope resources(reinterpret_cast<const void*>(&WallGirts));
    CWallPurlinDlg options;
    if (options.DoModal() != IDOK) return;
    const MemberBatchCommand command{"zbql", "\n请选择要布置檩条的柱：\n", "PV_钢柱,PV_平台柱,PV_抗风柱",
                                     SagRodFace::kWall, kGirtInsertionPoint};
    // Only the first two picked columns count.
    RunMemberBatches(command, [](const AcDbObjectIdArray& picked, SagRodBatch& batch) {
        return LayGirts(picked, batch) == Step::kGoOn;
    });
}

}  // namespace pvhub
