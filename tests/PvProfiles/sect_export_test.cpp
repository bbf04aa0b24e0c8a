/*
 * Checks that exporting a named section appends three closed plate outlines to the caller's list,
 * and that the delete call empties the list again.
 */
#include <gtest/gtest.h>

#include "PvProfiles/SectExport.h"
#include "acdbgeom/polyline.h"

namespace {

std::vector<std::pair<double, double>> Vertices(const AcDbPolyline& polyline) {
    std::vector<std::pair<double, double>> points;
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d point;
        polyline.getPointAt(i, point);
        points.emplace_back(point.x, point.y);
    }
    return points;
}

}  // namespace

TEST(SectExport, EmptyNameAppendsNothing) {
    std::vector<AcDbPolyline*> outlines;
    EXPECT_FALSE(CSectExport::ExportSectPolyline("", outlines));
    EXPECT_TRUE(outlines.empty());
}

TEST(SectExport, AnyNameGivesTheThreePlatesAfterWhatTheListHeld) {
    // The null entry plays the part of earlier content: the new outlines must start at index 1,
    // and the delete call at the end has to cope with it.
    std::vector<AcDbPolyline*> outlines{nullptr};
    ASSERT_TRUE(CSectExport::ExportSectPolyline("H300*150*6.5*9", outlines));
    ASSERT_EQ(outlines.size(), 4u);
    using Points = std::vector<std::pair<double, double>>;
    // The plates measure 100 by 5, 3 by 190 and 100 by 5 around the origin; the dimensions written
    // in the name do not enter these coordinates.
    EXPECT_EQ(Vertices(*outlines[1]), (Points{{-50, 100}, {50, 100}, {50, 95}, {-50, 95}}));
    EXPECT_EQ(Vertices(*outlines[2]), (Points{{-1.5, 95}, {1.5, 95}, {1.5, -95}, {-1.5, -95}}));
    EXPECT_EQ(Vertices(*outlines[3]), (Points{{-50, -100}, {50, -100}, {50, -95}, {-50, -95}}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(outlines[i]->isClosed());
        // Both checked variables start at values other than the expected ones, so a getter that
        // writes nothing fails.
        double bulge = 1.0;
        double start = 0.0;
        double end = 0.0;
        outlines[i]->getBulgeAt(0, bulge);
        outlines[i]->getWidthsAt(0, start, end);
        EXPECT_EQ(bulge, 0.0);
        EXPECT_EQ(start, -1.0);
    }
    // Null entries are skipped.
    EXPECT_TRUE(CSectExport::DeleteSectPolyline(outlines));
    EXPECT_TRUE(outlines.empty());
}
