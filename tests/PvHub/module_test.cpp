// Loading and unloading the modelling module: its command table, the double-click on
// members, and the solid settings it reads from the installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PvEntities/ProfiledBar.h"
#include "PvHub/MemberModifyPanel.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/double_click_edit.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"
#include "hub_fixture.h"

namespace {

constexpr const char* kGroup = "PVPROJECTCMD";

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Loads the module for one test.
class LoadedHub {
public:
    // The transcript is cleared just before loading, so afterwards it holds what the load itself
    // printed. EXPECT is used because gtest's ASSERT macros return from the function, which a
    // constructor does not allow.
    LoadedHub() {
        pv::test::HubSystemFolder();
        AcCommandLineTranscript::instance().clear();
        EXPECT_TRUE(acrxDynamicLinker->loadModule(PV_HUB_MODULE, false));
    }
    // Unloading happens at the end of the scope. The tests therefore keep the object in an inner
    // block and check after it what the module left behind.
    ~LoadedHub() { EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_HUB_MODULE, false)); }
};

TEST(PvHubModule, RegistersTheTableInOrderAndRunsWithoutTheEntityModule) {
    // The vectors are compared position by position and case-sensitively, so a command that is
    // added, moved or respelled in the module must change here as well.
    const std::vector<std::string> expected = {
        "lxbl",     "xbli",      "zdbl",    "zxbl",     "znbl",    "zjbz",      "djbz",    "zdzc",     "djzc",
        "xbgj",     "gjxg",      "lbwl",    "zbql",     "wlxx",    "msgj",      "jmk",     "edituser", "editsectype",
        "lzjd",     "lljd",      "zjjd",    "zcjd",     "zzdj",    "bzjd",      "zzjd",    "wjjd",     "lldj",
        "sxjd",     "showge",    "lmbj",    "xxcm",     "sdcm",    "stsd",      "sxlc",    "lcxl",     "bfxs",
        "showall",  "xxsz",      "xssx",    "PMXS",     "BCSW",    "listview",  "listucs", "cvp",      "avp",
        "predwg",   "showpart",  "qgsd",    "showid",   "findobj", "deleteobj", "shikou",  "cut",      "uncut",
        "exp",      "testleak",  "sxgc",    "speedout", "acispre", "qhms",      "transp",  "showface", "showregion",
        "showline", "showshell", "transpl", "gjfa",     "gjsd",    "gjjs",      "gjtm",    "gjsx",     "xkxs",
        "stxs",     "savesat"};
    {
        const LoadedHub hub;
        // The entity module is not loaded in this test. Loading the hub must still succeed and
        // print the load-order warning exactly once.
        EXPECT_EQ(Occurrences(AcCommandLineTranscript::instance().text(), "加载顺序不对，双击事件不能触发\n"), 1);

        std::vector<std::string> local;
        for (const AcEdCommand* command : acedRegCmds->groupCommands(kGroup)) {
            local.push_back(command->localName());
            // The global name is the local one with an underscore in front: "lxbl" is registered
            // as "_lxbl".
            EXPECT_EQ(command->globalName(), "_" + command->localName());
            EXPECT_EQ(command->commandFlags(), ACRX_CMD_MODAL);
        }
        EXPECT_EQ(local, expected);
        EXPECT_EQ(acedRegCmds->lookupCmd("findobj")->functionAddr(),
                  acedRegCmds->lookupCmd("deleteobj")->functionAddr());

        // Every row has a handler of its own: only the two names of the find command share one.
        std::set<AcRxFunctionPtr> handlers;
        for (const AcEdCommand* command : acedRegCmds->groupCommands(kGroup)) {
            ASSERT_NE(command->functionAddr(), nullptr) << command->localName();
            const bool shared = command->localName() == "deleteobj";
            // insert reports false for a handler already in the set. "findobj" stands before
            // "deleteobj" in the table, so "deleteobj" is the row whose insert must fail; swapping
            // the two would break this check.
            EXPECT_EQ(handlers.insert(command->functionAddr()).second, !shared) << command->localName();
        }
    }
    EXPECT_TRUE(acedRegCmds->groupCommands(kGroup).empty());
    EXPECT_EQ(acedRegCmds->lookupCmd("lxbl"), nullptr);
}

// RecordingPanel is a plain function and cannot capture anything, so it leaves the member it was
// called with in this variable.
AcDbObjectId gPanelMember;
void RecordingPanel(AcDbObjectId member) { gPanelMember = member; }

TEST(PvHubModule, DoubleClickOnAMemberReachesThePanelUntilUnloaded) {
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, false));
    AcDbObjectId member;
    ASSERT_EQ(addToModelSpace(member, new PvProfiledBar), Acad::eOk);
    {
        // The entity module is already loaded here, the order the hub wants, so the warning must
        // be absent.
        const LoadedHub hub;
        EXPECT_EQ(AcCommandLineTranscript::instance().text().find("加载顺序不对"), std::string::npos);
        // The module brings its own panel along.
        EXPECT_NE(pvhub::GetMemberModifyPanel(), nullptr);

        // The recorder replaces the module's own panel, so the double-click opens no dialog.
        // Unloading must clear the entry even though it no longer holds the module's function.
        pvhub::SetMemberModifyPanel(RecordingPanel);
        EXPECT_EQ(aced::doubleClickEntity(member, AcGePoint3d::kOrigin), aced::DoubleClickResult::kEdited);
        EXPECT_EQ(gPanelMember, member);
        // The member was closed again: it opens for write.
        PvProfiledBar* bar = nullptr;
        // An open for write fails while the object is still open elsewhere, so success shows that
        // the double-click left nothing open.
        ASSERT_EQ(acdbOpenObject(bar, member, AcDb::kForWrite), Acad::eOk);
        bar->close();
    }
    // The module is gone: a double-click on a member must not call into it.
    EXPECT_EQ(pvhub::GetMemberModifyPanel(), nullptr);
    // The entity module is still loaded at this point, so desc() is valid and a null getX means
    // the hub took its double-click extension off the class.
    EXPECT_EQ(PvProfiledBar::desc()->getX(AcDbDoubleClickEdit::desc()), nullptr);
    EXPECT_EQ(aced::doubleClickEntity(member, AcGePoint3d::kOrigin), aced::DoubleClickResult::kNoEdit);
    // The member goes before its class does.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_ENTITIES_MODULE, false));
}

TEST(PvHubModule, SolidSettingsOfTheInstallationApplyAtLoad) {
    struct Case {
        const char* ini;
        SolidFactory::Mode from;  // the mode in force before loading
        SolidFactory::Mode mode;  // in force after loading
        double precision;  // in force after loading, from 0 before
    };
    constexpr SolidFactory::Mode kHost = SolidFactory::kHostSolid, kFacet = SolidFactory::kFacetBody,
                                 kLight = SolidFactory::kLightBody;
    // Where a setting is absent or out of range, the earlier value stays: "SolidMode=3" leaves
    // kFacet and "AcisPreMode=3" leaves 0. Text that is no number acts like 0, so "SolidMode=abc"
    // ends in kHost just as "SolidMode=0" does. For the precision, 0 gives 1e-4 and 1 gives 1e-5.
    const Case cases[] = {
        {"SolidMode=1\n", kHost, kHost, 0.0},
        {"SolidMode=2\n", kFacet, kLight, 0.0},
        {"SolidMode=abc\n", kFacet, kHost, 0.0},
        {"SolidMode=3\n", kFacet, kFacet, 0.0},
        {"AcisPreMode=1\n", kFacet, kFacet, 1e-5},
        {"AcisPreMode=3\n", kFacet, kFacet, 0.0},
        {"AcisPreMode=0\nSolidMode=0\n", kFacet, kHost, 1e-4},
        {"", kFacet, kFacet, 0.0},
    };
    const std::filesystem::path ini = std::filesystem::path(pv::test::HubSystemFolder()) / "pvinfo.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the module reads it. Truncating drops the previous row's settings.
        std::ofstream(ini, std::ios::trunc) << "[parvexcal]\n" << c.ini;
        // Mode and precision belong to SolidFactory and carry over from row to row, so both are
        // set again before each load.
        SolidFactory::SetMode(c.from);
        ASSERT_TRUE(SolidFactory::ChangeAcisPricese(0.0));
        {
            const LoadedHub hub;
            EXPECT_EQ(SolidFactory::GetMode(), c.mode);
            EXPECT_DOUBLE_EQ(SolidFactory::GetAcisPricese(), c.precision);
        }
    }
    // The file lies in the folder the other tests load the module from, so it is removed, and mode
    // and precision are put back for them.
    std::filesystem::remove(ini);
    SolidFactory::SetMode(SolidFactory::kHostSolid);
    SolidFactory::ChangeAcisPricese(0.0);
}

}  // namespace
