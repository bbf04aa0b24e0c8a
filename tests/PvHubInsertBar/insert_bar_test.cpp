// The insertion-point bar driven through its window on members of a project: the
// buttons, the boxes, the records per command name, the preview and the marker.

#include <gtest/gtest.h>

#include <cmath>

#include "PvEntities/Markers.h"
#include "PvHub/InsertPtDlg.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "aced/transaction_manager.h"
#include "acdbgeom/polyline.h"
#include "bar_project_fixture.h"
#include "mfc/control_bar.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"

namespace {

constexpr const char* kColumn = "钢结构\\柱\\钢柱\\GZ-1";  // HW300*300, another type than the beam's

// What PlacementOf reads back from a member. The number starts at -2, which differs from the -1 of
// a bar without a chosen point, so a member that could not be opened does not pass for one without
// a point.
struct Placement {
    short number = -2;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
};

// Tests drive bars over members in the project's drawing and compare up to three places: the bar's
// own values, the record kept under its command name, and the member itself.
class InsertBarTest : public BarProjectTest {
protected:
    void SetUp() override {
        BarProjectTest::SetUp();
        // Records outlive the bars that wrote them, so values from an earlier test would otherwise
        // show up in a new bar of the same command.
        InsPtSettingList::RemoveAll();
    }
    void TearDown() override {
        // The windows go before the base class takes down the project, because open bars still
        // refer to its members.
        pv::ui::DestroyAllWindows();
        BarProjectTest::TearDown();
    }

    // A member of the attribute name on the drawing, placed on its centre.
    AcDbObjectId Member(const char* attName = kBeam) {
        auto bar = NewMember(attName, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        // Point 8 is the centre; with zero offsets and angle, whatever else a test reads later
        // comes from the bar.
        bar->SetInsPtInfo(8, 0, 0, 0);
        AcDbObjectId id;
        EXPECT_EQ(addToModelSpace(id, bar.release()), Acad::eOk);
        return id;
    }

    // A bar of the command, shown, with the members attached.
    static std::unique_ptr<CInsertPtDlg> ShownBar(const char* command, const AcDbObjectIdArray& members = {}) {
        auto bar = std::make_unique<CInsertPtDlg>(command, nullptr);
        EXPECT_TRUE(bar->CreateNearFrame());
        if (!members.isEmpty()) bar->AttachBars(members);
        bar->ShowBar(true);
        return bar;
    }

    // Opens the member for reading and closes it before returning; left open, it would block the
    // bar's next open for writing.
    static Placement PlacementOf(const AcDbObjectId& id) {
        Placement placement;
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return placement;
        bar->GetInsPtInfo(placement.number, placement.x, placement.y, placement.angle);
        bar->close();
        return placement;
    }

    static Adesk::UInt16 MirrorsOf(const AcDbObjectId& id) {
        PvProfiledBar* bar = nullptr;
        // No state masked to the three flags below can be 0xFFFF, so a failed open cannot equal an
        // expected state.
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return 0xFFFF;
        const Adesk::UInt16 state = bar->GetPosState() & (kYMirror | kXMirror | kReversed);
        bar->close();
        return state;
    }

    static CString TextOf(CInsertPtDlg& bar, int id) {
        CString text;
        bar.GetDlgItemText(id, text);
        return text;
    }

    // The user leaves the bar: the host's window takes the focus.
    static void Leave() { pv::ui::HostMainWindow()->SetFocus(); }

    static AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
        AcDbObjectIdArray array;
        for (const AcDbObjectId& id : ids) array.append(id);
        return array;
    }

    // The vertices are copied out, so a test can compare them after the bar has rebuilt its
    // outline. A bar without an outline gives an empty list.
    static std::vector<AcGePoint3d> Corners(const CInsertPtDlg& bar) {
        std::vector<AcGePoint3d> corners;
        if (const AcDbPolyline* outline = bar.GetBoundingOutline())
            for (unsigned int i = 0; i < outline->numVerts(); ++i) {
                AcGePoint3d point;
                outline->getPointAt(i, point);
                corners.push_back(point);
            }
        return corners;
    }
};

TEST_F(InsertBarTest, APushButtonPressedTwiceLeavesMemberAndFlagsAsBefore) {
    struct Case {
        const char* button;
        int presses;
        Adesk::UInt16 state;
    };
    const Case cases[] = {
        {"244", 1, kXMirror}, {"244", 2, 0}, {"245", 1, kYMirror}, {"245", 2, 0}, {"243", 1, kReversed}, {"243", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.presses));
        // Without this the record of "lxbl" would carry the flag set by an odd number of presses
        // into the next case.
        InsPtSettingList::RemoveAll();
        const AcDbObjectId member = Member();
        auto bar = ShownBar("lxbl", Ids({member}));
        pv::ui::DialogDriver driver(*bar);
        for (int i = 0; i < c.presses; ++i) driver.Click(c.button);
        EXPECT_EQ(bar->GetFlags(), c.state);
        EXPECT_EQ(MirrorsOf(member), c.state);
        EXPECT_EQ(bar->IsDlgButtonChecked(std::stoi(c.button)), c.presses % 2 == 1 ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(bar->m_bReversed, c.state == kReversed);
    }
}

TEST_F(InsertBarTest, EveryValueLeftInABoxIsApplied) {
    struct Case {
        const char* box;
        const char* typed;
        // Names the field of Placement that the box governs, so one loop checks angle, x and y.
        double Placement::*field;
        double applied;
    };
    // Angles drop whole turns and keep their sign: 450 gives 90, -720 gives 0, -90 stays. Text
    // without a number counts as 0, and a trailing unit is passed over, so -40mm gives -40.
    const Case cases[] = {
        {"200", "450", &Placement::angle, 90.0},  {"200", "-720", &Placement::angle, 0.0},
        {"200", "-90", &Placement::angle, -90.0}, {"200", "abc", &Placement::angle, 0.0},
        {"201", "12.50", &Placement::x, 12.5},    {"202", "-40mm", &Placement::y, -40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        InsPtSettingList::RemoveAll();
        const AcDbObjectId member = Member();
        // The first value typed into a new bar counts: only the focus the bar moves
        // while it is made is passed over.
        auto bar = ShownBar("djbz", Ids({member}));
        pv::ui::DialogDriver(*bar).SetText(c.box, c.typed);
        EXPECT_TRUE(bar->KeepsFocus());
        // Counted before Leave(), because the value is applied as the box loses the focus.
        const int flushes = actrTransactionManager->flushCount();
        Leave();
        EXPECT_DOUBLE_EQ(PlacementOf(member).*c.field, c.applied);
        EXPECT_GT(actrTransactionManager->flushCount(), flushes) << "the changed member is drawn at once";
        EXPECT_EQ(TextOf(*bar, std::stoi(c.box)), c.typed) << "the box keeps the text as typed";
    }
    double angle = 1.0;
    ShownBar("djbz")->GetAngle(angle);
    EXPECT_DOUBLE_EQ(angle, 0.0) << "the record holds the last value applied";
}

TEST_F(InsertBarTest, ANumberNoMemberMayKeepIsRefusedWhereItIsTyped) {
    // 1e999 is too large for a double and overflows to infinity, so it belongs with the words for
    // infinity and nan.
    for (const char* typed : {"nan", "inf", "-INF", "1e999"}) {
        for (const char* box : {"200", "201", "202"}) {
            SCOPED_TRACE(std::string(box) + " " + typed);
            InsPtSettingList::RemoveAll();
            const AcDbObjectId member = Member();
            auto bar = ShownBar("djbz", Ids({member}));
            const Placement before = PlacementOf(member);
            pv::ui::DialogDriver(*bar).SetText(box, typed);
            Leave();
            const Placement after = PlacementOf(member);
            // NaN equals nothing, not even itself, so this exact comparison would also fail if a
            // NaN had got through.
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.y, before.y);
            EXPECT_EQ(after.angle, before.angle);
            double x = 1;
            double y = 1;
            double angle = 1;
            bar->GetOffsets(x, y);
            bar->GetAngle(angle);
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(angle));
            if (std::string(box) == "200") {
                // The refused text still stands in the box. From the member's angle of 0 the
                // button would otherwise turn to 90.
                pv::ui::DialogDriver(*bar).Click("246");
                EXPECT_EQ(PlacementOf(member).angle, before.angle) << "a quarter turn of no number turns nothing";
            }
        }
    }
    InsPtSettingList::RemoveAll();
    const AcDbObjectId member = Member();
    auto bar = ShownBar("djbz", Ids({member}));
    // This number is huge but finite, so it is accepted, and whole turns are taken off before it
    // reaches the member.
    pv::ui::DialogDriver(*bar).SetText("200", "1e300");
    Leave();
    EXPECT_TRUE(std::isfinite(PlacementOf(member).angle)) << "a huge angle wraps within a turn at once";
    EXPECT_LT(std::abs(PlacementOf(member).angle), 360.0);
}

TEST_F(InsertBarTest, QuarterTurnsWrapAtAFullTurnAndNeedAttachedMembers) {
    auto idle = ShownBar("djbz");
    idle->SetAngle(30);
    pv::ui::DialogDriver(*idle).Click("246");
    EXPECT_EQ(TextOf(*idle, 200), "30") << "+90 with nothing attached changes nothing";
    double angle = 0;
    idle->GetAngle(angle);
    EXPECT_DOUBLE_EQ(angle, 30.0);
    idle.reset();

    struct Case {
        double start;
        const char* button;
        double turned;
        const char* shown;
    };
    // A full turn either way comes back to 0: 270 + 90 and -270 - 90. Other results keep their
    // sign, as 12.5 - 90 = -77.5.
    const Case cases[] = {{0, "246", 90, "90"},
                          {270, "246", 0, "0"},
                          {0, "247", -90, "-90"},
                          {-270, "247", 0, "0"},
                          {12.5, "247", -77.5, "-77.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.button);
        InsPtSettingList::RemoveAll();
        const AcDbObjectId member = Member();
        auto bar = ShownBar("xbli", Ids({member}));
        bar->SetAngle(c.start);
        pv::ui::DialogDriver(*bar).Click(c.button);
        bar->GetAngle(angle);
        EXPECT_DOUBLE_EQ(angle, c.turned);
        EXPECT_DOUBLE_EQ(PlacementOf(member).angle, c.turned);
        EXPECT_EQ(TextOf(*bar, 200), c.shown);
        EXPECT_FALSE(bar->KeepsFocus());
    }
}

TEST_F(InsertBarTest, ValuesStayWithTheRecordNameUntilTheModuleUnloads) {
    {
        auto first = ShownBar("djbz");
        // A default is taken only while no point is chosen: 8 goes in, 3 is then ignored, and
        // SetSetting passes the 8 on.
        first->SetDefaultInsPt(8);
        first->SetDefaultInsPt(3);  // a number is chosen already
        first->SetSetting(first->GetInsPt(), 100, -50, 90, kXMirror);
    }
    auto again = ShownBar("djbz");
    double x = 0;
    double y = 0;
    again->GetOffsets(x, y);
    EXPECT_EQ(again->GetInsPt(), 8);
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, -50);
    EXPECT_EQ(TextOf(*again, 201), "100");
    EXPECT_EQ(TextOf(*again, 200), "90");
    // Buttons 203 to 211 stand for points 0 to 8, so point 8 is 203 + 8 = 211.
    EXPECT_EQ(again->IsDlgButtonChecked(211), BST_CHECKED);

    EXPECT_EQ(ShownBar("DJBZ")->GetInsPt(), -1) << "record names compare exactly";

    // The modify panel's bar: a hidden child page with a record of its own.
    CWnd page;
    ASSERT_TRUE(page.Create("Page", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), pv::ui::HostMainWindow(), 1));
    {
        CInsertPtDlg panel(&page);
        ASSERT_TRUE(panel.CreateInPanel(&page));
        EXPECT_EQ(panel.GetParent(), &page);
        EXPECT_FALSE(panel.IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), &page);
        panel.SetSetting(2, 7, 7, 7, 0);
        EXPECT_EQ(CInsertPtDlg(&page).GetInsPt(), -1) << "each panel's bar has a record of its own";
    }
    EXPECT_EQ(InsPtSettingList::Find("djbz")->m_dXOffset, 100);

    // A command without a default shows no point until members come; they go to the centre.
    auto lines = ShownBar("xbgj");
    for (int id = 203; id <= 211; ++id) EXPECT_EQ(lines->IsDlgButtonChecked(id), BST_UNCHECKED) << id;
    const AcDbObjectId member = Member();
    lines->AttachBar(member);
    EXPECT_EQ(lines->GetInsPt(), 8);
    EXPECT_EQ(lines->IsDlgButtonChecked(211), BST_CHECKED);
    // Button 206 is point 3 (206 - 203); the click has to reach both the member and the record.
    pv::ui::DialogDriver(*lines).Click("206");
    EXPECT_EQ(PlacementOf(member).number, 3);
    EXPECT_EQ(InsPtSettingList::Find("xbgj")->m_nInsPt, 3);
}

TEST_F(InsertBarTest, ThePreviewIsBuiltAgainOnlyForANewSectionType) {
    auto bar = ShownBar("lxbl");
    bar->AttachBar(Member());
    const std::vector<AcGePoint3d> beam = Corners(*bar);
    ASSERT_EQ(beam.size(), 4u);
    EXPECT_FALSE(bar->GetPreviewOutlines().empty());
    // The radio button of point 2 sits on the bounding rectangle's vertex 0.
    CRect radio;
    bar->GetDlgItem(205)->GetWindowRect(&radio);
    // GetWindowRect gives screen coordinates while the outline is in the bar's own, so the
    // rectangle is converted first. The button is centred on the vertex, which puts its left edge
    // half its height to the left.
    bar->ScreenToClient(&radio);
    EXPECT_EQ(radio.left, static_cast<int>(beam[0].x - radio.Height() / 2));

    // Another size of the same type keeps the preview, the deeper section included.
    const AcDbObjectId deeper = Member();
    {
        PvProfiledBar* member = nullptr;
        ASSERT_EQ(acdbOpenObject(member, deeper, AcDb::kForWrite), Acad::eOk);
        // The size changes while the section type stays, and the member is closed again before the
        // bar has to open it.
        ASSERT_EQ(member->SetSectionIDByName("热轧H型钢（窄翼缘）", "HN400*200"), 1);
        member->close();
    }
    bar->AttachBar(deeper);
    EXPECT_EQ(Corners(*bar), beam);

    bar->AttachBar(Member(kColumn));
    EXPECT_NE(Corners(*bar), beam);
}

TEST_F(InsertBarTest, AttachingNeverChangesAMembersVisibility) {
    const AcDbObjectId hidden = Member();
    const AcDbObjectId shown = Member();
    {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, hidden, AcDb::kForWrite), Acad::eOk);
        entity->setVisibility(AcDb::kInvisible);
        entity->close();
    }
    auto bar = ShownBar("djbz", Ids({hidden, shown}));
    pv::ui::DialogDriver(*bar).Click("245");
    for (const auto& [id, visibility] : {std::pair{hidden, AcDb::kInvisible}, std::pair{shown, AcDb::kVisible}}) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(entity->visibility(), visibility);
        // MirrorsOf opens the member a second time; that works because both opens are for reading.
        EXPECT_EQ(MirrorsOf(id), kYMirror) << "the hidden member is moved all the same";
        entity->close();
    }
}

TEST_F(InsertBarTest, AMemberThatWasNotMadeIsNotAttached) {
    const AcDbObjectId member = Member();
    auto bar = ShownBar("djbz", Ids({member, AcDbObjectId::kNull}));
    ASSERT_EQ(bar->GetAttachedBars().length(), 1);
    EXPECT_EQ(bar->GetAttachedBars()[0], member);
    bar->AttachBar(AcDbObjectId::kNull);
    EXPECT_EQ(bar->GetAttachedBars().length(), 1) << "the bar keeps the members it had";
}

TEST_F(InsertBarTest, TheBarKeepsTheFocusWhileOneOfItsBoxesHasIt) {
    auto bar = ShownBar("djbz", Ids({Member()}));
    // Asks the bar by window message; a nonzero answer means the focus should stay with the bar.
    const auto keeps = [&bar] { return bar->SendMessage(WM_ACAD_KEEPFOCUS) != 0; };
    EXPECT_FALSE(keeps()) << "made and shown without the focus";
    pv::ui::DialogDriver driver(*bar);
    driver.SetText("201", "5");
    EXPECT_TRUE(keeps());
    MSG enter;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    // The return value false leaves the key unconsumed, yet handling it also ends the bar's claim
    // to the focus, as the next check shows.
    EXPECT_FALSE(bar->PreTranslateMessage(&enter)) << "Enter goes on to the box";
    EXPECT_FALSE(keeps());
    driver.SetText("200", "45");
    EXPECT_TRUE(keeps());
    // Choosing a point ends the claim as well, but the 45 must not be lost: it has to be in the
    // record by the end.
    driver.Click("204");
    EXPECT_FALSE(keeps());
    Leave();
    EXPECT_DOUBLE_EQ(InsPtSettingList::Find("djbz")->m_dAngle, 45.0) << "the box took its value as it lost the focus";
}

TEST_F(InsertBarTest, OneMarkerShowsTheAttachedMembersAndHidesWithTheBar) {
    const AcDbObjectId member = Member();
    // Searches the drawing anew at each call by the marker's type name, so it also finds a marker
    // left by a bar already gone.
    const auto marker = [] {
        AcDbObjectIdArray found;
        PVToolKit::SelectEntity(found, CString(), "PVCOORDINATE");
        return found;
    };
    // The bar is destroyed at once; its marker stays in the drawing, and the next bar, of another
    // command, has to reuse it instead of adding a second.
    ShownBar("djbz", Ids({member})).reset();
    ASSERT_EQ(marker().length(), 1);
    auto bar = ShownBar("lxbl", Ids({member}));
    ASSERT_EQ(marker().length(), 1) << "found again by its type";
    PvCoordinate* coordinate = nullptr;
    ASSERT_EQ(acdbOpenObject(coordinate, marker()[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(coordinate->visibility(), AcDb::kVisible);
    EXPECT_EQ(coordinate->GetObjIDS().length(), 1);
    // The marker must be closed before the bar goes, as the bar has to open it for writing to hide
    // it.
    coordinate->close();
    bar.reset();
    ASSERT_EQ(acdbOpenObject(coordinate, marker()[0], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(coordinate->visibility(), AcDb::kInvisible);
    coordinate->close();
}

TEST_F(InsertBarTest, APurlinCommandsSagRodsAreLaidAgainAfterEveryChange) {
    int lays = 0;
    // Called with the attached members; what it appends to laid is removed again by the bar before
    // the next lay. The lambda holds a reference to the local counter, so the layout is withdrawn
    // before the test ends.
    SetSagRodLayout("lbwl", [this, &lays](const AcDbObjectIdArray& members, AcDbObjectIdArray& laid, bool) {
        ++lays;
        EXPECT_EQ(members.length(), 1);
        EXPECT_TRUE(laid.isEmpty()) << "the rods laid before are gone";
        laid.append(Member());
    });
    // The layout was set under "lbwl" and is found for "LBWL", so this lookup ignores case, unlike
    // the records.
    auto bar = ShownBar("LBWL", Ids({Member()}));
    EXPECT_EQ(lays, 4) << "one for each value applied";
    pv::ui::DialogDriver(*bar).Click("208");
    EXPECT_EQ(lays, 5);
    AcDbObjectIdArray rods;
    PVToolKit::SelectEntity(rods, CString(), "PVPROFILEDBAR");
    // Five lays made five rods, but four were removed again, which leaves one rod and the attached
    // member.
    EXPECT_EQ(rods.length(), 2) << "the member and the one rod laid last";

    SetSagRodLayout("lbwl", {});
    pv::ui::DialogDriver(*bar).Click("207");
    EXPECT_EQ(lays, 5) << "a command without a layout lays nothing";
}

}  // namespace
