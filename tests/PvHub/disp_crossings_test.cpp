// Overlapping segments, crossings of the first segments of two polylines, and layers
// made on demand.
#include <gtest/gtest.h>

#include <memory>

#include "PvHub/DispGlobaFun.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"

namespace {

// An open polyline of one segment. The bulge belongs to the first vertex because a vertex's bulge
// shapes the segment that leaves it; 0 keeps it straight.
std::unique_ptr<AcDbPolyline> Segment(AcGePoint2d from, AcGePoint2d to, double bulge = 0) {
    auto polyline = std::make_unique<AcDbPolyline>(2);
    polyline->addVertexAt(0, from, bulge);
    polyline->addVertexAt(1, to);
    return polyline;
}

TEST(DispGlobaFunCrossings, SegmentsOverlapWhenTheirEndsMeetEitherWayRound) {
    const AcGeLineSeg2d base({0, 0}, {100, 0});
    // Each end lies 0.5 from the opposite end of base and still counts as meeting it, while the 2
    // missing from the shorter segment is too much.
    const AcGeLineSeg2d reversed({100.5, 0}, {0, 0.5});
    const AcGeLineSeg2d shorter({0, 0}, {98, 0});
    EXPECT_TRUE(CDispGlobaFun::IsFullOverLap(&base, &base));
    EXPECT_TRUE(CDispGlobaFun::IsFullOverLap(&base, &reversed));
    EXPECT_FALSE(CDispGlobaFun::IsFullOverLap(&base, &shorter));
}

TEST(DispGlobaFunCrossings, FirstSegmentsOfTwoPolylines) {
    struct Case {
        std::unique_ptr<AcDbPolyline> first;
        std::unique_ptr<AcDbPolyline> second;
        // With extend, crossings beyond the ends count: x = 20 is past the first segment's end at
        // 10 and is found only then. Parallel lines have none either way.
        bool extend;
        int crossings;
        AcGePoint3d firstCrossing;
    };
    Case cases[] = {
        {Segment({0, 0}, {10, 0}), Segment({5, -5}, {5, 5}), false, 1, {5, 0, 0}},
        {Segment({0, 0}, {10, 0}), Segment({20, -5}, {20, 5}), false, 0, {}},
        {Segment({0, 0}, {10, 0}), Segment({20, -5}, {20, 5}), true, 1, {20, 0, 0}},
        {Segment({0, 0}, {10, 0}), Segment({0, 5}, {10, 5}), true, 0, {}},
        // A half circle of radius 5 above the x axis, centre (5,0), crossed by x = 5.
        {Segment({0, 0}, {10, 0}, -1), Segment({5, -10}, {5, 10}), false, 1, {5, 5, 0}},
        {Segment({5, -10}, {5, 10}), Segment({0, 0}, {10, 0}, -1), false, 1, {5, 5, 0}},
        {Segment({0, 0}, {10, 0}, -1), Segment({0, 20}, {10, 20}), false, 0, {}},
        {nullptr, Segment({0, 0}, {10, 0}), true, 0, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new array for each case keeps one case's points out of the next one's count. The
        // upright line would meet the full circle at (5,-5) too, so the count of 1 shows that only
        // the arc itself is crossed.
        AcGePoint3dArray points;
        CDispGlobaFun::GetPolylineInterePoint(cases[i].first, cases[i].second, points, cases[i].extend);
        ASSERT_EQ(points.length(), cases[i].crossings) << i;
        if (cases[i].crossings > 0) {
            EXPECT_TRUE(points[0].isEqualTo(cases[i].firstCrossing, AcGeTol(1e-6, 1e-6))) << i;
        }
    }
}

TEST(DispGlobaFunLayers, MadeOnceThenFound) {
    AcDbDatabase db;
    // createLayer is given no database, so the layer goes to the working one, which has to be set
    // first.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    CDispGlobaFun helpers;
    AcDbObjectId made;
    ASSERT_EQ(helpers.createLayer("PV_立面辅助线", made), Acad::eOk);
    EXPECT_FALSE(made.isNull());
    AcDbObjectId found;
    ASSERT_EQ(helpers.createLayer("PV_立面辅助线", found), Acad::eOk);
    EXPECT_EQ(found, made);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(table->has("PV_立面辅助线"));
    // An opened table has to be closed again before its database goes away.
    table->close();
    // The database is local to this test, so the host must not keep a pointer to it.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
