/*
 * Runs the mslide command and decodes the file it wrote, then checks the variables for the shown
 * area and for file dialogs, and the two ways acedGetFileD obtains a name. The expected numbers
 * follow from the view's centre and height on a 4:3 window. The dialog cases set FILEDIA first,
 * then feed either the input queue or a queued dialog backend.
 */
#include <gtest/gtest.h>

#include "SlideFile/Slide.h"
#include "aced/command_runner.h"
#include "aced/file_prompt.h"
#include "mfc/dialog.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "editor_fixture.h"
#include "temp_dir.h"

namespace {

class SlideCommandTest : public EditorTest {};

// Reads a point variable. It uses EXPECT because a fatal ASSERT cannot stand in a function that
// returns a value.
AcGePoint3d Variable(const char* name) {
    resbuf value;
    EXPECT_EQ(acedGetVar(name, &value), RTNORM);
    return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
}

}  // namespace

TEST_F(SlideCommandTest, WritesWhatTheViewShowsUnderANameWithBlanks) {
    pv::test::TempDir dir;
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    AcEdView& view = AcEdView::instance();
    view.setCenter(AcGePoint3d(50, 0, 0));
    view.setHeight(768);  // one unit a dot
    // The blank must survive as part of one RTSTR argument, and the name has no extension because
    // the command adds .sld.
    const std::string name = dir.File("my slides/pump");
    std::filesystem::create_directories(dir.path() / "my slides");
    ASSERT_EQ(acedCommand(RTSTR, "mslide", RTSTR, name.c_str(), RTNONE), RTNORM);
    const std::optional<pv::slide::Slide> slide = pv::slide::Decode(pv::test::TempDir::Read(name + ".sld"));
    ASSERT_TRUE(slide.has_value());
    EXPECT_EQ(slide->width, 1024);
    EXPECT_EQ(slide->height, 768);
    ASSERT_EQ(slide->vectors.size(), 1u);
    const pv::slide::Vector& line = slide->vectors[0];
    EXPECT_NEAR(line.x2 - line.x1, 100, 1);
    EXPECT_EQ(line.y1, line.y2);
    // The view centre x = 50 falls on dot 512, so the line's start at x = 0 lies 50 dots to the
    // left, at 462.
    EXPECT_NEAR(line.x1, 512 - 50, 1);
    EXPECT_NEAR(line.y1, 384, 1);

    // A name that cannot be written leaves no file and says so.
    takeTranscript();
    // The command itself still returns RTNORM; only the transcript tells of the failure.
    ASSERT_EQ(acedCommand(RTSTR, "mslide", RTSTR, dir.File("missing/x.sld").c_str(), RTNONE), RTNORM);
    EXPECT_NE(takeTranscript().find("Cannot write slide"), std::string::npos);
}

TEST_F(SlideCommandTest, TheShownAreaAndFileDialogsAreSystemVariables) {
    AcEdView& view = AcEdView::instance();
    view.setCenter(AcGePoint3d(10, 20, 0));
    view.setHeight(30);
    // Centre y 20 with height 30 gives 5 to 35. The width is 30 * 4 / 3 = 40, so x runs from -10
    // to 30 and the two ends sum to 20.
    const AcGePoint3d lower = Variable("VSMIN"), upper = Variable("VSMAX");
    EXPECT_NEAR(lower.y, 5, 1e-9);
    EXPECT_NEAR(upper.y, 35, 1e-9);
    EXPECT_NEAR(upper.x - lower.x, 40, 1e-9);  // 30 high on a 4:3 window
    EXPECT_NEAR(lower.x + upper.x, 20, 1e-9);

    EXPECT_EQ(aced::shortVariable("FILEDIA"), 1);
    resbuf value;
    value.restype = RTSHORT;
    value.resval.rint = 0;
    EXPECT_EQ(acedSetVar("filedia", &value), RTNORM);
    EXPECT_EQ(aced::shortVariable("FILEDIA"), 0);
    // A value out of range is refused and must leave the earlier 0 in place.
    value.resval.rint = 2;
    EXPECT_EQ(acedSetVar("filedia", &value), RTERROR);
    EXPECT_EQ(aced::shortVariable("FILEDIA"), 0);
}

TEST_F(SlideCommandTest, FileNamesComeFromTheDialogOrTheCommandLineAsFiledia) {
    // typed holds the command line answers and chosen the file lists the dialog hands back, one
    // list for each time it is shown.
    struct Case {
        short filedia;
        std::vector<const char*> typed;
        std::vector<std::vector<std::string>> chosen;
        int status;
        std::string path;
    };
    // An empty file list stands for a cancelled dialog. On the command line "my pump" keeps its
    // blank and gains .xml, "pump.txt" keeps its own extension, and an empty line takes the
    // default node.xml.
    const Case cases[] = {
        {1, {}, {{"/plans/pump.xml"}}, RTNORM, "/plans/pump.xml"},
        {1, {}, {{}}, RTCAN, ""},
        {0, {"my pump"}, {}, RTNORM, "my pump.xml"},
        {0, {"pump.txt"}, {}, RTNORM, "pump.txt"},
        {0, {""}, {}, RTNORM, "node.xml"},
    };
    for (const Case& c : cases) {
        resbuf setting;
        setting.restype = RTSHORT;
        setting.resval.rint = c.filedia;
        ASSERT_EQ(acedSetVar("FILEDIA", &setting), RTNORM);
        for (const char* line : c.typed) answer({line});
        pv::ui::QueuedDialogBackend backend;
        for (const auto& files : c.chosen) backend.QueueFiles(files);
        // Declared after backend, so it is destroyed first and never refers to a dead backend.
        pv::ui::ScopedDialogBackend scope(backend);
        resbuf result;
        const int status = acedGetFileD("Node description", "node.xml", "xml", 1, &result);
        EXPECT_EQ(status, c.status) << c.path;
        if (status == RTNORM) {
            EXPECT_EQ(result.restype, RTSTR);
            EXPECT_EQ(std::string(result.resval.rstring), c.path);
            // The caller owns the returned string and must free it.
            acutDelString(result.resval.rstring);
        }
    }
    // Without a result buffer there is nowhere to put the name, so the call must fail.
    EXPECT_EQ(acedGetFileD("t", nullptr, nullptr, 0, nullptr), RTERROR);
}
