#pragma once
// A module folder holding the test plug-in under the name a ".dll" is looked for as, with
// a plug-in list, and the plug-in's answer and record of calls.

#include <filesystem>
#include <string>

#include "temp_dir.h"
#include "test_wizard.h"
#include "wizard/com_plug_mng.h"
#include "win32/module.h"

namespace memberbrowser::test {

inline std::string ComWizSettingText(const std::string& version, const std::string& plugs) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ComWizSetting version=\"" + version + "\">\n" + plugs +
           "</ComWizSetting>\n";
}

class InstalledTestWizard {
public:
    InstalledTestWizard() = default;
    // The plug-in stays loaded while the test reaches into it.
    ~InstalledTestWizard() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    InstalledTestWizard(const InstalledTestWizard&) = delete;
    InstalledTestWizard& operator=(const InstalledTestWizard&) = delete;

    // Writes the plug-in list and loads the host from the folder.
    void Install(CComPlugMng& host, const std::string& setting, CWnd* owner) {
        std::filesystem::create_directories(dir.path() / "GjData");
        dir.Write("GjData/ComWizSetting.xml", setting);
        if (!std::filesystem::exists(dir.path() / "libTestWizard.so", error_))
            std::filesystem::create_symlink(PV_TEST_WIZARD_MODULE, dir.path() / "libTestWizard.so");
        host.Load(ModuleFolder(), owner);
        if (module_ == nullptr) module_ = LoadLibrary(PV_TEST_WIZARD_MODULE);
        answer = reinterpret_cast<TestWizardAnswerFn>(GetProcAddress(module_, "TestWizardAnswerOf"))();
        calls = reinterpret_cast<TestWizardCallsFn>(GetProcAddress(module_, "TestWizardCallsOf"))();
        *answer = TestWizardAnswer{};
        *calls = TestWizardCalls{};
    }
    CString ModuleFolder() const { return (dir.path().string() + "/").c_str(); }

    pv::test::TempDir dir;
    TestWizardAnswer* answer = nullptr;
    TestWizardCalls* calls = nullptr;

private:
    HMODULE module_ = nullptr;
    std::error_code error_;
};

}  // namespace memberbrowser::test
