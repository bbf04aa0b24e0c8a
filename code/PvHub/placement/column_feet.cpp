/*
 * Leaves out of a member list the columns whose foot rests on another column. The centre lines of
 * model space's columns are gathered once, lower end first; the given members are then looked up
 * among them by id, and a match has its lower end tested against the other lines. A member with no
 * line in that set, such as a beam, is kept.
 */
#include "column_feet.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "PvAttribStore/ObjectKind.h"
#include "PvEntities/ProfiledBar.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "equal_members.h"
#include "model_space_walk.h"

namespace pvhub {

namespace {

struct ColumnLine {
    AcDbObjectId id;
    AcGePoint3d low, high;  // the centre line's lower and upper end
};

// The centre line of a column, lower end first; none for another member or a column
// without one.
std::optional<ColumnLine> ColumnLineOf(const AcDbObjectId& id, const PvProfiledBar& bar) {
    if (bar.GetKind() != Object::kSteelColumn) return std::nullopt;
    const std::unique_ptr<AcDbCurve> line(bar.GetSecMidCurve());
    AcGePoint3d start, end;
    if (!line || line->getStartPoint(start) != Acad::eOk || line->getEndPoint(end) != Acad::eOk) return std::nullopt;
    // A column may be drawn from the top down; the swap keeps low as the foot, which
    // StandsOnAnother relies on.
    if (end.z < start.z) std::swap(start, end);
    return ColumnLine{id, start, end};
}

std::vector<ColumnLine> ColumnsOfModelSpace() {
    std::vector<ColumnLine> columns;
    ForEachModelSpaceEntity(AcDb::kForRead, [&columns](AcDbEntity& entity) {
        if (const PvProfiledBar* bar = PvProfiledBar::cast(&entity))
            if (auto line = ColumnLineOf(entity.objectId(), *bar)) columns.push_back(*line);
    });
    return columns;
}

// Whether the point lies on the segment from a to b, within the tolerance.
bool IsOnSegment(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeVector3d along = b - a;
    const double squared = along.dotProduct(along);
    // t is the point's projection as a fraction of the segment; a segment of no length takes 0,
    // which avoids the division and measures to a.
    double t = squared > 0 ? (point - a).dotProduct(along) / squared : 0;
    // Clamping measures a point past an end to that end: with a shaft from z 0 to 3000, a foot at
    // 3000.5 gets t 1 and lies 0.5 away, so it still counts as on it.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return point.distanceTo(a + along * t) <= kSamePlaceTol;
}

bool StandsOnAnother(const ColumnLine& column, const std::vector<ColumnLine>& columns) {
    // The column's own line is passed over, since its foot lies on it by definition.
    for (const ColumnLine& other : columns)
        if (other.id != column.id && IsOnSegment(column.low, other.low, other.high)) return true;
    return false;
}

}  // namespace

AcDbObjectIdArray WithoutColumnsOnColumns(const AcDbObjectIdArray& members, int& skipped) {
    skipped = 0;
    const std::vector<ColumnLine> columns = ColumnsOfModelSpace();
    AcDbObjectIdArray kept;
    for (int i = 0; i < members.length(); ++i) {
        bool onColumn = false;
        for (const ColumnLine& column : columns)
            if (column.id == members[i]) onColumn = StandsOnAnother(column, columns);
        if (onColumn)
            ++skipped;
        else
            kept.append(members[i]);
    }
    return kept;
}

}  // namespace pvhub
