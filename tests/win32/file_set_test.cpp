#include "win32/file_set.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "win32/file_io.h"

namespace {

namespace fs = std::filesystem;
using pv::test::TempDir;
using pv::win32::FileSetWriter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> kSet = {"a.xlsx", "b.xlsx", "c.pdf"};

// The folder's entries, hidden ones too, as "name" or "name/" for a folder.
std::vector<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    return {names.begin(), names.end()};
}

std::vector<std::string> Contents(const TempDir& dir) {
    std::vector<std::string> contents;
    for (const std::string& name : kSet) contents.push_back(TempDir::Read(dir.File(name)));
    return contents;
}

// Stages every file of kSet with the text.
void Stage(FileSetWriter& set, const std::string& text) {
    for (const std::string& name : kSet) ASSERT_EQ(pv::win32::ReplaceFileAtomically(set.StagedPath(name), text), 0);
}

TEST(FileSet, ACommittedSetReplacesTheOldOneAndADroppedOneChangesNothing) {
    TempDir dir;
    dir.Write("notes.txt", "mine");
    {
        FileSetWriter set(dir.path().string());
        ASSERT_EQ(set.error(), 0) << set.problem();
        Stage(set, "old");
        ASSERT_EQ(set.Commit(), 0) << set.problem();
    }
    {
        FileSetWriter set(dir.path().string());
        Stage(set, "new");
        // Dropped before its commit: the staging folder goes, the old set stays.
    }
    EXPECT_THAT(Contents(dir), ElementsAre("old", "old", "old"));
    EXPECT_THAT(Entries(dir.path()), ElementsAre("a.xlsx", "b.xlsx", "c.pdf", "notes.txt"));
    FileSetWriter set(dir.path().string());
    Stage(set, "new");
    ASSERT_EQ(set.Commit(), 0) << set.problem();
    EXPECT_THAT(Contents(dir), ElementsAre("new", "new", "new"));
    EXPECT_THAT(Entries(dir.path()), ElementsAre("a.xlsx", "b.xlsx", "c.pdf", "notes.txt"));
}

// Failures found before the first rename leave every old file in place.
TEST(FileSet, ASetThatCannotBeCompletedChangesNothing) {
    struct Case {
        const char* what;
        void (*spoil)(const TempDir& dir, FileSetWriter& set);
        const char* problem;
    };
    const Case cases[] = {
        {"a file named but not written", [](const TempDir&, FileSetWriter& set) { set.StagedPath("d.pdf"); },
         "d.pdf was not written"},
        {"a folder in the way of the last file",
         [](const TempDir& dir, FileSetWriter&) { fs::create_directory(dir.path() / "c.pdf"); },
         "c.pdf: a folder of that name is in the way"},
        {"a name with a folder", [](const TempDir&, FileSetWriter& set) { set.StagedPath("sub/d.pdf"); },
         "\"sub/d.pdf\" cannot be a file of the set"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        for (const char* name : {"a.xlsx", "b.xlsx"}) dir.Write(name, "old");
        FileSetWriter set(dir.path().string());
        Stage(set, "new");
        c.spoil(dir, set);
        EXPECT_NE(set.Commit(), 0) << c.what;
        EXPECT_THAT(set.problem(), ::testing::HasSubstr(c.problem)) << c.what;
        EXPECT_EQ(TempDir::Read(dir.File("a.xlsx")), "old") << c.what;
        EXPECT_EQ(TempDir::Read(dir.File("b.xlsx")), "old") << c.what;
    }
}

// What interrupted sets left is settled by the next one, when it begins and when it
// commits: a committed set is finished, an uncommitted one removed; the staging folder of
// a writer still at work is left alone.
TEST(FileSet, TheNextSetSettlesWhatAnInterruptedOneLeft) {
    TempDir dir;
    // Killed while committing: a.xlsx already moved, b.xlsx still staged.
    dir.Write("a.xlsx", "killed");
    dir.Write("b.xlsx", "old");
    dir.Write(".pvset.commit/b.xlsx", "killed");
    dir.Write(".pvset.commit/.commit", "a.xlsx\nb.xlsx\n");
    // Killed while writing: a half file.
    dir.Write(".pvset.halfwy/c.pdf.part", "half");
    FileSetWriter running(dir.path().string());
    Stage(running, "running");

    EXPECT_THAT(pv::win32::SettleInterruptedSets(dir.path().string()), IsEmpty());  // settled by `running`
    EXPECT_EQ(TempDir::Read(dir.File("b.xlsx")), "killed");
    ASSERT_EQ(Entries(dir.path()).size(), 3u) << "a.xlsx, b.xlsx and the running set's staging folder";

    FileSetWriter next(dir.path().string());
    Stage(next, "next");
    EXPECT_EQ(Entries(dir.path()).size(), 4u) << "two staging folders at work";
    ASSERT_EQ(next.Commit(), 0) << next.problem();
    EXPECT_THAT(Contents(dir), ElementsAre("next", "next", "next"));
    // A set killed while moving its files after `running` began: finished before `running`
    // moves its own, so it never lands over them later.
    dir.Write(".pvset.killed/a.xlsx", "killed later");
    dir.Write(".pvset.killed/.commit", "a.xlsx\n");
    ASSERT_EQ(running.Commit(), 0) << running.problem();
    EXPECT_THAT(Contents(dir), ElementsAre("running", "running", "running"));
    EXPECT_THAT(Entries(dir.path()), ElementsAre("a.xlsx", "b.xlsx", "c.pdf"));
}

// A process writing sets over and over is killed at a different moment each round:
// the folder then holds one whole set (or a commit under way that the next set
// finishes), and after settling always one whole set and nothing else.
TEST(FileSet, KilledWritersLeaveOneWholeSet) {
    TempDir dir;
    const std::string folder = dir.path().string();
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int generation = 0;; ++generation) {
                FileSetWriter set(folder);
                for (const std::string& name : kSet)
                    pv::win32::ReplaceFileAtomically(set.StagedPath(name), std::to_string(round * 100000 + generation));
                set.Commit();
            }
        }
        usleep(static_cast<useconds_t>(200 + round * 150));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::vector<std::string> seen = Contents(dir);
        bool committing = false;
        for (const std::string& entry : Entries(dir.path())) committing |= fs::exists(dir.path() / entry / ".commit");
        if (!committing) {
            EXPECT_THAT(seen, ElementsAre(seen[0], seen[0], seen[0])) << "round " << round;
        }
        pv::win32::SettleInterruptedSets(folder);
        const std::vector<std::string> settled = Contents(dir);
        ASSERT_THAT(settled, ElementsAre(settled[0], settled[0], settled[0])) << "round " << round;
        const std::vector<std::string> entries = Entries(dir.path());
        ASSERT_TRUE(entries.empty() || entries == kSet)
            << "round " << round << ": " << ::testing::PrintToString(entries);
    }
}

}  // namespace
