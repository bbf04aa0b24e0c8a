#pragma once
// The media launcher's decisions: when the companion multimedia help is not
// installed, offer it, then start its set-up program from the first CD-ROM
// mount that has it, else from beside the launcher's argument, else from a path
// the user gives. Everything it touches comes through the platform below.

#include <optional>
#include <string>
#include <vector>

namespace pv::discrunner {

enum class MountKind { CdRom, Disk, Network, Other };

struct Mount {
    std::string path;  // where the medium is mounted, without a trailing "/"
    MountKind kind = MountKind::Other;
};

// The set-up program's place below a medium or folder.
inline constexpr const char* kSetupRelative = "/多媒体/青麓课堂多媒体/setup.exe";
// The file whose presence in the help folder means the help is installed.
inline constexpr const char* kInstalledMarker = "/parvexcaltj.exe";

class LauncherPlatform {
public:
    virtual ~LauncherPlatform() = default;
    // The registered folder of the installed help; empty when not registered.
    virtual std::string HelpFolder() = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // "Install the companion multimedia?"; true for Yes.
    virtual bool AskToInstall() = 0;
    // Mounted media in the order they are searched.
    virtual std::vector<Mount> Mounts() = 0;
    // Starts the set-up program; the path is one argument whatever it holds.
    virtual void StartSetup(const std::string& path) = 0;
    // The path dialog, opened with the last CD-ROM candidate; the chosen path, or
    // nothing when cancelled.
    virtual std::optional<std::string> AskForSetupPath(const std::string& initialPath) = 0;
};

// The candidate beside the launcher's argument: the argument up to its last
// "/" (all of it when it has none), then the set-up program's relative part.
std::string ArgumentCandidate(const std::string& argument);

// Runs the decisions once; the argument is the launcher's command-line argument.
void RunLauncher(LauncherPlatform& platform, const std::string& argument);

}  // namespace pv::discrunner
