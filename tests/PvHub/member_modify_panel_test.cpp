// The member modify panel: the attribute list its first page shows, the path the
// attribute definition opens on, and a member that cannot be opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/ProfiledBar.h"
#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "hub_fixture.h"
#include "member_modify_dlg.h"
#include "mfc/window_system.h"

namespace {

using pv::ui::DialogDriver;

CStringArray Texts(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts) list.Add(text);
    return list;
}

// Attribute lists are flat, four strings to an attribute. In the rows stored below, the second is
// the name, the third the value and the fourth a key such as AM_Memo.
class AttributePageList : public pv::test::HubProjectTest {};

TEST_F(AttributePageList, CutsValuesAtTheirMarkerKeepsKeysForChoicesAndMarksEveryKey) {
    const CString path = "钢结构\\柱\\钢柱\\GZ-1";
    CStringArray kept;
    // SetAttList below overwrites what is stored for this path, so the present list is read first
    // and written back at the end.
    ASSERT_TRUE(CInterItem::GetAttList(path, kept));
    ASSERT_TRUE(
        CInterItem::SetAttList(path, Texts({
                                         "1", "截面", "H400$x200", "AM_SectSize",  // cut before "$"
                                         "1", "备注", "$abc", "AM_Memo",  // a leading "$" stays
                                         "1", "管材", "钢管", "AM_PipelineMaterial",  // its choices depend on it
                                     })));
    // "H400$x200" is cut at its "$" to "H400", while "$abc" has nothing before the marker and
    // stays whole. The value under AM_PipelineMaterial comes back wrapped as "$钢管$$". The fourth
    // string becomes "UNCHANGE" in all three rows.
    const std::vector<std::string> expected = {
        "1", "截面", "H400", "UNCHANGE", "1", "备注", "$abc", "UNCHANGE", "1", "管材", "$钢管$$", "UNCHANGE",
    };
    EXPECT_EQ(pvhub::PanelAttributeList(path), expected);
    EXPECT_TRUE(pvhub::PanelAttributeList("").empty());
    CInterItem::SetAttList(path, kept);
}

TEST(AttributePagePath, DefinitionOpensOnThePathBelowTheSpeciality) {
    struct Case {
        const char* attName;
        const char* expected;
    };
    // Everything up to and including the first backslash is dropped, so "A\B\C" gives "B\C". A
    // name without a backslash has nothing below it and gives an empty path. A leading backslash
    // gives an empty path too, not "B\C".
    const Case cases[] = {
        {"A\\B\\C", "B\\C"}, {"钢结构\\柱\\钢柱\\GZ-1", "柱\\钢柱\\GZ-1"}, {"GZ-1", ""}, {"\\B\\C", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(pvhub::DefinitionPathOf(c.attName), CString(c.expected)) << c.attName;
}

// A member in a drawing of its own, with the entity module loaded.
class PanelOnAMember : public ::testing::Test {
protected:
    // Order matters: the module that brings PvProfiledBar is loaded before one is created, and the
    // working database is set before addToModelSpace, which is given no database. The transcript
    // is cleared last, so a test can compare its whole text.
    void SetUp() override {
        pv::test::HubSystemFolder();
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, false));
        db_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        ASSERT_EQ(addToModelSpace(member_, new PvProfiledBar), Acad::eOk);
        AcCommandLineTranscript::instance().clear();
    }
    // The working database is reset before db_ is deleted, so the host keeps no pointer to a dead
    // database. The member dies with db_, and only then may the module holding its class be
    // unloaded.
    void TearDown() override {
        pv::ui::DestroyAllWindows();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
        acrxDynamicLinker->unloadModule(PV_ENTITIES_MODULE, false);
    }

    std::unique_ptr<AcDbDatabase> db_;
    AcDbObjectId member_;
};

TEST_F(PanelOnAMember, AMemberThatDoesNotOpenGetsAMessageAndNoPanel) {
    // Holding the member open for read makes an open for write fail, which stands in for a locked
    // layer.
    PvProfiledBar* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, member_, AcDb::kForRead), Acad::eOk);
    bool shown = false;
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    // The queued handler runs only if a dialog comes up, so shown stays false when none does.
    // Should one appear, Cancel ends it and the test fails instead of waiting.
    backend.Queue([&shown](DialogDriver& user) {
        shown = true;
        user.Cancel();
    });
    pvhub::ShowModifyPanel(member_);
    reader->close();
    EXPECT_FALSE(shown);
    EXPECT_EQ(AcCommandLineTranscript::instance().text(), "\n构件不能打开（可能在锁定的图层上），不能修改\n");
}

TEST_F(PanelOnAMember, WithoutItsMemberThePanelHasTabsButNoPagesToChangeTo) {
    PvProfiledBar* reader = nullptr;
    ASSERT_EQ(acdbOpenObject(reader, member_, AcDb::kForRead), Acad::eOk);
    CMemberModifyDlg panel;
    // The selection is filled directly, without ShowModifyPanel, which would stop at the member
    // that does not open. The dialog thus runs with no pages, and changing through its four tabs
    // must still leave it usable.
    panel.m_Selection.append(member_);
    pv::test::RunModal(panel, [&panel](DialogDriver& user) {
        EXPECT_FALSE(panel.HasPages());
        for (const char* tab : {"位置调整", "高度调整", "杆件拉伸", "属性"}) user.Select("223", tab);
        CString caption;
        user.Control("257").GetWindowText(caption);
        EXPECT_EQ(caption, CString("构件修改"));
        user.Cancel();
    });
    reader->close();
}

}  // namespace
