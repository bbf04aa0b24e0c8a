/*
 * Checks interactive selection through its modes: "X" takes whatever passes the filters without
 * asking, "S" takes a single pick, and with no mode the user builds up a set until Enter. A test
 * queues the user's answers, runs doIt, and then reads the ids, the status and the flags for
 * taking back and ending. The fixture provides three entities whose places, types and layers the
 * expected results depend on. Queue, view and command line transcript are shared by the process,
 * so they are reset between uses.
 */
#include <string>
#include <vector>

#include "PvToolbox/AxisEntities.h"
#include "PvToolbox/EntSelect.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"
#include "toolbox_fixture.h"

namespace {

// Three entities in a known creation order, which is also the order ids are expected in: an axis
// curve at y = 0, a plain line at y = 50 on the same layer, and a circle around (50, 100) on
// another. Filtering by layer can therefore not separate the first two, while filtering by type
// can.
class EntSelectTest : public ToolboxFixture {
protected:
    void SetUp() override {
        ToolboxFixture::SetUp();
        axis_ = add(new BdObAxisLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)), "PV_轴线");
        line_ = add(new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(100, 50, 0)), "PV_轴线");
        circle_ = add(new AcDbCircle(AcGePoint3d(50, 100, 0), AcGeVector3d::kZAxis, 5), "PV_柱");
        // Sets a known view with a margin of 10 around the entities, so point picks don't depend
        // on the view another test left behind.
        AcEdView::instance().zoomExtents(AcDbExtents(AcGePoint3d(-10, -10, 0), AcGePoint3d(110, 110, 0)));
        queue().clear();
    }
    void TearDown() override {
        // Answers left in the queue would be read by the next test that asks for input.
        queue().clear();
        queue().clearFault();
        ToolboxFixture::TearDown();
    }
    static AcEdInputQueue& queue() { return AcEdInputQueue::instance(); }
    std::string handleOf(const AcDbObjectId& id) const { return "handle " + std::string(id.handle().asciiText()); }

    AcDbObjectId axis_, line_, circle_;
};

TEST_F(EntSelectTest, ModesFiltersAndWhatTheUserDid) {
    struct Case {
        const char* name;
        const char* mode;
        const char* types;
        const char* layers;
        std::vector<std::string> answers;
        bool selected;
        std::vector<AcDbObjectId> ids;
        EntSelect::Status status;
        bool takeBack;
        bool end;
        AcGePoint3d pick;
    };
    const AcGePoint3d origin = AcGePoint3d::kOrigin;
    // The status separates two kinds of empty result: kError when the selection ran but kept
    // nothing, kCancel when the user answered a pick with Enter or left with Esc. Esc alone also
    // sets the end flag. The pick point is kept even if the filter rejects the entity, as with the
    // circle at (50, 100), but a miss at (50, 25) leaves it at the origin.
    const Case cases[] = {
        {"X: every axis curve, no input",
         "X",
         "LINE,AxisLine",
         "PV_轴线",
         {},
         true,
         {axis_, line_},
         EntSelect::kNormal,
         false,
         false,
         origin},
        {"X: by type only", "X", "AxisLine", "", {}, true, {axis_}, EntSelect::kNormal, false, false, origin},
        {"X: nothing passes", "X", "ARC", "", {}, false, {}, EntSelect::kError, false, false, origin},
        {"S: one pick",
         "S",
         "LINE",
         "",
         {"50,50"},
         true,
         {line_},
         EntSelect::kNormal,
         false,
         false,
         AcGePoint3d(50, 50, 0)},
        {"S: a pick of another type",
         "S",
         "LINE",
         "",
         {"50,100"},
         false,
         {},
         EntSelect::kError,
         false,
         false,
         AcGePoint3d(50, 100, 0)},
        {"S: a miss", "S", "", "", {"50,25"}, false, {}, EntSelect::kError, false, false, origin},
        {"S: Esc", "S", "", "", {"^C"}, false, {}, EntSelect::kCancel, false, true, origin},
        {"S: Enter", "S", "", "", {""}, false, {}, EntSelect::kCancel, false, false, origin},
        {"objects, the last taken back",
         "",
         "",
         "",
         {handleOf(line_), "50,100", "u", ""},
         true,
         {line_},
         EntSelect::kNormal,
         true,
         false,
         AcGePoint3d(50, 100, 0)},
        {"objects by layer", "", "", "PV_柱", {"all", ""}, true, {circle_}, EntSelect::kNormal, false, false, origin},
        {"objects: all taken back",
         "",
         "",
         "",
         {handleOf(axis_), "u", ""},
         false,
         {},
         EntSelect::kError,
         true,
         false,
         origin},
        {"objects: Esc", "", "", "", {handleOf(axis_), "^C"}, false, {}, EntSelect::kCancel, false, true, origin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answers must be queued before doIt runs, since it reads them while selecting.
        for (const std::string& answer : c.answers) queue().push(answer);
        EntSelect select(c.mode);
        select.SetTypeFilter(c.types);
        select.SetLayerFilter(c.layers);
        EXPECT_EQ(select.doIt(), c.selected);
        // Stops here on a wrong count, since the loop below would index past the end.
        ASSERT_EQ(select.ids().length(), static_cast<int>(c.ids.size()));
        for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(select.ids()[static_cast<int>(i)], c.ids[i]);
        EXPECT_EQ(select.status(), c.status);
        EXPECT_EQ(select.isTakeBack(), c.takeBack);
        EXPECT_EQ(select.isEnd(), c.end);
        EXPECT_EQ(select.pickPoint(), c.pick);
        // An empty queue shows that the selection read as many answers as expected; for "X" that
        // means it asked for nothing.
        EXPECT_EQ(queue().pendingCount(), 0u) << "answers left";
        queue().clear();
        queue().clearFault();
    }
    // Selection sets belong to the host and must be freed explicitly, after cancelled and empty
    // selections as well.
    EXPECT_EQ(aced::liveSelectionSetCount(), 0);
}

TEST_F(EntSelectTest, IdsInCreationOrderAndAsTheUserPickedThem) {
    const auto list = [](const AcDbObjectIdArray& ids) { return std::vector<AcDbObjectId>(ids.begin(), ids.end()); };
    for (const std::string& answer : {handleOf(line_), handleOf(axis_), std::string()}) queue().push(answer);
    EntSelect objects;
    ASSERT_TRUE(objects.doIt());
    // The line is picked first, but ids() sorts by creation and puts the axis first. Code that
    // depends on the user's order needs idsInPickOrder().
    EXPECT_EQ(list(objects.ids()), (std::vector<AcDbObjectId>{axis_, line_}));
    EXPECT_EQ(list(objects.idsInPickOrder()), (std::vector<AcDbObjectId>{line_, axis_}));
    // A later selection starts afresh; the other modes keep one order.
    EntSelect all("X");
    ASSERT_TRUE(all.doIt());
    EXPECT_EQ(list(all.idsInPickOrder()), list(all.ids()));
    queue().push("^C");
    // Esc must also clear the pick order left from the first run of the same object.
    EXPECT_FALSE(objects.doIt());
    EXPECT_TRUE(objects.idsInPickOrder().isEmpty());
}

// The caller's prompt is what the user is asked with, whether it is handed as the prompt
// or in the mode's place; a mode is never shown as a prompt.
TEST_F(EntSelectTest, TheCallersPromptIsAsked) {
    struct Case {
        const char* name;
        const char* mode;
        const char* prompt;
        std::vector<std::string> answers;
        std::string transcript;
    };
    const std::string axis = handleOf(axis_);
    // Building a set asks again after every answer until Enter, so the prompt shows twice, while a
    // single pick asks once. In "\n1 found\n\n" the first break ends the echoed answer, the second
    // ends the count and the third belongs to the prompt itself. The modes are accepted in lower
    // case too.
    const Case cases[] = {
        {"objects, prompt given",
         "",
         "\n选择二维图形",
         {axis, ""},
         "\n选择二维图形" + axis + "\n1 found\n\n选择二维图形\n"},
        {"objects, prompt in the mode's place",
         "\n选择三维图形",
         "",
         {axis, ""},
         "\n选择三维图形" + axis + "\n1 found\n\n选择三维图形\n"},
        {"objects, the host's prompt", "", "", {axis, ""}, "Select objects: " + axis + "\n1 found\nSelect objects: \n"},
        {"one pick, prompt given", "s", "\n选择柱：", {axis}, "\n选择柱：" + axis + "\n"},
        {"every entity: nothing asked", "x", "\n选择：", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the transcript also empties it, so the comparison below sees the text of this
        // case alone.
        AcCommandLineTranscript::instance().take();
        for (const std::string& answer : c.answers) queue().push(answer);
        EntSelect select(c.mode, c.prompt);
        EXPECT_TRUE(select.doIt());
        EXPECT_EQ(AcCommandLineTranscript::instance().take(), c.transcript);
        EXPECT_EQ(queue().pendingCount(), 0u) << "answers left";
        queue().clear();
    }
}

TEST_F(EntSelectTest, SelectionSetsBecomeIdsInTheirOrder) {
    ads_name set;
    // Without a filter the set holds all three fixture entities.
    ASSERT_EQ(acedSSGet("X", nullptr, nullptr, nullptr, set), RTNORM);
    AcDbObjectIdArray ids;
    EXPECT_TRUE(SSNameToObjIDArray(set, ids));
    acedSSFree(set);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], axis_);
    EXPECT_EQ(ids[2], circle_);
    // The name still has its old contents after the free, but no set stands behind it, so the
    // conversion must report false.
    EXPECT_FALSE(SSNameToObjIDArray(set, ids));  // freed
}

}  // namespace
