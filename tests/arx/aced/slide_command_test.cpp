#include <gtest/gtest.h>

#include "SlideFile/Slide.h"
#include "aced/command_runner.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "editor_fixture.h"
#include "temp_dir.h"

namespace {

class SlideCommandTest : public EditorTest {};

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
    EXPECT_NEAR(line.x1, 512 - 50, 1);
    EXPECT_NEAR(line.y1, 384, 1);

    // A name that cannot be written leaves no file and says so.
    takeTranscript();
    ASSERT_EQ(acedCommand(RTSTR, "mslide", RTSTR, dir.File("missing/x.sld").c_str(), RTNONE), RTNORM);
    EXPECT_NE(takeTranscript().find("Cannot write slide"), std::string::npos);
}

TEST_F(SlideCommandTest, TheShownAreaAndFileDialogsAreSystemVariables) {
    AcEdView& view = AcEdView::instance();
    view.setCenter(AcGePoint3d(10, 20, 0));
    view.setHeight(30);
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
    value.resval.rint = 2;
    EXPECT_EQ(acedSetVar("filedia", &value), RTERROR);
    EXPECT_EQ(aced::shortVariable("FILEDIA"), 0);
}
