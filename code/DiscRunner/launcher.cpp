/*
 * Decides where the set-up program is started from, with every outside effect going through the
 * platform. Each step returns once it has settled the matter, so at most one set-up program is
 * started per run.
 */
#include "launcher.h"

namespace pv::discrunner {

std::string ArgumentCandidate(const std::string& argument) {
    const std::size_t slash = argument.rfind('/');
    return (slash == std::string::npos ? argument : argument.substr(0, slash)) + kSetupRelative;
}

void RunLauncher(LauncherPlatform& platform, const std::string& argument) {
    if (platform.FileExists(platform.HelpFolder() + kInstalledMarker)) return;
    if (!platform.AskToInstall()) return;

    std::string lastCandidate;
    for (const Mount& mount : platform.Mounts()) {
        if (mount.kind != MountKind::CdRom) continue;
        // Kept even when the file is missing, as the path dialog starts from it; without a CD-ROM
        // mount it stays empty.
        lastCandidate = mount.path + kSetupRelative;
        if (platform.FileExists(lastCandidate)) {
            platform.StartSetup(lastCandidate);
            return;
        }
    }
    const std::string own = ArgumentCandidate(argument);
    if (platform.FileExists(own)) {
        platform.StartSetup(own);
        return;
    }
    const std::optional<std::string> chosen = platform.AskForSetupPath(lastCandidate);
    if (chosen && platform.FileExists(*chosen)) platform.StartSetup(*chosen);
}

}  // namespace pv::discrunner
