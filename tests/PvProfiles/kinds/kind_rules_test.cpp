// The rules of the kinds at their edges: wall tests, stored centres, missing
// dimensions, the shared outline caches, weld-plate sides, and names that must
// survive regeneration.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "../catalogue_fixture.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecType.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/polyline.h"
#include "win32/message_sink.h"

namespace {

using Params = std::vector<std::pair<const char*, double>>;

// Unlike the table-driven measures, each test here builds the types and sizes it needs, often
// several in one loop.
class KindRules : public CatalogueTest {
protected:
    // Adds a further type on each call, so the cases of a loop do not share sizes or parameter
    // tables.
    PvSteelSecType& Type(secTypeAttdId kind, const char* prefix = "") {
        PvSteelSecType* type = AddType(-1, kind, "type", prefix);
        // ASSERT_NE cannot be used here, because it returns without a value and this function has
        // to return a reference.
        EXPECT_NE(type, nullptr);
        return *type;
    }
    static short Id(const PvSteelSec& size) { return size.SectionID().GetSecSizeID(); }

    // The box of a polyline's vertices: {xmin, ymin, xmax, ymax}.
    static std::vector<double> Box(const AcDbPolyline& polyline) {
        // Starts inside out, so the first vertex replaces all four limits.
        std::vector<double> box = {1e300, 1e300, -1e300, -1e300};
        for (unsigned i = 0; i < polyline.numVerts(); ++i) {
            AcGePoint2d p;
            polyline.getPointAt(i, p);
            // The new list is complete before it is assigned, so each limit is computed from the
            // old box. Arcs do not count: a circle of diameter 100 with vertices at (0, 50) and
            // (0, -50) gives {0, -50, 0, 50}.
            box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
        }
        return box;
    }
};

// A marker that is compared but never dereferenced. Being non-null, it tells a pointer that was
// left alone from one that was set to null.
const PvPolylineArray* const kUntouched = reinterpret_cast<const PvPolylineArray*>(0x10);

// What counts is the clear space, the outer size less twice the wall: 8 - 2·4 = 0 is refused,
// 8.001 - 8 is drawn. The rectangular tube is tried with each side too small in turn, since one is
// enough to refuse it.
TEST_F(KindRules, HollowSectionsNeedAThousandthOfAMillimetreBetweenTheirWalls) {
    const struct {
        secTypeAttdId kind;
        Params params;
        bool drawn;
    } cases[] = {
        {kSecSeamlessTube, {{"D", 8}, {"T", 4}}, false},
        {kSecSeamlessTube, {{"D", 8.001}, {"T", 4}}, true},
        {kSecWeldedThinTube, {{"D", 8}, {"T", 4}}, false},
        {kSecSquareTube, {{"B", 8}, {"T", 4}}, false},
        {kSecSquareTube, {{"B", 8.01}, {"T", 4}}, true},
        {kSecRectTube, {{"B", 100}, {"H", 8}, {"T", 4}}, false},
        {kSecRectTube, {{"B", 8}, {"H", 100}, {"T", 4}}, false},
        {kSecRectTube, {{"B", 8.01}, {"H", 8.01}, {"T", 4}}, true},
    };
    for (const auto& c : cases) {
        PvSteelSecType& type = Type(c.kind);
        const PvSteelSec* size = AddSize(type, "s", c.params);
        const PvPolylineArray* outlines = kUntouched;
        EXPECT_EQ(type.GetClosedArea(Id(*size), outlines, true), c.drawn) << "kind " << c.kind;
        if (c.drawn) {
            // Fatal, because the next line would otherwise dereference the marker after a refused
            // request.
            ASSERT_NE(outlines, kUntouched);
            EXPECT_EQ(outlines->size(), 2u);
        } else {
            // A refusal must not clear the caller's pointer either.
            EXPECT_EQ(outlines, kUntouched) << "kind " << c.kind;
        }
    }
}

// Guards the limit case from the other side: being drawn is not enough, the inner circle must have
// its true radius.
TEST_F(KindRules, TheThinnestTubeStillHasItsInnerCircle) {
    PvSteelSecType& type = Type(kSecSeamlessTube);
    const PvSteelSec* size = AddSize(type, "s", {{"D", 8.001}, {"T", 4}});
    const PvPolylineArray* outlines = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*size), outlines, true));
    AcGePoint2d top;
    (*outlines)[1]->getPointAt(0, top);
    // Polyline 1 is the inner circle and its vertex 0 the topmost point: 8.001 / 2 - 4 = 0.0005.
    EXPECT_NEAR(top.y, 0.0005, 1e-9);
}

// Sizes with all their dimensions are used, so the refusal comes from the kind and not from a
// missing value.
TEST_F(KindRules, OpenSectionsHaveNoSplitFormAndLeaveThePointerAlone) {
    const struct {
        secTypeAttdId kind;
        Params params;
    } cases[] = {
        {kSecEqualAngle, {{"B", 100}, {"T", 10}}},
        {kSecUnequalAngle, {{"B", 100}, {"b", 63}, {"T", 8}}},
        {kSecRolledChannel, {{"B", 75}, {"H", 200}, {"Tw", 9}, {"Tf", 11}}},
        {kSecRolledTWide, {{"B", 200}, {"H", 100}, {"Tw", 8}, {"Tf", 12}}},
        {kSecLippedChannel, {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}}},
        {kSecLippedZ, {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}}},
        {kSecSlopedLipZ, {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}}},
    };
    for (const auto& c : cases) {
        PvSteelSecType& type = Type(c.kind);
        const PvSteelSec* size = AddSize(type, "s", c.params);
        const PvPolylineArray* outlines = kUntouched;
        EXPECT_FALSE(type.GetClosedArea(Id(*size), outlines, false)) << "kind " << c.kind;
        EXPECT_EQ(outlines, kUntouched) << "kind " << c.kind;
    }
}

// A tube has no plates to take apart, so both forms hold the outer circle first and the inner one
// second.
TEST_F(KindRules, ATubeSplitsIntoTheSameTwoCircles) {
    PvSteelSecType& type = Type(kSecSeamlessTube);
    const PvSteelSec* size = AddSize(type, "s", {{"D", 100}, {"T", 4}});
    const PvPolylineArray* whole = nullptr;
    const PvPolylineArray* split = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*size), whole, true));
    ASSERT_TRUE(type.GetClosedArea(Id(*size), split, false));
    ASSERT_EQ(split->size(), 2u);
    // Boxes are compared by value because the two forms are separate polylines. They are {0, -50,
    // 0, 50} and {0, -46, 0, 46} here.
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Box(*(*split)[i]), Box(*(*whole)[i]));
}

TEST_F(KindRules, AChannelIsDrawnAboutItsStoredCentreAtItsFullWidth) {
    PvSteelSecType& type = Type(kSecRolledChannel, "[");
    // X0 is 30 and not half the width, 37.5, so an outline drawn about the middle would show up as
    // -37.5 to 37.5.
    const PvSteelSec* stored =
        AddSize(type, "[20a", {{"B", 75}, {"H", 200}, {"Tw", 9}, {"Tf", 11}, {"X0", 30}, {"Y0", 100}});
    const PvPolylineArray* outlines = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*stored), outlines, true));
    // 75 wide from the stored centre: the web's back at -30, the flange tips at 45.
    EXPECT_EQ(Box(*outlines->front()), (std::vector<double>{-30, -100, 45, 100}));
}

// The split request fails but still has a side effect: the missing X0 and Y0 are stored in the
// size. Code that reads them afterwards can count on that.
TEST_F(KindRules, AChannelSettlesItsCentreEvenWhenAskedForTheSplitForm) {
    PvSteelSecType& type = Type(kSecRolledChannel, "[");
    const PvSteelSec* size = AddSize(type, "[20a", {{"B", 75}, {"H", 200}, {"Tw", 9}, {"Tf", 11}});
    const PvPolylineArray* outlines = kUntouched;
    // Handed a const pointer, the test still sees the size change, as the request works on the
    // type's own size found by number.
    EXPECT_FALSE(type.GetClosedArea(Id(*size), outlines, false));
    EXPECT_EQ(outlines, kUntouched);
    double x0 = 0;
    double y0 = 0;
    ASSERT_TRUE(size->GetParamValue("X0", x0));
    ASSERT_TRUE(size->GetParamValue("Y0", y0));
    // Half of B, 75 / 2, with Y0 as half of H below.
    EXPECT_EQ(x0, 37.5);
    EXPECT_EQ(y0, 100);
    // The complete form now uses the centre that the refused request stored.
    ASSERT_TRUE(type.GetClosedArea(Id(*size), outlines, true));
    EXPECT_EQ(Box(*outlines->front()), (std::vector<double>{-37.5, -100, 37.5, 100}));
}

// The stored X0 of 50 is ignored and the width stays at ±B/2. Y0 does count: with H1 = 400 the
// outline runs from -150 to 400 - 150 = 250.
TEST_F(KindRules, ATaperedHTakesItsHeightFromTheStoredCentreAndItsWidthFromTheFlanges) {
    PvSteelSecType& type = Type(kSecTaperedHSymmetric);
    const PvSteelSec* size =
        AddSize(type, "s", {{"H1", 400}, {"H2", 300}, {"B", 200}, {"Tw", 6}, {"T", 10}, {"X0", 50}, {"Y0", 150}});
    const PvPolylineArray* outlines = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*size), outlines, true));
    EXPECT_EQ(Box(*outlines->front()), (std::vector<double>{-100, -150, 100, 250}));
    // The same variable now points to the split list: the lower flange from -150 to -140 and the
    // upper from 240 to 250, each T = 10 thick and placed by the same Y0.
    ASSERT_TRUE(type.GetClosedArea(Id(*size), outlines, false));
    ASSERT_EQ(outlines->size(), 2u);
    EXPECT_EQ(Box(*(*outlines)[0]), (std::vector<double>{-100, -150, 100, -140}));
    EXPECT_EQ(Box(*(*outlines)[1]), (std::vector<double>{-100, 240, 100, 250}));
}

// Without stored values the centre is B/2 = 100 and H1/2 = 200. The larger end height decides; H2
// plays no part.
TEST_F(KindRules, ATaperedHWithoutItsCentreStoresItWhenDrawn) {
    PvSteelSecType& type = Type(kSecTaperedHOneSided);
    const PvSteelSec* size = AddSize(type, "s", {{"H1", 400}, {"H2", 300}, {"B", 200}, {"Tw", 6}, {"T", 10}});
    const PvPolylineArray* outlines = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*size), outlines, true));
    double x0 = 0;
    double y0 = 0;
    EXPECT_TRUE(size->GetParamValue("X0", x0));
    EXPECT_TRUE(size->GetParamValue("Y0", y0));
    EXPECT_EQ(x0, 100);
    EXPECT_EQ(y0, 200);
    EXPECT_EQ(Box(*outlines->front()), (std::vector<double>{-100, -200, 100, 200}));
}

// B and H are swapped between the runs and the results must not change: the larger, 300, gives
// both extents, and half of it both centre coordinates.
TEST_F(KindRules, ACruciformFillsTheSquareOfItsLargerDimension) {
    for (const auto& [B, H] : {std::pair{200.0, 300.0}, std::pair{300.0, 200.0}}) {
        PvSteelSecType& type = Type(kSecCruciform);
        const PvSteelSec* size = AddSize(type, "s", {{"B", B}, {"H", H}, {"Tw", 10}, {"Tf", 20}});
        AcGePoint2d centre;
        double height = 0;
        double width = 0;
        ASSERT_TRUE(type.CalcSecCenterPt(*size, centre));
        ASSERT_TRUE(type.GetSecExtent(*size, height, width));
        EXPECT_EQ(centre, AcGePoint2d(150, 150));
        EXPECT_EQ(height, 300);
        EXPECT_EQ(width, 300);
    }
}

// A rule must read all it needs before it writes anything, so a failure leaves neither half a name
// nor one changed coordinate.
TEST_F(KindRules, AMissingDimensionFailsTheRuleAndLeavesNameAndOutputsAlone) {
    const struct {
        secTypeAttdId kind;
        Params params;  // each lacks one dimension its rules read
        // False for the tapered H alone: it lacks H2, which its name and centre need, while its
        // extent comes from H1 and B.
        bool extentNeedsIt;
    } cases[] = {
        {kSecTaperedHOneSided, {{"H1", 600}, {"B", 200}, {"Tw", 8}, {"T", 10}}, false},
        {kSecRolledTWide, {{"H", 100}, {"Tw", 8}, {"Tf", 12}}, true},
        {kSecSeamlessTube, {{"T", 4}}, true},
        {kSecUnequalAngle, {{"B", 100}, {"T", 8}}, true},
        {kSecWeldedBox, {{"H", 600}, {"T1", 30}, {"T2", 20}}, true},
        {kSecCruciform, {{"H", 300}, {"Tw", 10}, {"Tf", 20}}, true},
        {kSecLippedZ, {{"H", 160}, {"A", 20}, {"T", 2.5}}, true},
        {kSecSlopedLipZ, {{"H", 160}, {"B", 60}, {"T", 2.5}}, true},
        {kSecFlatBar, {{"d", 10}}, true},
        {kSecRoundBeanPlate, {{"g", 35}}, true},
    };
    for (const auto& c : cases) {
        PvSteelSecType& type = Type(c.kind, "P");
        // The size starts with a name so that an emptied or partly built one would be noticed.
        PvSteelSec* size = AddSize(type, "old", c.params);
        EXPECT_FALSE(type.GenSecSizeName(*size)) << "kind " << c.kind;
        EXPECT_EQ(size->SizeName(), "old");
        AcGePoint2d centre(-1, -1);
        double height = -1;
        double width = -1;
        EXPECT_FALSE(type.CalcSecCenterPt(*size, centre)) << "kind " << c.kind;
        EXPECT_EQ(type.GetSecExtent(*size, height, width), !c.extentNeedsIt) << "kind " << c.kind;
        EXPECT_EQ(centre, AcGePoint2d(-1, -1));
        // The tapered H did get its extent, so the check for untouched values applies only to the
        // kinds that failed.
        if (c.extentNeedsIt) {
            EXPECT_EQ(height, -1);
            EXPECT_EQ(width, -1);
        }
    }
}

// The second size lacks Tf. Its failed request must not disturb the outline already handed out for
// the first, which the test reads again afterwards.
TEST_F(KindRules, AFailedOutlineRequestKeepsTheCachedPolylines) {
    PvSteelSecType& type = Type(kSecWeldedH);
    const PvSteelSec* full = AddSize(type, "a", {{"B", 200}, {"H", 400}, {"Tw", 8}, {"Tf", 12}});
    const PvSteelSec* lacking = AddSize(type, "b", {{"B", 200}, {"H", 400}, {"Tw", 8}});
    const PvPolylineArray* first = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*full), first, true));
    const PvPolylineArray* second = kUntouched;
    EXPECT_FALSE(type.GetClosedArea(Id(*lacking), second, true));
    EXPECT_EQ(second, kUntouched);
    EXPECT_EQ(Box(*first->front()), (std::vector<double>{-100, -200, 100, 200}));
    // Adding to a short gives an int, hence the cast back. The type has two sizes, so five past
    // the second is an empty slot.
    EXPECT_FALSE(type.GetClosedArea(static_cast<short>(Id(*lacking) + 5), second, true)) << "no size in that slot";
}

// Callers may keep the returned list: asking again for the same size yields the same list and
// polyline, and asking for another size leaves it alone.
TEST_F(KindRules, OutlineRequestsReuseTheSizesKeptPolylines) {
    PvSteelSecType& type = Type(kSecRolledHWide, "HW");
    const PvSteelSec* small = AddSize(type, "a", {{"B", 100}, {"H", 100}, {"Tw", 6}, {"Tf", 8}});
    const PvSteelSec* large = AddSize(type, "b", {{"B", 200}, {"H", 200}, {"Tw", 8}, {"Tf", 12}});
    const PvPolylineArray* first = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*small), first, true));
    // Remembered before the second request, to show that the polyline itself is kept and not just
    // the list around it.
    const AcDbPolyline* polyline = first->front();
    const PvPolylineArray* again = nullptr;
    ASSERT_TRUE(type.GetClosedArea(Id(*small), again, true));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->front(), polyline);
    EXPECT_EQ(again->front()->numVerts(), 12u) << "refilled, not appended to";
    ASSERT_TRUE(type.GetClosedArea(Id(*large), again, true));
    EXPECT_NE(again, first);
    EXPECT_EQ(Box(*again->front()), (std::vector<double>{-100, -100, 100, 100}));
    // Checked last, after the larger size was drawn: a cache shared by the whole type would show
    // ±100 here instead of ±50.
    EXPECT_EQ(Box(*first->front()), (std::vector<double>{-50, -50, 50, 50})) << "the other size's outline stays";
}

// An answer of true does not promise an outline. The diamond plate says yes and leaves the pointer
// as it was, so callers must start from null and test it.
TEST_F(KindRules, PlatesAndPanelsHandOutNoOutline) {
    const struct {
        secTypeAttdId kind;
        bool answer;  // the diamond plate answers yes, with no list
    } cases[] = {
        {kSecDiamondPlate, true},   {kSecLentilPlate, false},   {kSecRoundBeanPlate, false}, {kSecProfiledSheet, false},
        {kSecSandwichPanel, false}, {kSecSkylightPanel, false}, {kSecGrating, false},
    };
    for (const auto& c : cases) {
        PvSteelSecType& type = Type(c.kind);
        // One set of values serves all seven kinds, each reading the parameters it knows.
        const PvSteelSec* size = AddSize(type, "s", {{"d", 4}, {"g", 30}, {"w", 1000}});
        for (bool whole : {true, false}) {
            const PvPolylineArray* outlines = kUntouched;
            EXPECT_EQ(type.GetClosedArea(Id(*size), outlines, whole), c.answer) << "kind " << c.kind;
            EXPECT_EQ(outlines, kUntouched) << "kind " << c.kind;
        }
        const AcDbPolyline* single = nullptr;
        // The single outline is refused for every kind here, the diamond plate included, although
        // its list request answers true.
        EXPECT_FALSE(size->GetSingleArea(single)) << "kind " << c.kind;
    }
}

// A grating has no extent, so the rectangle has no size. It still starts at minus the centre,
// which is half of d: 30 / 2 = 15.
TEST_F(KindRules, AGratingsBoundingRectangleIsAPoint) {
    PvSteelSecType& type = Type(kSecGrating);
    const PvSteelSec* size = AddSize(type, "G", {{"d", 30}, {"w", 1000}});
    AcDbPolyline* rectangle = nullptr;
    ASSERT_TRUE(size->GetLargestArea(rectangle));
    // The rectangle is made for the caller, who has to delete it, unlike the cached lists from
    // GetClosedArea.
    const std::unique_ptr<AcDbPolyline> owned(rectangle);
    EXPECT_EQ(Box(*rectangle), (std::vector<double>{-15, -15, -15, -15}));
}

// Fields come in table order, visible before hidden, joined by "*". With hidden ones shown, 100,
// 200, nothing and 8 give "L100*200**8".
TEST_F(KindRules, GenericNamesFollowTheParameterTables) {
    const struct {
        secTypeAttdId kind;
        bool showHidden;
        const char* name;
    } cases[] = {
        {kSecWeldedL, false, "L100*200"},
        {kSecWeldedL, true, "L100*200**8"},  // T1 has no value: its field stays empty
        {kSecWeldedH, true, "L100*200"},  // the welded H names by visible parameters only
    };
    for (const auto& c : cases) {
        PvSteelSecType& type = Type(c.kind, "L");
        type.InsertParam("B", "宽", true);
        type.InsertParam("H", "高", true);
        type.InsertParam("T1", "横板厚", false);
        type.InsertParam("T2", "竖板厚", false);
        type.SetShowHideData(c.showHidden);
        // Added after the tables are filled. A parameter inserted later would be given a value in
        // existing sizes, and T1 would no longer be empty.
        PvSteelSec* size = AddSize(type, "s", {{"B", 100}, {"H", 200}, {"T2", 8}});
        EXPECT_TRUE(type.GenSecSizeName(*size));
        EXPECT_EQ(size->SizeName(), c.name) << "kind " << c.kind;
    }
}

// The size does have a value for B, but the type's table does not list it, so nothing follows the
// prefix.
TEST_F(KindRules, TypesWithoutParametersNameSizesByThePrefix) {
    for (secTypeAttdId kind : {kSecWeldedH, kSecWeldedL}) {
        PvSteelSecType& type = Type(kind, "BH");
        PvSteelSec* size = AddSize(type, "s", {{"B", 100}});
        EXPECT_TRUE(type.GenSecSizeName(*size));
        EXPECT_EQ(size->SizeName(), "BH");
    }
}

// The side of each weld plate is the plate's outer face in the complete outline:
// edge side - 1 of the size's first outline polyline.
TEST_F(KindRules, WeldPlateSidesLieOnThePlatesOuterFaces) {
    // What one plate's side must look like: a straight edge parallel to an axis, described by the
    // coordinate that does not change.
    struct Face {
        // Counted from 1. The cruciform goes up to 29, one past its 28 outline edges, and that
        // number must still give a face, at x = -5.
        int side;
        char axis;  // the coordinate that stays constant along the face
        double value;  // ... and its value
    };
    const struct {
        secTypeAttdId kind;
        Params params;
        std::vector<Face> faces;  // in the order the plates are listed
    } cases[] = {
        {kSecWeldedH, {{"B", 200}, {"H", 400}, {"Tw", 8}, {"Tf", 12}}, {{3, 'x', -4}, {6, 'y', 200}, {12, 'y', -200}}},
        {kSecWeldedL, {{"B", 100}, {"H", 200}, {"T1", 10}, {"T2", 8}}, {{1, 'x', -50}, {4, 'y', -90}}},
        {kSecTaperedHSymmetric,
         {{"H1", 400}, {"H2", 300}, {"B", 200}, {"Tw", 6}, {"T", 10}},
         {{3, 'x', -3}, {6, 'y', 200}, {12, 'y', -200}}},
        {kSecWeldedBox,
         {{"B", 400}, {"H", 600}, {"T1", 30}, {"T2", 20}},
         {{3, 'x', -160}, {9, 'x', 160}, {6, 'y', 300}, {12, 'y', -300}}},
        {kSecCruciform,
         {{"B", 200}, {"H", 300}, {"Tw", 10}, {"Tf", 20}},
         {{14, 'y', 150}, {28, 'y', -150}, {7, 'x', -150}, {21, 'x', 150}, {29, 'x', -5}, {4, 'y', -5}, {24, 'y', -5}}},
    };
    for (const auto& c : cases) {
        PvSteelSecType& type = Type(c.kind);
        const PvSteelSec* size = AddSize(type, "s", c.params);
        std::vector<WeldPlate> plates;
        type.GetWeldPlateAry(plates);
        // Fatal, as plates and faces are read in parallel by the same index.
        ASSERT_EQ(plates.size(), c.faces.size()) << "kind " << c.kind;
        for (size_t i = 0; i < plates.size(); ++i) {
            const Face& face = c.faces[i];
            EXPECT_EQ(plates[i].side, face.side) << "kind " << c.kind;
            AcDbCurve* edge = nullptr;
            // Sides count from 1 and edges from 0. For the welded H, side 3 is edge 2, from (-4,
            // -188) to (-4, 188).
            ASSERT_TRUE(size->GetSecEdge(plates[i].side - 1, edge)) << "kind " << c.kind;
            // Each edge is a new curve that the caller owns, so it is released at the end of every
            // round.
            const std::unique_ptr<AcDbCurve> owned(edge);
            AcGePoint3d start;
            AcGePoint3d end;
            edge->getStartPoint(start);
            edge->getEndPoint(end);
            const double a = face.axis == 'x' ? start.x : start.y;
            const double b = face.axis == 'x' ? end.x : end.y;
            // Both ends are checked: one alone would also fit an edge that only touches the face
            // at a corner.
            EXPECT_EQ(a, face.value) << "kind " << c.kind << " side " << face.side;
            EXPECT_EQ(b, face.value) << "kind " << c.kind << " side " << face.side;
        }
    }
}

// Regeneration (adding, renaming or removing a parameter) renames every size of a
// type. Kinds whose rule has no dimension to put in the name keep the names they
// carry, so "I20a" and "I20b" stay apart.
TEST_F(KindRules, RealNamesSurviveRegenerationForKindsNamedByThePrefix) {
    // Rolled sections and panels whose generated name is the prefix alone. If regeneration applied
    // that rule to them, both sizes below would end up as "I".
    for (secTypeAttdId kind :
         {kSecRolledI, kSecRolledLightI, kSecRolledChannel, kSecHfWeldedLightH, kSecRolledLightChannel,
          kSecProfiledSheet, kSecSandwichPanel, kSecSkylightPanel, kSecGrating}) {
        PvSteelSecType& type = Type(kind, "I");
        type.InsertParam("B", "宽", true);
        // The values cover the different kinds of the loop: flange and web sizes for the sections,
        // d for the sheets and panels.
        PvSteelSec* a = AddSize(type, "I20a", {{"B", 100}, {"H", 200}, {"Tw", 7}, {"Tf", 11.4}, {"d", 1}});
        PvSteelSec* b = AddSize(type, "I20b", {{"B", 102}, {"H", 200}, {"Tw", 9}, {"Tf", 11.4}, {"d", 1}});
        // The three calls trigger the three causes of regeneration in turn, and each one has to
        // succeed for the names to prove anything.
        ASSERT_TRUE(type.InsertParam("X", "X", true));
        ASSERT_TRUE(type.ModifyParam("X", "Y", "Y", false));
        pv::ui::RecordingMessageSink answers;  // OK to removing a parameter from a type with sizes
        // Declared after the sink it installs, so it is destroyed first and the sink outlives its
        // use.
        const pv::ui::ScopedMessageSink scope(answers);
        ASSERT_TRUE(type.RemoveParam("Y"));
        EXPECT_EQ(a->SizeName(), "I20a") << "kind " << kind;
        EXPECT_EQ(b->SizeName(), "I20b") << "kind " << kind;

        PvSteelSec* unnamed = nullptr;
        PvSteelSecType::NewSteelSec(unnamed);
        // This size never joins a type, so the test has to delete it.
        const std::unique_ptr<PvSteelSec> owned(unnamed);
        // The rule itself still works: a size without a name gets the prefix. Only names that are
        // already there are kept.
        EXPECT_TRUE(type.GenSecSizeName(*unnamed));
        EXPECT_EQ(unnamed->SizeName(), "I") << "kind " << kind;
    }
}

// Uses both dimensions, 10·60 = 600 mm². Taking the thickness for both sides would give 100 mm²
// and 0.785 kg/m.
TEST_F(KindRules, AFlatBarIsMeasuredOverItsWidthNotAsASquare) {
    PvSteelSecType& type = Type(kSecFlatBar, "-");
    const PvSteelSec* size = AddSize(type, "-10*60", {{"d", 10}, {"b", 60}});
    double area = 0;
    double weight = 0;
    ASSERT_TRUE(size->GetSectArea(area));
    ASSERT_TRUE(size->GetWeightPerMeter(weight));
    EXPECT_NEAR(area, 600, 1e-9);
    EXPECT_NEAR(weight, 4.71, 1e-9);
    AcDbPolyline* rectangle = nullptr;
    ASSERT_TRUE(size->GetLargestArea(rectangle));
    const std::unique_ptr<AcDbPolyline> owned(rectangle);
    // The width b lies along x and the thickness d along y, centred on the origin: ±60/2 and
    // ±10/2.
    EXPECT_EQ(Box(*rectangle), (std::vector<double>{-30, -5, 30, 5}));
}

}  // namespace
