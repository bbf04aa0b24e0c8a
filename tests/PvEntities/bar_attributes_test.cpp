// A bar takes its section from its attribute name: when named, when updated and when
// an undo brings back attributes that no longer match its section.
#include "PvAttribStore/InterItem.h"
#include "PvEntities/BarBody.h"
#include "PvEntities/SteelDataMgr.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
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

// A command that changes a component's attributes keeps the old ones on one of its
// members: UNDO puts them back first, so every member of the step comes back with the
// section its attributes name again, and none is brought in line with the new ones.
TEST_F(BarAttributesTest, UndoTakesTheAttributesBackWithTheMembers) {
    AcDbObjectIdArray members;
    for (const double y : {0.0, 6000.0}) {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        auto bar = NewMember(kBeam, AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0));
        ASSERT_EQ(space->appendAcDbEntity(id, bar.get()), Acad::eOk);
        bar.release()->close();
        space->close();
        members.append(id);
    }
    CStringArray before;
    ASSERT_TRUE(CInterItem::GetAttList(kBeam, before));
    const auto sizes = [&] {
        std::vector<CString> found;
        for (int i = 0; i < members.length(); ++i) {
            PvProfiledBar* bar = nullptr;
            EXPECT_EQ(acdbOpenObject(bar, members[i], AcDb::kForRead), Acad::eOk);
            found.push_back(SizeOf(*bar));
            bar->close();
        }
        CString named;
        CInterItem::GetAttVal(kBeam, "AM_SectSize", named);
        found.push_back(named);
        return found;
    };

    db_->beginCommand("DEFINE");
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "AM_SectSize", "HN400*200"));
    CStringArray unused;
    PvSteelRefreshObj::refreshObjs(members, unused);
    PvSteelData* carrier = nullptr;
    ASSERT_EQ(acdbOpenObject(carrier, members[1], AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(carrier->KeepComponentAttributesForUndo(kBeam, before));
    carrier->close();
    db_->endCommand();
    EXPECT_EQ(sizes(), (std::vector<CString>{"HN400*200", "HN400*200", "HN400*200"}));

    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_EQ(sizes(), (std::vector<CString>{"HN300*150", "HN300*150", "HN300*150"}));
    CStringArray after;
    ASSERT_TRUE(CInterItem::GetAttList(kBeam, after));
    ASSERT_EQ(after.GetSize(), before.GetSize());
    for (INT_PTR i = 0; i < after.GetSize(); ++i) EXPECT_EQ(after[i], before[i]);

    // Outside a command nothing records undo.
    ASSERT_EQ(acdbOpenObject(carrier, members[0], AcDb::kForWrite), Acad::eOk);
    EXPECT_FALSE(carrier->KeepComponentAttributesForUndo(kBeam, before));
    carrier->close();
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
