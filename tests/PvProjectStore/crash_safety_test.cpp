#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "PackWrap/PackWrap.h"
#include "PvProjectStore/PvProjectStore.h"
#include "XmlNodeStore/XmlNodeStore.h"
#include "project_fixture.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

using CrashSafetyTest = ProjectTest;

bool WholeDocument(const fs::path& path) {
    CXMLComposite root;
    CTopXML document(&root);
    return document.InitXMLData(path.c_str()) && root.GetChildCount() > 0;
}

// A process saving the project and its packed gallery over and over is killed at
// a different moment each round; every file it was writing must still be whole, and
// its digest list must still take it for good.
TEST_F(CrashSafetyTest, KilledSavesLeaveEveryFileWhole) {
    const fs::path project = NewProject();
    const fs::path folder = project.parent_path();
    // Saved once first: the list names every file, so each save changes its digest.
    ASSERT_TRUE(CIProject::Save());
    CIProject::SetFlagEquChange(true);
    ASSERT_TRUE(CIProject::SaveZip());
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int step = 0;; ++step) {
                CIProject::SetTextHeight(100 + step);
                CIProject::Save();
                CIProject::SetFlagEquChange(true);
                CIProject::SaveZip();
            }
        }
        usleep(static_cast<useconds_t>(round * 3000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(WholeDocument(project)) << "round " << round;
        ASSERT_TRUE(WholeDocument(folder / "PvAttribStore.xml")) << "round " << round;
        const fs::path unpacked = NewFolder("unpacked");
        ASSERT_TRUE(CPvAzZip::PvAzUnZip((folder / "equipment.Zpf").c_str(), unpacked.c_str()))
            << "round " << round << ": " << CPvAzZip::GetLastError();
        EXPECT_TRUE(fs::exists(unpacked / "PvSteelEquipment.equ"));
        for (const fs::path& file : {project, folder / "PvAttribStore.xml", folder / "equipment.Zpf"}) {
            EXPECT_NE(CheckFileDigest(file.c_str()), FileDigestCheck::kDiffers) << "round " << round << ": " << file;
        }
    }
    ASSERT_TRUE(CIProject::Open(project.c_str()));
}

}  // namespace
}  // namespace pv::test
