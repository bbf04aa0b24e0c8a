/*
 * Drives a small jig with queued pointer moves, points and keywords, and checks how the drag ends.
 * During drag() the sampler reads an answer into a stored point and update() copies it to the
 * line. Since both work on members, the line keeps the last accepted point when the drag is over.
 */
#include <vector>

#include "acdbgeom/line.h"
#include "aced/jig.h"
#include "editor_fixture.h"

namespace {

// Drags the end of a line.
class EndJig : public AcEdJig {
public:
    // Keywords answer by position: "base" gives kKW1 and "u", short for Undo, gives kKW2.
    EndJig() : line_(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)) { setKeywordList("Base Undo"); }
    DragStatus sampler() override { return acquirePoint(end_); }
    Adesk::Boolean update() override {
        line_.setEndPoint(end_);
        return true;
    }
    // The line is a member, so the jig keeps ownership and the pointer is good only while the jig
    // lives.
    AcDbEntity* entity() const override { return const_cast<AcDbLine*>(&line_); }
    AcGePoint3d end() const { return line_.endPoint(); }

private:
    AcDbLine line_;
    AcGePoint3d end_;
};

using JigTest = EditorTest;

TEST_F(JigTest, DragStatuses) {
    struct Case {
        std::vector<const char*> lines;
        AcEdJig::UserInputControls controls;
        AcEdJig::DragStatus status;
        // Moving to the same point again is not an update: 2,2 twice and then 3,3 count as two.
        int updates;
        const char* fault;
    };
    const auto none = static_cast<AcEdJig::UserInputControls>(0);
    const Case cases[] = {
        {{"move 2,2", "move 2,2", "3,3"}, none, AcEdJig::kNormal, 2, ""},
        {{"move 2,2", "u"}, none, AcEdJig::kKW2, 1, ""},
        {{"base"}, none, AcEdJig::kKW1, 0, ""},
        {{""}, AcEdJig::kNullResponseAccepted, AcEdJig::kNull, 0, ""},
        {{"^C"}, none, AcEdJig::kCancel, 0, ""},
        {{""}, none, AcEdJig::kCancel, 0, "expected a point (Enter is not allowed here), got \"\""},
        {{"sideways"}, none, AcEdJig::kCancel, 0, "expected a point or one of \"Base Undo\", got \"sideways\""},
        {{"sideways"}, AcEdJig::kAcceptOtherInputString, AcEdJig::kOther, 0, ""},
    };
    for (const Case& c : cases) {
        for (const char* line : c.lines) answer({line});
        EndJig jig;
        jig.setUserInputControls(c.controls);
        EXPECT_EQ(jig.drag(), c.status) << c.lines.back();
        EXPECT_EQ(jig.updateCount(), c.updates) << c.lines.back();
        EXPECT_EQ(takeFault(), c.fault);
    }
    answer({"move 5,1", "6,1"});
    EndJig jig;
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.end(), AcGePoint3d(6, 1, 0));
}

}  // namespace
