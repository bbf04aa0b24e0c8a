// The set-up program is started with an argument vector: a path with blanks
// reaches it whole.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "start_program.h"
#include "temp_dir.h"

namespace {

TEST(StartProgram, APathWithBlanksStaysOneArgument) {
    pv::test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "my media" / "set up";
    std::filesystem::create_directories(folder);
    const std::string out = (dir.path() / "arguments.txt").string();
    const std::string program = (folder / "setup.exe").string();
    {
        // The block closes the stream before the start: the text must be on disk, and Linux
        // refuses to execute a file still open for writing.
        std::ofstream script(program);
        // Writes the argument count, the program's own path and the first argument, one per line.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$0\" \"$1\" > '" << out << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const pid_t pid = pv::discrunner::StartProgram(program, {"a b"});
    ASSERT_GT(pid, 0);
    int status = 0;
    // The output may be read only after the child has ended.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::ifstream written(out);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + program + "\na b\n");
    // A program that cannot be started is reported to the caller as -1, not as a child that fails
    // later.
    EXPECT_EQ(pv::discrunner::StartProgram((dir.path() / "none").string(), {}), -1);
}

}  // namespace
