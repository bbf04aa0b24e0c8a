/*
 * Draws three lines for each test and selects them by explicit mode and points, by scripted
 * answers to the prompt, and through aced::selectObjects with its report. The helper select turns
 * one acedSSGet call into a list of ids and checks the life of the set on the way. The expected
 * lists rest on the order in which SetUp creates the lines, because sets come back in creation
 * order and a pick prefers the latest entity.
 */
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "editor_fixture.h"

namespace {

class SelectionTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        axisA_ = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), "AXIS");
        axisB_ = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 8, 0), "AXIS");
        // Lies at y = 1 from x = 2 to 4, touching neither axis, so a window or pick can reach it
        // alone. It is created last, which makes it the answer to "last" and the end of every full
        // list.
        other_ = addLine(AcGePoint3d(2, 1, 0), AcGePoint3d(4, 1, 0), "BEAM");
    }

    // The ids of a selection, freeing its set; empty when it failed.
    static std::vector<AcDbObjectId> select(const char* mode, const ads_point a, const ads_point b,
                                            const resbuf* filter) {
        ads_name ss;
        // A failed call returns here, before any length, name or free call touches ss.
        if (acedSSGet(mode, a, b, filter, ss) != RTNORM) return {};
        Adesk::Int32 length = 0;
        EXPECT_EQ(acedSSLength(ss, &length), RTNORM);
        std::vector<AcDbObjectId> ids;
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity;
            AcDbObjectId id;
            EXPECT_EQ(acedSSName(ss, i, entity), RTNORM);
            EXPECT_EQ(acdbGetObjectId(id, entity), Acad::eOk);
            ids.push_back(id);
        }
        // The index one past the end must be refused; with three entities that is index 3.
        ads_name entity;
        EXPECT_EQ(acedSSName(ss, length, entity), RTERROR);
        EXPECT_EQ(acedSSFree(ss), RTNORM);
        // A second free of the same name must fail, which shows that the first one really ended
        // the set.
        EXPECT_EQ(acedSSFree(ss), RTERROR);
        return ids;
    }

    AcDbObjectId axisA_, axisB_, other_;
};

using Ids = std::vector<AcDbObjectId>;

TEST_F(SelectionTest, WindowCrossingAndFiltersInCreationOrder) {
    // The box spans y from -1 to 2. axisB_ runs up to y = 8, so "W" leaves it out while "C" takes
    // it for crossing the edge.
    const ads_point lo = {-1, -1, 0}, hi = {11, 2, 0};
    EXPECT_EQ(select("W", lo, hi, nullptr), (Ids{axisA_, other_}));
    EXPECT_EQ(select("C", lo, hi, nullptr), (Ids{axisA_, axisB_, other_}));
    resbuf* axis = acutBuildList(8, "axis", 0);
    // Swapped corners must give the same box, and the lower-case "axis" must match the layer AXIS.
    EXPECT_EQ(select("C", hi, lo, axis), (Ids{axisA_, axisB_}));
    // The previous selection must still be known although select has already freed its set.
    EXPECT_EQ(select("P", nullptr, nullptr, nullptr), (Ids{axisA_, axisB_}));
    acutRelRb(axis);
    // Commas separate alternatives and L* is a wildcard, so LINE passes the first test. Both
    // conditions must hold, which leaves only the line on BEAM.
    resbuf* byType = acutBuildList(RTDXF0, "CIRCLE,L*", 8, "BEAM,NONE", 0);
    EXPECT_EQ(select("X", nullptr, nullptr, byType), (Ids{other_}));
    acutRelRb(byType);
    resbuf* none = acutBuildList(RTDXF0, "ARC", 0);
    EXPECT_EQ(select("X", nullptr, nullptr, none), Ids{});
    acutRelRb(none);
    // The failed, filtered and previous selections above must not leave a set behind either.
    EXPECT_EQ(aced::liveSelectionSetCount(), 0);
}

TEST_F(SelectionTest, APickTakesTheLatestEntityWithinThePickBox) {
    const ads_point corner = {0, 0, 0};
    // Both axes start at this corner, so the pick has two candidates and the later one, axisB_,
    // wins.
    EXPECT_EQ(select(nullptr, corner, nullptr, nullptr), Ids{axisB_});
    // The nearest line here is other_, whose end (4,1) is about 2.2 units away, outside the pick
    // box.
    const ads_point offLine = {5, 3, 0};
    EXPECT_EQ(select(nullptr, offLine, nullptr, nullptr), Ids{});
    // One answer for each acedEntSel call below: a point on other_, a point that hits nothing and
    // gives RTERROR, and the keyword for the newest entity.
    answer({"3,1", "9,9", "last"});
    ads_name entity;
    ads_point picked;
    ASSERT_EQ(acedEntSel("\nSelect: ", entity, picked), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, entity);
    EXPECT_EQ(id, other_);
    EXPECT_EQ(picked[0], 3);
    EXPECT_EQ(acedEntSel("\nSelect: ", entity, picked), RTERROR);
    ASSERT_EQ(acedEntSel("\nSelect: ", entity, picked), RTNORM);
    acdbGetObjectId(id, entity);
    EXPECT_EQ(id, other_);
}

TEST_F(SelectionTest, UserSelectionLines) {
    const std::string handleB = "handle " + axisB_.handle().asciiText();
    // The first empty line ends the first selection. The window up to y = 0.5 holds only axisA_,
    // and the handle adds axisB_. The second selection starts from those two through "p", then its
    // crossing box from (1,0.5) to (3,2) reaches only other_.
    answer({"w -1,-1 11,0.5", handleB.c_str(), "", "p", "c 1,0.5 3,2", ""});
    ads_name ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
    EXPECT_EQ(aced::selectionSetIds(ss), (Ids{axisA_, axisB_}));
    acedSSFree(ss);
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
    EXPECT_EQ(aced::selectionSetIds(ss), (Ids{axisA_, axisB_, other_}));
    acedSSFree(ss);
    EXPECT_EQ(takeTranscript(),
              "Select objects: w -1,-1 11,0.5\n1 found\nSelect objects: " + handleB +
                  "\n1 found\nSelect objects: \nSelect objects: p\n2 found\nSelect objects: c 1,0.5 3,2\n1 "
                  "found\nSelect objects: \n");
}

TEST_F(SelectionTest, TakingBackRemovesWhatTheLatestLineAdded) {
    const std::string handleA = "handle " + axisA_.handle().asciiText();
    // "u" with nothing to take back, then a window of two of which the first was
    // chosen already: taking it back leaves the first.
    answer({"u", handleA.c_str(), "c -1,-1 11,0.5", "u", "3,1", ""});
    std::vector<AcDbObjectId> ids;
    aced::SelectionReport report;
    ASSERT_EQ(aced::selectObjects(nullptr, ids, &report), RTNORM);
    EXPECT_EQ(ids, (Ids{axisA_, other_}));
    EXPECT_TRUE(report.tookBack);
    ASSERT_TRUE(report.lastPick.has_value());
    EXPECT_EQ(*report.lastPick, AcGePoint3d(3, 1, 0));
    EXPECT_EQ(takeTranscript(), "Select objects: u\n0 removed\nSelect objects: " + handleA +
                                    "\n1 found\nSelect objects: c -1,-1 11,0.5\n1 found\nSelect objects: u\n1 "
                                    "removed\nSelect objects: 3,1\n1 found\nSelect objects: \n");

    // Nothing is ever chosen here, so the call fails. The report passed in still holds the pick of
    // the call above, and lastPick must be cleared.
    answer({"u", "u", ""});
    EXPECT_EQ(aced::selectObjects(nullptr, ids, &report), RTERROR);
    EXPECT_TRUE(report.tookBack);
    EXPECT_FALSE(report.lastPick.has_value());
    takeTranscript();
}

TEST_F(SelectionTest, TheReportKeepsThePickOrderTheSetKeepsCreationOrder) {
    // A pick, then a window holding it and two more; then a handle taken back.
    const std::string handleB = "handle " + axisB_.handle().asciiText();
    // In the first selection the window encloses all three lines but appends only the two axes
    // behind the picked other_. In the second, "u" drops axisB_ again and the pick at 0,4 brings
    // it back.
    answer({"3,1", "w -1,-1 11,9", "", "3,1", handleB.c_str(), "u", "0,4", ""});
    std::vector<AcDbObjectId> ids;
    aced::SelectionReport report;
    ASSERT_EQ(aced::selectObjects(nullptr, ids, &report), RTNORM);
    EXPECT_EQ(ids, (Ids{axisA_, axisB_, other_}));
    EXPECT_EQ(report.pickOrder, (Ids{other_, axisA_, axisB_}));
    ASSERT_EQ(aced::selectObjects(nullptr, ids, &report), RTNORM);
    EXPECT_EQ(ids, (Ids{axisB_, other_}));
    EXPECT_EQ(report.pickOrder, (Ids{other_, axisB_}));
    takeTranscript();
}

// Entities and sets share the type ads_name, so the compiler cannot tell them apart; each call
// must refuse the other kind at run time.
TEST_F(SelectionTest, EntityNamesAndSetsAreNotMixedUp) {
    ads_name ss;
    ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, ss), RTNORM);
    AcDbObjectId id;
    EXPECT_EQ(acdbGetObjectId(id, ss), Acad::eInvalidInput);
    ads_name entity;
    ASSERT_EQ(acdbEntLast(entity), RTNORM);
    Adesk::Int32 length = 0;
    EXPECT_EQ(acedSSLength(entity, &length), RTERROR);
    acedSSFree(ss);
}

}  // namespace
