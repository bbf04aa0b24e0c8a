/*
 * Checks how Windows module names are turned into shared library files, loaded, looked up and
 * reported. CandidateFiles gives the ordered list of files to try; LoadLibraryA works from a
 * Windows name, and the handle it returns is then used for exports, file names and address
 * lookups. Real test modules in kModuleDir serve the successful loads, while a missing name and a
 * file of plain text serve the failures. PV_MODULE_PATH adds folders to the search, so the test of
 * the candidate list controls it through ModulePath.
 */
#include "win32/module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "win32/error.h"

namespace {

// The folder comes from a macro that the build has to define, and it must hold the modules loaded
// below.
const std::string kModuleDir = PV_TEST_MODULE_DIR;

// The size is compared first: for a text shorter than the tail the unsigned subtraction would wrap
// round and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Sets PV_MODULE_PATH for the scope, and puts back what it was.
class ModulePath {
public:
    // A null value removes the variable for the scope. The old value is copied before the change,
    // as the pointer from getenv may not survive it.
    explicit ModulePath(const char* value) {
        if (const char* was = std::getenv("PV_MODULE_PATH")) was_ = was;
        value ? setenv("PV_MODULE_PATH", value, 1) : unsetenv("PV_MODULE_PATH");
    }
    // An empty optional means the variable was not set, so it is removed again; one that was set
    // but empty is put back as empty.
    ~ModulePath() { was_ ? setenv("PV_MODULE_PATH", was_->c_str(), 1) : unsetenv("PV_MODULE_PATH"); }

private:
    std::optional<std::string> was_;
};

TEST(Module, MapsWindowsNamesToLinuxFiles) {
    using Files = std::vector<std::string>;
    // Whatever the caller's environment holds is removed, so the lists below contain only the
    // program's own folder and the bare names.
    const ModulePath none(nullptr);
    const std::string beside = pv::module::ExecutableFolder();
    // A ".dll" turns into ".so", tried first with the "lib" prefix and then without; ".arx" and
    // ".dbx" files keep their names. A name with a folder is tried in that folder only, whereas a
    // bare name is tried beside the program first and unqualified last.
    EXPECT_EQ(pv::module::CandidateFiles("/opt/pv\\sys16\\MemberBrowser.DLL"),
              (Files{"/opt/pv/sys16/libMemberBrowser.so", "/opt/pv/sys16/MemberBrowser.so"}));
    EXPECT_EQ(pv::module::CandidateFiles("sys16\\PvJointLayout.arx"), (Files{"sys16/PvJointLayout.arx"}));
    EXPECT_EQ(pv::module::CandidateFiles("/m/PvEntities.dbx"), (Files{"/m/PvEntities.dbx"}));
    EXPECT_EQ(pv::module::CandidateFiles("kernel32"),  // no extension reads as ".dll"
              (Files{beside + "/libkernel32.so", beside + "/kernel32.so", "libkernel32.so", "kernel32.so"}));
    EXPECT_EQ(pv::module::CandidateFiles("QuantityRun.arx"), (Files{beside + "/QuantityRun.arx", "QuantityRun.arx"}));
    // The module path's folders come after the program's own, empty parts passed over.
    const ModulePath path("/opt/a::/opt/b:");
    // "/opt/a::/opt/b:" splits into "/opt/a", an empty part, "/opt/b" and another empty part, so
    // just two folders are added.
    EXPECT_EQ(
        pv::module::CandidateFiles("QuantityRun.arx"),
        (Files{beside + "/QuantityRun.arx", "/opt/a/QuantityRun.arx", "/opt/b/QuantityRun.arx", "QuantityRun.arx"}));
    EXPECT_EQ(pv::module::CandidateFiles("sys16\\PvJointLayout.arx"), (Files{"sys16/PvJointLayout.arx"}))
        << "a name with a folder is not searched";
}

TEST(Module, LoadsByDllNameAndFindsExports) {
    const std::string name = kModuleDir + "\\pvtestmodule.dll";
    HMODULE module = LoadLibraryA(name.c_str());
    ASSERT_NE(module, nullptr) << pv::module::LastLoadError();

    using Answer = int (*)();
    const auto answer = reinterpret_cast<Answer>(GetProcAddress(module, "PvTestAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);

    // A missing export gives null and PROC_NOT_FOUND, and the module stays loaded for the calls
    // after it.
    EXPECT_EQ(GetProcAddress(module, "RePlaceNodeOnNodeId"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    EXPECT_EQ(GetModuleHandleA(name.c_str()), module);
    char file[512];
    const DWORD length = GetModuleFileNameA(module, file, sizeof file);
    // The name reported is that of the file really loaded, with the "lib" prefix and ".so", not
    // the ".dll" name it was asked for by.
    EXPECT_TRUE(EndsWith(std::string(file, length), "/libpvtestmodule.so")) << file;

    using Address = const void* (*)();
    const auto inside = reinterpret_cast<Address>(GetProcAddress(module, "PvTestAddressInside"));
    ASSERT_NE(inside, nullptr);
    // The exported function returns an address that lies in its own module, which must lead back
    // to the same handle.
    EXPECT_EQ(pv::module::ModuleContaining(inside()), module);

    EXPECT_EQ(FreeLibrary(module), TRUE);
}

TEST(Module, LoadsACadModuleByItsOwnFileName) {
    HMODULE module = LoadLibraryA((kModuleDir + "/PvTestModule.arx").c_str());
    ASSERT_NE(module, nullptr) << pv::module::LastLoadError();
    EXPECT_NE(GetProcAddress(module, "PvTestAnswer"), nullptr);
    // A loaded module is found by its name whatever the case, as Windows finds it: by
    // file name alone, or by its path.
    EXPECT_EQ(GetModuleHandleA("pvtestmodule.arx"), module);
    EXPECT_EQ(GetModuleHandleA("PVTESTMODULE.ARX"), module);
    EXPECT_EQ(GetModuleHandleA((kModuleDir + "\\pvTestModule.Arx").c_str()), module);
    // Ignoring case does not loosen the rest: a path with another folder, or the same stem with
    // another extension, finds nothing.
    EXPECT_EQ(GetModuleHandleA("/nowhere/pvtestmodule.arx"), nullptr);
    EXPECT_EQ(GetModuleHandleA("pvtestmodule.dbx"), nullptr);
    FreeLibrary(module);
}

TEST(Module, ReportsMissingAndBrokenModules) {
    EXPECT_EQ(LoadLibraryA((kModuleDir + "\\memberbrowser.dll").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // The message names the file that was looked for, which tells the reader how the Windows name
    // was mapped.
    EXPECT_NE(pv::module::LastLoadError().find("libmemberbrowser.so"), std::string::npos);
    EXPECT_EQ(GetModuleHandleA("memberbrowser.dll"), nullptr);

    pv::test::TempDir dir;
    // The file is found this time but cannot be loaded, so the error has to be BAD_EXE_FORMAT and
    // not MOD_NOT_FOUND.
    dir.Write("libbroken.so", "not an ELF file");
    EXPECT_EQ(LoadLibraryA((dir.path().string() + "\\broken.dll").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    EXPECT_FALSE(pv::module::LastLoadError().empty());
}

TEST(Module, NamesTheRunningExecutable) {
    char file[512];
    const DWORD length = GetModuleFileNameA(nullptr, file, sizeof file);
    EXPECT_TRUE(EndsWith(std::string(file, length), "/win32_tests")) << file;
    EXPECT_EQ(pv::module::ExecutableFolder() + "/win32_tests", std::string(file, length));

    char small[4];
    // Four bytes hold three characters and the null. A cut-off name returns the buffer size
    // itself, so a result equal to the size signals truncation.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), std::string(file, 3));
}

}  // namespace
