/*
 * Checks the data shipped in the sys16 folder by running it through the program's own readers. The
 * toolbars are built in a frame window, each section kind's picture is read and compared with the
 * parameters SectionParams gives, and the display setting is applied. The tests share only the
 * folder path, and the loops use SCOPED_TRACE so that a failure names its toolbar or kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PartSketch/GjdPicture.h"
#include "PvProfiles/SectionKinds.h"
#include "mat_show_setting.h"
#include "mfc/window_system.h"
#include "section_params.h"
#include "toolbar_fixture.h"
#include "toolbar_manager.h"

namespace memberbrowser {
namespace {

const std::string kModuleFolder = std::string(PV_SYSDATA_DIR) + "/sys16/";

// Every shipped toolbar has an image for each button in each state, and every button a
// command.
TEST(ShippedData, ToolbarsHaveAnImageAndACommandForEachButton) {
    FrameWithModuleFolder frame(kModuleFolder);
    frame.Window().EnableDocking(CBRS_ALIGN_TOP);
    CToolBarMng manager;
    manager.SetFrame(&frame);
    manager.Build();
    ASSERT_EQ(manager.Windows().size(), 4u);
    for (const auto& window : manager.Windows()) {
        CString title;
        window->Bar().GetWindowText(title);
        SCOPED_TRACE(title.str());
        // States 0, 1 and 2 are the normal, hot and disabled strips. A strip that cannot be read
        // leaves an empty list, so it fails here for a bar with buttons.
        for (int state = 0; state < 3; ++state)
            EXPECT_EQ(window->Images(state).GetImageCount(), window->Bar().GetCount());
        for (int j = 0; j < window->Bar().GetCount(); ++j) {
            // Id 0 is what a button gets when its command name is not registered.
            EXPECT_NE(window->Bar().GetItemID(j), 0u) << j;
            // Each image draws something.
            bool drawn = false;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) drawn = drawn || window->Images(0).GetImagePixel(j, x, y) != CLR_NONE;
            EXPECT_TRUE(drawn) << j;
        }
    }
    EXPECT_EQ(frame.Window().GetDockedBars(CBRS_ALIGN_TOP).size(), 3u);
    pv::ui::DestroyAllWindows();
}

// One picture a section kind, drawn; the plates' pictures name what the section bar lists.
TEST(ShippedData, EachSectionKindHasAPictureLabelledWithItsParameters) {
    for (const SecKindEntry& kind : GetSecKindTable()) {
        SCOPED_TRACE(kind.name);
        const pv::sketch::ReadResult read =
            pv::sketch::ReadGjdFile(kModuleFolder + "GjData/SteelSec/" + kind.name + ".GJD");
        ASSERT_TRUE(read.picture) << read.error;
        // The error kind's file must still read, but hold nothing to draw.
        if (kind.code == kSecKindError) {
            EXPECT_TRUE(read.picture->GetBounds().empty);
            continue;
        }
        EXPECT_FALSE(read.picture->lines.empty() && read.picture->arcs.empty());
        CStringArray pairs;
        SectionParams(kind.name, "", pairs);
        if (pairs.GetSize() == 0) continue;  // catalogue kinds: no size named ""
        std::set<std::string> listed;
        std::set<std::string> labelled;
        // Pairs alternate name and value, so a step of 2 takes indices 0, 2, 4, which are the
        // names. Comparing sets makes order and repeats irrelevant.
        for (INT_PTR at = 0; at < pairs.GetSize(); at += 2) listed.insert(pairs[at].str());
        for (const auto& value : read.picture->values) labelled.insert(value.name);
        EXPECT_EQ(labelled, listed);
    }
}

TEST(ShippedData, TheDisplaySettingHidesTheNodesGraphicComponents) {
    CMatShowSetting setting;
    setting.SetFolder(kModuleFolder.c_str());
    setting.Apply();
    EXPECT_FALSE(setting.Shows());
}

}  // namespace
}  // namespace memberbrowser
