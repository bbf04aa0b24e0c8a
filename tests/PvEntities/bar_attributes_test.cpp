// A bar takes its section from its attribute name: when named, when updated and when
// an undo brings back attributes that no longer match its section.
#include "PvAttribStore/InterItem.h"
#include "PvEntities/BarBody.h"
#include "acdb/memory_filer.h"
#include "bar_project_fixture.h"
#include "win32/message_sink.h"

namespace {

using BarAttributesTest = BarProjectTest;

TEST_F(BarAttributesTest, TheNameBringsItsSectionOrAMessage) {
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    PvProfiledBar bar;
    EXPECT_EQ(bar.SetAttName(kBeam), 1);
    EXPECT_EQ(SizeOf(bar), "HN300*150");
    EXPECT_NE(dynamic_cast<PvUniformBarBody*>(bar.GetBody()), nullptr);
    EXPECT_TRUE(boxes.Texts().empty());

    // A name without a section of the catalogue: the name is taken, the section kept.
    EXPECT_EQ(bar.SetAttName("钢结构\\梁\\主梁\\NO-SUCH"), 0);
    EXPECT_EQ(bar.GetAttName(), "钢结构\\梁\\主梁\\NO-SUCH");
    EXPECT_EQ(SizeOf(bar), "HN300*150");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"截面规格号不存在"});
}

TEST_F(BarAttributesTest, UpdateFollowsChangedAttributes) {
    auto bar = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    bar->GetBody()->ClearPending();
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN250*125"));
    EXPECT_TRUE(bar->Update());
    EXPECT_EQ(SizeOf(*bar), "HN250*125");
    EXPECT_TRUE(bar->GetBody()->IsPending(PvBody::kSolidChanged));
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().z - box.minPoint().z, 250, 1e-6);

    // Attributes naming no section keep the section.
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN1*1"));
    EXPECT_TRUE(bar->Update());
    EXPECT_EQ(SizeOf(*bar), "HN250*125");
}

// Undo replays the record filed before the change; the attributes are the store's of
// now. Only the undo filer brings the bar in line, and never a link bar.
TEST_F(BarAttributesTest, UndoBringsTheSectionInLineWithTheAttributes) {
    auto bar = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    auto link = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0));
    link->SetLinkBar(true);
    const auto filed = [](const PvProfiledBar& from, AcDb::FilerType type) {
        AcDbMemoryFiler filer(type);
        EXPECT_EQ(from.dwgOutFields(&filer), Acad::eOk);
        return filer.buffer();
    };
    const auto reread = [](PvProfiledBar& into, const std::string& bytes, AcDb::FilerType type) {
        AcDbMemoryFiler filer(type);
        filer.setBuffer(bytes);
        EXPECT_EQ(into.dwgInFields(&filer), Acad::eOk);
    };
    const std::string beamUndo = filed(*bar, AcDb::kUndoFiler), beamFile = filed(*bar, AcDb::kFileFiler);
    const std::string linkUndo = filed(*link, AcDb::kUndoFiler);
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN250*125"));

    PvProfiledBar undone, opened, undoneLink;
    reread(undone, beamUndo, AcDb::kUndoFiler);
    reread(opened, beamFile, AcDb::kFileFiler);
    reread(undoneLink, linkUndo, AcDb::kUndoFiler);
    EXPECT_EQ(SizeOf(undone), "HN250*125");
    EXPECT_EQ(SizeOf(opened), "HN300*150");
    EXPECT_EQ(SizeOf(undoneLink), "HN300*150");
}

}  // namespace

namespace {

TEST_F(BarProjectTest, CoatingThicknessFromTheAttributes) {
    auto bar = NewMember(kBeam, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    double thick = 1;
    EXPECT_FALSE(bar->GetTucengThick(thick));
    EXPECT_EQ(thick, 0);

    CStringArray list;
    ASSERT_TRUE(CInterItem::GetAttList(kBeam, list));
    // Kind, caption, value, key: another attribute of the item.
    for (const char* text : {"2", "涂层厚度", "0.25", "TucengThick"}) list.Add(text);
    ASSERT_TRUE(CInterItem::SetAttList(kBeam, list));
    EXPECT_TRUE(bar->GetTucengThick(thick));
    EXPECT_DOUBLE_EQ(thick, 0.25);
}

}  // namespace
