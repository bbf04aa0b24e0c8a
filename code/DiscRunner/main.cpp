// DiscRunner: offers the companion multimedia help's set-up program from the
// install media. Here the platform is this machine's: the registry stand-in, the
// mounted media of /proc/self/mounts, the offer and the path dialog answered from
// standard input, and the set-up program started through the process start.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "console_answers.h"
#include "launcher.h"
#include "mount_table.h"
#include "mfc/dialog.h"
#include "path_dialog.h"
#include "setup_start.h"
#include "win32/error.h"
#include "win32/message_box.h"
#include "win32/registry.h"

namespace {

using pv::discrunner::Mount;

constexpr const char* kHelp =
    "Usage: DiscRunner [path of the launcher on the medium]\n"
    "Offers to install the companion multimedia help when it is not installed, and starts\n"
    "its set-up program from the first CD-ROM mount that holds it, else from beside the\n"
    "given path, else from the path given in its path dialog.\n"
    "On this system it only takes the launcher's decisions: the set-up program it may\n"
    "start is a program of another system.\n"
    "Answers come from standard input: \"@msgbox yes\" or \"@msgbox no\" for the offer,\n"
    "\"@dialog ...\" lines for the path dialog (\"@dialog set 1000 <path>\", \"@dialog click\n"
    "1001\" to browse, \"@dialog click 1004\" for the download page, \"@dialog ok\"); without\n"
    "them the offer is taken and the dialog cancelled.\n";

class MachinePlatform : public pv::discrunner::LauncherPlatform {
public:
    std::string HelpFolder() override {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\parvexsoft\\common\\vshelp", 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return "";
        char buffer[255] = {};
        DWORD size = sizeof buffer;
        const bool read =
            RegQueryValueEx(key, "TJ18_0", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size) == ERROR_SUCCESS;
        RegCloseKey(key);
        // The folder keeps its case: lowered, a folder with capitals is never found on a
        // file system that tells cases apart, and the installed help would be offered again.
        return read ? std::string(buffer, strnlen(buffer, sizeof buffer)) : "";
    }
    bool FileExists(const std::string& path) override {
        std::error_code error;
        return std::filesystem::is_regular_file(path, error);
    }
    bool AskToInstall() override {
        return MessageBoxA(nullptr, "是否安装配套多媒体?", "Parvexsoft", MB_YESNO | MB_ICONINFORMATION) == IDYES;
    }
    std::vector<Mount> Mounts() override {
        std::ifstream table("/proc/self/mounts");
        return pv::discrunner::ReadMountTable(table);
    }
    void StartSetup(const std::string& path) override {
        if (!pv::discrunner::StartSetupProgram(path)) std::cerr << "DiscRunner: cannot start " << path << "\n";
    }
    std::optional<std::string> AskForSetupPath(const std::string& initialPath) override {
        std::optional<std::string> chosen = pv::discrunner::RunPathDialog(initialPath);
        if (chosen && !FileExists(*chosen)) std::cerr << "DiscRunner: no file " << *chosen << "\n";
        return chosen;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string argument;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << kHelp;
            return 0;
        }
        argument += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    pv::discrunner::ConsoleScript script;
    pv::ui::ScopedScriptSource scriptScope(script);
    pv::discrunner::ConsoleMessageSink messages;
    pv::ui::ScopedMessageSink messageScope(messages);
    MachinePlatform platform;
    try {
        pv::discrunner::RunLauncher(platform, argument);
    } catch (const pv::ui::ScriptFault& fault) {
        // An answer that does not fit the dialog: it was cancelled and nothing started.
        std::cerr << "DiscRunner: " << fault.what() << "\n";
        return 2;
    }
    return 0;
}
