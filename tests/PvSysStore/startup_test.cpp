// Mapping the library: the code list and the attribute template are prepared, and
// a start-up without a system folder, or with a damaged code list, runs on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "registry_sandbox.h"
#include "system_folder.h"
#include "temp_dir.h"

extern char** environ;

namespace {

using pv::test::SetInstallValue;

// Runs the probe with a registry and home folder of its own; its output, or a
// failure when it did not end normally with 0.
class StartUp : public ::testing::Test {
protected:
    // Without a registry the probe gets neither a registry folder nor a home folder
    // to find one in.
    ::testing::AssertionResult RunProbe(std::string& output, const std::string& argument = "",
                                        bool withRegistry = true) {
        const std::string outputFile = sandbox.File("probe.out");
        const std::string registryVariable = "PV_REGISTRY_DIR=" + registry.Folder();
        const std::string homeVariable = "HOME=" + sandbox.path().string();
        std::vector<char*> environment{nullptr};
        if (withRegistry)
            environment = {const_cast<char*>(registryVariable.c_str()), const_cast<char*>(homeVariable.c_str()),
                           nullptr};
        std::vector<char*> arguments{const_cast<char*>(PV_STARTUP_PROBE), const_cast<char*>(argument.c_str()), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, PV_STARTUP_PROBE, &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return ::testing::AssertionFailure() << "cannot start the probe: " << spawned;
        int status = 0;
        waitpid(child, &status, 0);
        output = pv::test::TempDir::Read(outputFile);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return ::testing::AssertionFailure() << "the probe ended with status " << status << "\n" << output;
        return ::testing::AssertionSuccess();
    }

    // A system folder with every fixture file, named by "Sysdir".
    std::string MakeSystemFolder() {
        std::filesystem::copy(std::filesystem::path(pv::test::FixturePath("")), system.path(),
                              std::filesystem::copy_options::recursive);
        SetInstallValue(HKEY_LOCAL_MACHINE, "Sysdir", system.path().c_str());
        return system.path().string();
    }

    static bool Has(const std::string& output, const std::string& line) {
        return output.find(line + "\n") != std::string::npos;
    }

    pv::test::ScopedRegistry registry;
    pv::test::TempDir sandbox;
    pv::test::TempDir system;
};

TEST_F(StartUp, WithoutAnySystemFolderRunsWithEmptySystemData) {
    for (const bool withRegistry : {true, false}) {
        SCOPED_TRACE(withRegistry ? "empty registry" : "no registry");
        std::string output;
        ASSERT_TRUE(RunProbe(output, "", withRegistry));
        // No template is handed over: without a system folder there is none.
        for (const char* line : {"sysdir=", "version=V7.1V7.1", "template=", "compar=1", "sysatt=0", "kind=0",
                                 "defcolor=7", "options=0", "display=0", "displaysave=0", "toolmenu=1", "rename=0"})
            EXPECT_TRUE(Has(output, line)) << line << "\n" << output;
    }
}

TEST_F(StartUp, ReadsTheCodeListAndHandsOverTheAttributeTemplate) {
    const std::string folder = MakeSystemFolder();
    // One rate book: code "01", name "A", path "c:\a.mdb"; no bill library.
    system.Write("Debh.alq", pv::test::Bytes("01 00 FF FF 00 00 08 00 43 6F 6E 65 5F 6C 6F 67"
                                             " 02 30 31 01 41 08 63 3A 5C 61 2E 6D 64 62 00 00"));
    std::string output;
    ASSERT_TRUE(RunProbe(output, "C:\\A.MDB"));
    const std::vector<std::string> lines{
        "sysdir=" + folder, "version=V8.0-SP1", "template=" + folder + "/AttributeInformation.xml",
        "ratebook=01",      "kind=1",           "options=1",
        "display=1",        "rename=1"};
    for (const std::string& line : lines) EXPECT_TRUE(Has(output, line)) << line << "\n" << output;
}

TEST_F(StartUp, ADamagedCodeListDoesNotStopTheStartUp) {
    MakeSystemFolder();
    system.Write("Debh.alq", pv::test::Bytes("05 00 FF FF 00 00 08 00 43 6F 6E 65"));
    std::string output;
    ASSERT_TRUE(RunProbe(output, "c:\\a.mdb"));
    EXPECT_TRUE(Has(output, "ratebook=")) << output;
    EXPECT_TRUE(Has(output, "kind=1")) << output;
}

}  // namespace
