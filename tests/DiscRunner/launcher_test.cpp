// The launcher's decisions over a scripted platform: which set-up program is
// started, and what the user is asked on the way.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "launcher.h"

namespace {

using pv::discrunner::Mount;
using pv::discrunner::MountKind;

// Answers from its fields and logs the questions, the search and the start. HelpFolder and
// FileExists leave no trace in the log, so the tests fix the order of visible steps but not how
// often files are probed.
class ScriptedPlatform : public pv::discrunner::LauncherPlatform {
public:
    std::string helpFolder = "/opt/help";
    std::set<std::string> files;
    bool installAnswer = true;
    std::vector<Mount> mounts;
    std::optional<std::string> dialogAnswer;
    std::vector<std::string> log;

    std::string HelpFolder() override { return helpFolder; }
    // Paths are compared as exact text, so a case must list the very string the launcher builds.
    bool FileExists(const std::string& path) override { return files.count(path) > 0; }
    bool AskToInstall() override {
        log.push_back("ask");
        return installAnswer;
    }
    std::vector<Mount> Mounts() override {
        log.push_back("search");
        return mounts;
    }
    void StartSetup(const std::string& path) override { log.push_back("start " + path); }
    std::optional<std::string> AskForSetupPath(const std::string& initialPath) override {
        log.push_back("dialog " + initialPath);
        return dialogAnswer;
    }
};

// Appended directly to folder names, so the constant has to bring its own separator.
const std::string kSetup = pv::discrunner::kSetupRelative;

TEST(MediaLauncher, Decisions) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        bool install;
        std::vector<Mount> mounts;
        std::string argument;
        // Empty stands for a cancelled dialog.
        std::optional<std::string> dialog;
        std::vector<std::string> log;
    };
    // The disk comes first on purpose: it must be passed over, and the two discs tried in the
    // order given.
    const std::vector<Mount> twoDiscs = {
        {"/mnt/disk", MountKind::Disk}, {"/media/cd0", MountKind::CdRom}, {"/media/cd1", MountKind::CdRom}};
    // The logs show the sequence: an installed program ends the run silently, a refusal ends it
    // before the search, and the dialog comes only when no candidate exists. The dialog starts
    // with the last disc's path even though no file is there, or with an empty text when there is
    // no disc. For "launcher" the candidate is "launcher" plus kSetup, so the listed file kSetup
    // does not match. A chosen path that does not exist starts nothing and is not asked for again.
    const Case cases[] = {
        {"installed", {"/opt/help/parvexcaltj.exe"}, true, twoDiscs, "", {}, {}},
        {"declined", {}, false, twoDiscs, "", {}, {"ask"}},
        {"first disc in order",
         {"/media/cd0" + kSetup, "/media/cd1" + kSetup},
         true,
         twoDiscs,
         "",
         {},
         {"ask", "search", "start /media/cd0" + kSetup}},
        {"later disc", {"/media/cd1" + kSetup}, true, twoDiscs, "", {}, {"ask", "search", "start /media/cd1" + kSetup}},
        {"other kinds never searched",
         {"/mnt/disk" + kSetup, "/net/share" + kSetup},
         true,
         {{"/mnt/disk", MountKind::Disk}, {"/net/share", MountKind::Network}},
         "",
         {},
         {"ask", "search", "dialog "}},
        {"beside the argument",
         {"/media/usb stick/pack" + kSetup},
         true,
         twoDiscs,
         "/media/usb stick/pack/launcher.exe",
         {},
         {"ask", "search", "start /media/usb stick/pack" + kSetup}},
        {"argument without a folder", {kSetup}, true, {}, "launcher", {}, {"ask", "search", "dialog "}},
        {"chosen path used as given",
         {"/home/me/my setup.exe"},
         true,
         twoDiscs,
         "",
         "/home/me/my setup.exe",
         {"ask", "search", "dialog /media/cd1" + kSetup, "start /home/me/my setup.exe"}},
        {"chosen path missing",
         {},
         true,
         twoDiscs,
         "",
         "/nowhere.exe",
         {"ask", "search", "dialog /media/cd1" + kSetup}},
        {"dialog cancelled", {}, true, twoDiscs, "", {}, {"ask", "search", "dialog /media/cd1" + kSetup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform for each case, so that the log starts empty.
        ScriptedPlatform platform;
        platform.files.insert(c.files.begin(), c.files.end());
        platform.installAnswer = c.install;
        platform.mounts = c.mounts;
        platform.dialogAnswer = c.dialog;
        pv::discrunner::RunLauncher(platform, c.argument);
        EXPECT_EQ(platform.log, c.log);
    }
}

TEST(MediaLauncher, ArgumentCandidate) {
    EXPECT_EQ(pv::discrunner::ArgumentCandidate(""), kSetup);
    // The text from the last slash on is replaced, here "/run.exe". An argument without a slash is
    // kept whole and extended.
    EXPECT_EQ(pv::discrunner::ArgumentCandidate("/a b/c/run.exe"), "/a b/c" + kSetup);
    EXPECT_EQ(pv::discrunner::ArgumentCandidate("run"), "run" + kSetup);
}

}  // namespace
