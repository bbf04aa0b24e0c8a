#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
            // A drawing of the user's put in since is no file the creation wrote.
            const bool drawingLeft = fs::exists(folder / "main.dwg");
            if (!drawingLeft) std::ofstream(folder / "main.dwg") << "the user's drawing";
            CStringArray removed;
            ASSERT_TRUE(CIProject::TakeBackCutShortCreation(project.c_str(), removed)) << "round " << round;
            EXPECT_FALSE(drawingLeft) << "round " << round;
            EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"main.dwg", "notes.txt"})) << "round " << round;
            EXPECT_EQ(ReadFile((folder / "main.dwg").string()), "the user's drawing") << "round " << round;
            fs::remove(folder / "main.dwg");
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

// The SHA-256 of the file, as sha256sum gives it.
std::string DigestOf(const fs::path& file) {
    std::FILE* pipe = popen(("sha256sum '" + file.string() + "'").c_str(), "r");
    char digest[65] = {};
    const bool read = pipe && std::fread(digest, 1, 64, pipe) == 64;
    if (pipe) pclose(pipe);
    return read ? digest : "";
}

// A record written or changed by hand takes back only a file of the project's names
// in the folder that holds the bytes it notes: never one through a link, one outside
// the folder, one it names without a digest, or one of a line a kill cut short.
TEST_F(CrashSafetyTest, RecordByHandTakesBackOnlyFilesAsNoted) {
    CIProject::Close();
    const fs::path outside = NewFolder("outside");
    const fs::path victim = outside / "victim.txt";
    std::ofstream(victim) << "the user's";
    const fs::path folder = NewFolder("record by hand");
    for (const char* file : {"notes.txt", "SectionFile.sf", "PvAttribStore.xml", "userdef.dat", "TranDb.mdb"})
        std::ofstream(folder / file) << "bytes of " << file;
    // A link named as a file of the project, to the file outside.
    fs::create_symlink(victim, folder / "main.dwg");
    const std::string zeros(64, '0');
    std::ofstream(folder / "p.pvs.creating")
        << "# by hand\n"
        << DigestOf(folder / "notes.txt") << "  notes.txt\n"  // no name of the project's
        << "SectionFile.sf\n"  // no digest
        << zeros << "  PvAttribStore.xml\n"  // other bytes
        << DigestOf(victim) << "  ../outside/victim.txt\n"
        << DigestOf(victim) << "  " << victim.string() << "\n"
        << DigestOf(victim) << "  main.dwg\n"
        << DigestOf(folder / "userdef.dat") << "  userdef.dat\n"  // the one file as noted
        << DigestOf(folder / "TranDb.mdb") << "  TranDb.mdb";  // a line a kill cut short

    CStringArray removed;
    ASSERT_TRUE(CIProject::TakeBackCutShortCreation((folder / "p.pvs").c_str(), removed));
    ASSERT_EQ(removed.GetSize(), 1);
    EXPECT_EQ(removed[0], "userdef.dat");
    EXPECT_EQ(FileNames(folder),
              (std::vector<std::string>{"PvAttribStore.xml", "SectionFile.sf", "TranDb.mdb", "main.dwg", "notes.txt"}));
    EXPECT_TRUE(fs::is_symlink(folder / "main.dwg"));
    EXPECT_EQ(ReadFile(victim.string()), "the user's");
}

}  // namespace
}  // namespace pv::test
