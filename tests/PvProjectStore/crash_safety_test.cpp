#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The names of the files a folder holds, sorted.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A process making a project is killed at a different moment each round. Whatever it
// left, the next creation of that project takes it back (the folder then holds only the
// user's file it held before) and makes the project whole; a project whose creation was
// cut short does not open.
TEST_F(CrashSafetyTest, KilledCreationIsTakenBackByTheNext) {
    CIProject::Close();
    for (int round = 0; round < 24; ++round) {
        const fs::path folder = NewFolder("killed creation " + std::to_string(round));
        std::ofstream(folder / "notes.txt") << "the user's";
        const fs::path project = folder / "p.pvs";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CString text;
            CIProject::New(project.c_str(), text);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(round * 2000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        if (CIProject::IsCreationCutShort(project.c_str())) {
            EXPECT_FALSE(CIProject::Open(project.c_str())) << "round " << round;
            CStringArray removed;
            ASSERT_TRUE(CIProject::TakeBackCutShortCreation(project.c_str(), removed)) << "round " << round;
            EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"notes.txt"})) << "round " << round;
        }
        if (!fs::exists(project)) {
            CString text;
            ASSERT_TRUE(CIProject::New(project.c_str(), text)) << "round " << round;
        }
        ASSERT_TRUE(CIProject::Open(project.c_str())) << "round " << round;
        CIProject::Close();
        EXPECT_FALSE(CIProject::IsCreationCutShort(project.c_str())) << "round " << round;
    }
}

}  // namespace
}  // namespace pv::test
