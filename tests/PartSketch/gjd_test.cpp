/*
 * Checks the GJD text reader, the box and fit worked out from its pictures, and the viewer that
 * shows them. ParseGjd yields a picture or an error that names the line, GetBounds takes the box
 * of a picture, and FitToView turns that box into a scale and offsets for a view size. The viewer
 * is given a file name first and reads it on Open, which needs a created window; texts handed to
 * it also wait for Open. Change events go from its window to a director once one is set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PartSketch/DrawWnd.h"
#include "mfc/window_system.h"
#include "temp_dir.h"

namespace {

using pv::sketch::ParseGjd;

TEST(PartSketch, ReaderTakesLinesAndArcsAndRefusesAnythingElseByLine) {
    struct Case {
        const char* text;
        std::size_t lines;
        std::size_t arcs;
        const char* error;
    };
    const Case cases[] = {
        {"GJD 1\nLINE 0 0 10 0\nARC 0 0 5 0 90\n", 1, 1, ""},
        {"; comment first\r\n\r\nGJD 1\r\n  LINE 0 0 1e2 -2.5\r\n", 1, 0, ""},
        {"GJD 1\n", 0, 0, ""},
        {"", 0, 0, "line 0: not a GJD 1 picture"},
        {"GJD 2\nLINE 0 0 1 1\n", 0, 0, "line 1: not a GJD 1 picture"},
        {"GJD 1\nLINE 0 0 1\n", 0, 0, "line 2: LINE takes x1 y1 x2 y2"},
        {"GJD 1\nLINE 0 0 1 1 9\n", 0, 0, "line 2: LINE takes x1 y1 x2 y2"},
        {"GJD 1\nLINE 0 0 1 x\n", 0, 0, "line 2: LINE takes x1 y1 x2 y2"},
        {"GJD 1\nARC 0 0 0 0 90\n", 0, 0, "line 2: ARC takes cx cy r start end with r > 0"},
        {"GJD 1\nLINE 0 0 1 nan\n", 0, 0, "line 2: LINE takes x1 y1 x2 y2"},
        {"GJD 1\n\nCIRCLE 0 0 1\n", 0, 0, "line 3: unknown element CIRCLE"},
        {"GJD 1\nVALUE a1 0 0\nVALUE a1 5 5\n", 0, 0, "line 3: VALUE a1 is given twice"},
        {"GJD 1\nVALUE 0 0\n", 0, 0, "line 2: VALUE takes a name of letters, digits and _ and x y"},
        {"GJD 1\nVALUE a-1 0 0\n", 0, 0, "line 2: VALUE takes a name of letters, digits and _ and x y"},
        {"GJD 1\nVALUE a1 0\n", 0, 0, "line 2: VALUE takes a name of letters, digits and _ and x y"},
    };
    for (const Case& c : cases) {
        const pv::sketch::ReadResult result = ParseGjd(c.text);
        EXPECT_EQ(result.error, c.error) << c.text;
        // A result holds a picture exactly when its error is empty, so a refused text hands out no
        // partial picture.
        ASSERT_EQ(result.picture.has_value(), std::string(c.error).empty()) << c.text;
        if (!result.picture) continue;
        EXPECT_EQ(result.picture->lines.size(), c.lines) << c.text;
        EXPECT_EQ(result.picture->arcs.size(), c.arcs) << c.text;
    }
}

TEST(PartSketch, ValuesKeepTheirNamesPlacesAndFileOrder) {
    // Both values lie outside the line, which runs from 0 to 100 at height 0: d2 is 50 to the left
    // and a_1 is 60.5 above, so the box must grow for each.
    const auto read = ParseGjd("GJD 1\nVALUE d2 -50 0\nLINE 0 0 100 0\nVALUE a_1 100 60.5\n");
    ASSERT_TRUE(read.picture) << read.error;
    const auto& values = read.picture->values;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, "d2");
    EXPECT_EQ(values[1].name, "a_1");
    EXPECT_DOUBLE_EQ(values[1].at.y, 60.5);
    // A value's place belongs to the picture's box, so its number is never cut off.
    const auto bounds = read.picture->GetBounds();
    EXPECT_DOUBLE_EQ(bounds.minX, -50);
    EXPECT_DOUBLE_EQ(bounds.maxY, 60.5);
}

TEST(PartSketch, BoundsHoldTheArcsExtremePointsOnlyWhereTheArcRuns) {
    struct Case {
        const char* text;
        double minX, minY, maxX, maxY;
    };
    // Angles are in degrees and run counter-clockwise from start to end. The box covers both end
    // points plus each axis extreme the arc passes: from 45 to 135 the ends are at x = ±7.07 and y
    // = 7.07, and the top at 90 degrees lifts maxY to 10. In the last row the arc runs from (4, 5)
    // to (5, 4), which together with the line gives 1, -4, 5, 5.
    const Case cases[] = {
        {"GJD 1\nARC 0 0 10 0 90\n", 0, 0, 10, 10},
        {"GJD 1\nARC 0 0 10 45 135\n", -7.0710678, 7.0710678, 7.0710678, 10},
        {"GJD 1\nARC 0 0 10 270 90\n", 0, -10, 10, 10},  // wraps through 0
        {"GJD 1\nARC 0 0 10 0 0\n", -10, -10, 10, 10},  // a whole circle
        {"GJD 1\nLINE 1 2 3 -4\nARC 5 5 1 180 270\n", 1, -4, 5, 5},
    };
    for (const Case& c : cases) {
        const auto bounds = ParseGjd(c.text).picture->GetBounds();
        EXPECT_NEAR(bounds.minX, c.minX, 1e-6) << c.text;
        EXPECT_NEAR(bounds.minY, c.minY, 1e-6) << c.text;
        EXPECT_NEAR(bounds.maxX, c.maxX, 1e-6) << c.text;
        EXPECT_NEAR(bounds.maxY, c.maxY, 1e-6) << c.text;
    }
    // A header with no elements is a valid picture, so its missing box is told by the empty flag
    // and not by coordinates.
    EXPECT_TRUE(ParseGjd("GJD 1\n").picture->GetBounds().empty);
}

TEST(PartSketch, PicturesAtTheEndsOfTheNumberRangeHaveFiniteBoundsAndFit) {
    // Centre plus radius would be 2e308, above the largest double of about 1.8e308, so the reader
    // refuses the arc before any box is taken. The next case does the same downwards.
    EXPECT_EQ(ParseGjd("GJD 1\nARC 1e308 0 1e308 0 90\n").error, "line 2: ARC reaches beyond the largest number");
    EXPECT_EQ(ParseGjd("GJD 1\nARC 0 -1e308 1e308 0 90\n").error, "line 2: ARC reaches beyond the largest number");
    // All of these are accepted, yet plain arithmetic on them can overflow: the line from -1.7e308
    // to 1.7e308 is 3.4e308 wide, and 640 / 1e-320 is infinite. In the last one a radius of 5.4
    // vanishes beside a centre at 1e308, leaving a box without height.
    for (const char* text :
         {"GJD 1\nARC 0 0 1 1e308 -1e308\n", "GJD 1\nARC 0 0 1 7.2e307 90\n", "GJD 1\nLINE -1.7e308 0 1.7e308 1\n",
          "GJD 1\nLINE 1.7e308 1.7e308 1.6e308 1.7e308\n", "GJD 1\nLINE 0 0 1e-320 0\n", "GJD 1\nARC 0 0 8e307 0 0\n",
          "GJD 1\nARC 0 1e308 5.4 0 0\n"}) {
        const pv::sketch::ReadResult read = ParseGjd(text);
        ASSERT_TRUE(read.picture) << text << read.error;
        const pv::sketch::Bounds bounds = read.picture->GetBounds();
        for (const double value : {bounds.minX, bounds.minY, bounds.maxX, bounds.maxY})
            EXPECT_TRUE(std::isfinite(value)) << text;
        const pv::sketch::ViewFit fit = pv::sketch::FitToView(bounds, 640, 480);
        EXPECT_TRUE(std::isfinite(fit.scale) && fit.scale > 0) << text;
        EXPECT_TRUE(std::isfinite(fit.offsetX) && std::isfinite(fit.offsetY)) << text;
    }
    // An arc a whole number of turns on keeps its box.
    const auto turned = ParseGjd("GJD 1\nARC 0 0 10 720 810\n").picture->GetBounds();
    EXPECT_NEAR(turned.maxX, 10, 1e-9);
    EXPECT_NEAR(turned.maxY, 10, 1e-9);
    EXPECT_NEAR(turned.minX, 0, 1e-9);
}

TEST(PartSketch, ViewerFitsTheNamedPictureAndShowsNothingForAMissingOne) {
    CWnd dialog;
    ASSERT_TRUE(dialog.Create("Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CGjdViewer viewer;
    // The rectangle is 208 pixels square, which the fit below relies on.
    ASSERT_TRUE(viewer.Create(CRect(10, 10, 218, 218), &dialog, 1001, false));
    EXPECT_EQ(viewer.GetWindow().GetDrawMode(), 2);
    viewer.SetSectFileName("fixtures\\H.GJD");
    viewer.SetCanEdit(false);
    viewer.Open();
    viewer.ZoomAll();
    // A reference to the viewer's own window, so the later checks see the state after each further
    // Open.
    const auto& window = viewer.GetWindow();
    EXPECT_TRUE(window.IsWindowVisible());
    ASSERT_TRUE(window.GetPicture());
    const auto bounds = window.GetPicture()->GetBounds();
    EXPECT_DOUBLE_EQ(bounds.maxY - bounds.minY, 200);
    // 200 high in a 208-pixel view with 4 free on each side: one pixel a unit, centred.
    EXPECT_DOUBLE_EQ(window.GetFit().scale, 1.0);
    EXPECT_DOUBLE_EQ(window.GetFit().offsetX, 104);
    EXPECT_DOUBLE_EQ(window.GetFit().offsetY, 104);

    viewer.SetSectFileName("fixtures\\missing.GJD");
    viewer.Open();
    viewer.ZoomAll();
    // The failed Open also removes the picture shown before, so an old drawing is not left under
    // the new name.
    EXPECT_FALSE(window.GetPicture());
    EXPECT_NE(window.GetLastError().find("cannot open"), std::string::npos);

    pv::test::TempDir folder;
    viewer.SetSectFileName(folder.Write("bad.GJD", "GJD 1\nLINE 1\n").c_str());
    viewer.Open();
    EXPECT_FALSE(window.GetPicture());
    // The reader's message, with its line number, comes through to the window's error text; the
    // check leaves room for other words around it.
    EXPECT_NE(window.GetLastError().find("line 2: LINE takes"), std::string::npos);
    pv::ui::DestroyAllWindows();
}

}  // namespace

namespace {

// Counts the events and then passes them on to the base class, so the answer the caller gets is
// still the base's.
class CountingDirect : public CGjdViewDirect {
public:
    BOOL CtrlChange(CCtrlBase* control) override {
        ++changes;
        return CGjdViewDirect::CtrlChange(control);
    }
    int changes = 0;
};

TEST(PartSketch, ViewerKeepsItsTextsModeAndDirector) {
    CGjdViewer viewer;
    viewer.SetSectFileName("fixtures\\H.GJD");
    // Without a window Open reports 0 and the name set before is kept, as the later Open succeeds
    // without setting it again.
    EXPECT_EQ(viewer.Open(), 0);  // no window yet
    CWnd dialog;
    ASSERT_TRUE(dialog.Create("Dialog", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    EXPECT_EQ(viewer.Create(CRect(10, 10, 110, 110), &dialog, 1001, true), 1);
    // Saving returns 0 while the delay is on, which is the state after Create here; switching the
    // delay off makes the same call return 1.
    EXPECT_EQ(viewer.SaveData(), 0);  // saving delayed
    viewer.SetIsDelaySave(false);
    EXPECT_EQ(viewer.SaveData(), 1);

    // The texts reach the drawing when a picture is opened, not before.
    CStringArray texts;
    texts.Add("H=200");
    viewer.SetWndData(texts);
    CStringArray shown;
    viewer.GetWndData(shown);
    EXPECT_EQ(shown.GetSize(), 0);
    EXPECT_EQ(viewer.Open(), 1);
    viewer.GetWndData(shown);
    ASSERT_EQ(shown.GetSize(), 1);
    EXPECT_EQ(shown[0], "H=200");
    // Highlighting answers true for a text the drawing shows and false for one it does not have.
    EXPECT_TRUE(viewer.HighlightText("H=200"));
    EXPECT_FALSE(viewer.HighlightText("B=100"));

    // Another mode hides the window and keeps the picture; Open again shows it.
    viewer.SetSectType(1);
    EXPECT_EQ(viewer.Open(), 1);
    EXPECT_FALSE(viewer.GetWindow().IsWindowVisible());
    EXPECT_TRUE(viewer.GetWindow().GetPicture());
    viewer.SetSectType(CGjdViewer::kShowPicture);
    viewer.Open();
    EXPECT_TRUE(viewer.GetWindow().IsWindowVisible());
    // Moving refits the picture without a ZoomAll: the view was 100 pixels square, and at 208 the
    // 200-unit height gets (208 - 8) / 200 = 1.
    viewer.Move(CRect(0, 0, 208, 208));
    EXPECT_DOUBLE_EQ(viewer.GetWindow().GetFit().scale, 1.0);
    viewer.SetCanEdit(false);
    EXPECT_FALSE(viewer.IsCanEdit());

    // The window's change events reach a director only once one is set.
    CStringArray params;
    params.Add("H");
    EXPECT_FALSE(viewer.GetWindow().Change(params));
    // A null director is refused, and the false result tells the caller so.
    EXPECT_FALSE(viewer.SetDirect(nullptr));
    CountingDirect director;
    ASSERT_TRUE(viewer.SetDirect(&director));
    // The same call that returned false now returns true, which is the director's answer, and its
    // first parameter can be read back from the window.
    EXPECT_TRUE(viewer.GetWindow().Change(params));
    EXPECT_EQ(director.changes, 1);
    EXPECT_EQ(viewer.GetWindow().GetParam(0), "H");
    EXPECT_EQ(viewer.ShowWindow(false), 1);
    EXPECT_FALSE(viewer.GetWindow().IsWindowVisible());
    // The windows go while the director, viewer and dialog still exist; the director is declared
    // last and so is destructed before the viewer that was given its address.
    pv::ui::DestroyAllWindows();
}

}  // namespace
