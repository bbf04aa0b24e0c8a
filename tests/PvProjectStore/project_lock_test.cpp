#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"
#include "win32/message_sink.h"
#include "win32/system_info.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

using ProjectLockTest = ProjectTest;

std::string LockOf(const std::string& project) { return project + ".lock"; }

std::string LockText(long process, const std::string& host) {
    return "process=" + std::to_string(process) + "\nuser=alice\nhost=" + host + "\ntime=2025-01-02 13:45:07 +0100\n";
}

// A process of this computer that runs until the object goes.
class LiveProcess {
public:
    LiveProcess() : pid_(fork()) {
        if (pid_ == 0) {
            pause();
            _exit(0);
        }
    }
    ~LiveProcess() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

// The id of a process of this computer that has ended.
pid_t EndedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "/";
    return files;
}

// A project made from the template in a folder of its own, closed again.
std::string ClosedProject(const std::string& folder, const std::string& name) {
    const std::string path = (fs::path(folder) / (name + ".pvs")).string();
    CString text;
    EXPECT_TRUE(CIProject::New(path.c_str(), text));
    CIProject::Close();
    return path;
}

TEST_F(ProjectLockTest, TheOpenProjectIsLockedUntilItCloses) {
    const std::string first = NewProject("first");
    const std::string lock = ReadFile(LockOf(first));
    const std::string self = "process=" + std::to_string(getpid()) + "\nuser=" + pv::win32::UserName() +
                             "\nhost=" + pv::win32::ComputerName() + "\ntime=";
    EXPECT_EQ(lock.substr(0, self.size()), self);
    EXPECT_EQ(lock.size(), self.size() + std::string("2025-01-02 13:45:07 +0100\n").size()) << lock;
    EXPECT_EQ(CIProject::GetLockNote().kind, ProjectLockNote::kNone);

    // Opened again by this program, also through a link to its folder: the lock stays as it was.
    ASSERT_TRUE(CIProject::Open(first.c_str()));
    EXPECT_EQ(ReadFile(LockOf(first)), lock);
    const fs::path link = fs::path(NewFolder("links")) / "first";
    fs::create_directory_symlink(fs::path(first).parent_path(), link);
    ASSERT_TRUE(CIProject::Open((link / "first.pvs").c_str()));
    EXPECT_EQ(CIProject::GetLockNote().kind, ProjectLockNote::kNone);
    EXPECT_EQ(ReadFile(LockOf(first)), lock);
    ASSERT_TRUE(CIProject::Open(first.c_str()));
    EXPECT_EQ(ReadFile(LockOf(first)), lock);

    // A project refused for its version is left without a lock; the open one keeps its own.
    const std::string newer = NewFolder("newer") + "/newer.pvs";
    std::ofstream(newer) << "<工程数据 Version=\"17\"/>";
    {
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        EXPECT_FALSE(CIProject::Open(newer.c_str()));
    }
    EXPECT_FALSE(fs::exists(LockOf(newer)));
    EXPECT_EQ(ReadFile(LockOf(first)), lock);

    // Another project opened: the first is no longer locked; a closed one neither.
    const std::string second = ClosedProject(NewFolder("second"), "second");
    EXPECT_FALSE(fs::exists(LockOf(first)));
    EXPECT_FALSE(fs::exists(LockOf(second)));
    ASSERT_TRUE(CIProject::Open(second.c_str()));
    EXPECT_TRUE(fs::exists(LockOf(second)));
    // A project only read is not locked, and the one open before no longer is.
    ASSERT_TRUE(CIProject::OpenToRead(first.c_str()));
    EXPECT_FALSE(fs::exists(LockOf(first)));
    EXPECT_FALSE(fs::exists(LockOf(second)));
}

// A project another program holds, or whose lock file names nobody: neither Open nor
// New reads or writes anything of it, and the project open stays open and locked.
TEST_F(ProjectLockTest, AProjectHeldElsewhereIsRefusedAndLeftAsItIs) {
    const std::string held = ClosedProject(NewFolder("held"), "held");
    const std::string open = NewProject("open");
    const std::string openLock = ReadFile(LockOf(open));
    const LiveProcess other;
    const struct {
        const char* what;
        std::string lock;
        ProjectLockNote::Kind kind;
        bool folder = false;  // a folder stands in the lock file's place
    } cases[] = {
        {"a process of this computer", LockText(other.pid(), pv::win32::ComputerName()), ProjectLockNote::kHeld},
        {"a process of another computer", LockText(EndedProcess(), "elsewhere"), ProjectLockNote::kHeld},
        {"no process", "user=alice\nhost=" + pv::win32::ComputerName() + "\n", ProjectLockNote::kUnreadable},
        {"nothing", "", ProjectLockNote::kUnreadable},
        {"not a file", "", ProjectLockNote::kUnreadable, true},
    };
    for (const auto& c : cases) {
        fs::remove_all(LockOf(held));
        if (c.folder)
            fs::create_directory(LockOf(held));
        else
            std::ofstream(LockOf(held), std::ios::binary) << c.lock;
        const auto before = Files(fs::path(held).parent_path());
        for (const bool create : {false, true}) {
            CString text;
            EXPECT_FALSE(create ? CIProject::New(held.c_str(), text) : CIProject::Open(held.c_str())) << c.what;
            const ProjectLockNote note = CIProject::GetLockNote();
            EXPECT_EQ(note.kind, c.kind) << c.what;
            EXPECT_EQ(note.file, LockOf(held).c_str());
            EXPECT_TRUE(note.Refuses());
            EXPECT_EQ(Files(fs::path(held).parent_path()), before) << c.what;
            EXPECT_EQ(CIProject::GetPrjPath(), open.c_str()) << c.what;
            EXPECT_EQ(ReadFile(LockOf(open)), openLock) << c.what;
        }
        const ProjectLockNote note = CIProject::GetLockNote();
        if (c.kind == ProjectLockNote::kHeld) {
            EXPECT_EQ(note.user, "alice");
            EXPECT_EQ(note.time, "2025-01-02 13:45:07 +0100");
        } else {
            EXPECT_FALSE(note.reason.IsEmpty()) << c.what;
        }
    }
    fs::remove_all(LockOf(held));
    std::ofstream(LockOf(held), std::ios::binary) << LockText(other.pid(), pv::win32::ComputerName());
    ASSERT_FALSE(CIProject::Open(held.c_str()));
    EXPECT_EQ(CIProject::GetLockNote().process, static_cast<DWORD>(other.pid()));
    EXPECT_EQ(CIProject::GetLockNote().host, pv::win32::ComputerName().c_str());
}

// Every project file of a folder shares its drawing, attribute store and results with
// the others: a program holding one of them keeps every other program from all of
// them. A lock of the folder that keeps nobody (ended, naming nobody, this program's
// own) does not refuse.
TEST_F(ProjectLockTest, AProjectFileBesideAHeldOneIsRefused) {
    const std::string held = ClosedProject(NewFolder("folder"), "held");
    const std::string copy = (fs::path(held).parent_path() / "copy.pvs").string();
    fs::copy_file(held, copy);
    const LiveProcess other;
    std::ofstream(LockOf(held), std::ios::binary) << LockText(other.pid(), pv::win32::ComputerName());
    const auto before = Files(fs::path(held).parent_path());
    EXPECT_FALSE(CIProject::Open(copy.c_str()));
    const ProjectLockNote note = CIProject::GetLockNote();
    EXPECT_EQ(note.kind, ProjectLockNote::kFolderHeld);
    EXPECT_TRUE(note.Refuses());
    EXPECT_EQ(note.file, LockOf(held).c_str());
    EXPECT_EQ(note.process, static_cast<DWORD>(other.pid()));
    EXPECT_EQ(Files(fs::path(held).parent_path()), before);
    EXPECT_TRUE(CIProject::GetPrjPath().IsEmpty());

    for (const std::string& lock : {LockText(EndedProcess(), pv::win32::ComputerName()), std::string("locked\n")}) {
        std::ofstream(LockOf(held), std::ios::binary | std::ios::trunc) << lock;
        ASSERT_TRUE(CIProject::Open(copy.c_str())) << lock;
        EXPECT_EQ(CIProject::GetLockNote().kind, ProjectLockNote::kNone);
        EXPECT_EQ(ReadFile(LockOf(held)), lock);
        CIProject::Close();
    }
    // This program's own project of the folder gives way to the one it opens next.
    fs::remove(LockOf(held));
    ASSERT_TRUE(CIProject::Open(held.c_str()));
    ASSERT_TRUE(CIProject::Open(copy.c_str()));
    EXPECT_TRUE(fs::exists(LockOf(copy)));
    EXPECT_FALSE(fs::exists(LockOf(held)));
}

// The lock of a process of this computer that has ended, or one of this process's own
// id that this process did not take (a copied project folder), is taken over.
TEST_F(ProjectLockTest, AStaleLockIsTakenOver) {
    const std::string project = ClosedProject(NewFolder("stale"), "stale");
    for (const pid_t left : {EndedProcess(), getpid()}) {
        CIProject::Close();
        std::ofstream(LockOf(project), std::ios::binary) << LockText(left, pv::win32::ComputerName());
        ASSERT_TRUE(CIProject::Open(project.c_str())) << left;
        const ProjectLockNote note = CIProject::GetLockNote();
        EXPECT_EQ(note.kind, ProjectLockNote::kTakenOver);
        EXPECT_EQ(note.process, static_cast<DWORD>(left));
        EXPECT_EQ(note.user, "alice");
        EXPECT_EQ(note.time, "2025-01-02 13:45:07 +0100");
        EXPECT_EQ(ReadFile(LockOf(project)).find("process=" + std::to_string(getpid()) + "\n"), 0u);
    }
    CIProject::Close();
    EXPECT_FALSE(fs::exists(LockOf(project)));
}

// A lock file that cannot be written (here its name is too long for the file system)
// does not keep the project from opening: the note says it is open without one.
TEST_F(ProjectLockTest, AProjectWhoseLockCannotBeWrittenOpensWithoutOne) {
    const std::string project = NewProject(std::string(236, 'p'));
    const ProjectLockNote note = CIProject::GetLockNote();
    EXPECT_EQ(note.kind, ProjectLockNote::kNotMade);
    EXPECT_EQ(note.reason, "File name too long");
    EXPECT_FALSE(note.Refuses());
    EXPECT_EQ(CIProject::GetPrjPath(), project.c_str());
    EXPECT_TRUE(CIProject::Save());
}

// A lock someone removed by hand and another program took since stays that program's.
TEST_F(ProjectLockTest, ClosingLeavesALockThatIsNoLongerThisProgramsOwn) {
    const std::string project = NewProject();
    const std::string other = LockText(EndedProcess(), "elsewhere");
    std::ofstream(LockOf(project), std::ios::binary | std::ios::trunc) << other;
    CIProject::Close();
    EXPECT_EQ(ReadFile(LockOf(project)), other);
}

}  // namespace
}  // namespace pv::test
