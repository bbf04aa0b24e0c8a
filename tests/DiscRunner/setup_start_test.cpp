// The set-up program is started through the platform's process start: a path with
// blanks reaches it whole, as the program itself and not split into arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "setup_start.h"
#include "temp_dir.h"

namespace {

TEST(SetupStart, APathWithBlanksStaysOneArgument) {
    pv::test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "my media" / "多媒体";
    std::filesystem::create_directories(folder);
    const std::string out = dir.File("arguments.txt");
    const std::string program = (folder / "set up.exe").string();
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$0\" > '" << out << "'\nexit 7\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    DWORD exitCode = 0;
    ASSERT_TRUE(pv::discrunner::StartSetupProgram(program, &exitCode));
    EXPECT_EQ(exitCode, 7u);
    EXPECT_EQ(pv::test::TempDir::Read(out), "0\n" + program + "\n");
    EXPECT_FALSE(pv::discrunner::StartSetupProgram(dir.File("none.exe")));
}

}  // namespace
