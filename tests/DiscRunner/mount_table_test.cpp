// The mount table as this machine writes it: escaped folders are decoded, so a disc
// whose label holds a blank is searched like any other.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "mount_table.h"

namespace {

using pv::discrunner::Mount;
using pv::discrunner::MountKind;

std::vector<Mount> FixtureMounts() {
    std::ifstream table(std::string(PV_DISCRUNNER_FIXTURES) + "/mounts.txt");
    EXPECT_TRUE(table.is_open());
    return pv::discrunner::ReadMountTable(table);
}

TEST(MountTable, FoldersAreDecodedAndKindsKept) {
    const std::vector<Mount> mounts = FixtureMounts();
    const std::vector<std::pair<std::string, MountKind>> expected = {
        {"/sys", MountKind::Other},
        {"", MountKind::Disk},
        {"/media/user/PV 2009", MountKind::CdRom},
        {"/media/user/tab\tand\\slash", MountKind::CdRom},
        {"/mnt/net share", MountKind::Network},
        // An escape cut short is no escape: the text stays as written.
        {"/media/user/odd\\04", MountKind::Disk},
    };
    ASSERT_EQ(mounts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mounts[i].path, expected[i].first) << i;
        EXPECT_EQ(mounts[i].kind, expected[i].second) << i;
    }
}

TEST(MountTable, DecodingLeavesOtherBackslashesAlone) {
    EXPECT_EQ(pv::discrunner::DecodeMountField(R"(a\040b\134c\012)"), "a b\\c\n");
    EXPECT_EQ(pv::discrunner::DecodeMountField(R"(a\9b\)"), R"(a\9b\)");
}

// The disc labelled "PV 2009" is found and its set-up program started.
class TableOnlyPlatform : public pv::discrunner::LauncherPlatform {
public:
    std::vector<std::string> started;
    std::string HelpFolder() override { return ""; }
    bool FileExists(const std::string& path) override {
        return path == "/media/user/PV 2009" + std::string(pv::discrunner::kSetupRelative);
    }
    bool AskToInstall() override { return true; }
    std::vector<Mount> Mounts() override { return FixtureMounts(); }
    void StartSetup(const std::string& path) override { started.push_back(path); }
    std::optional<std::string> AskForSetupPath(const std::string&) override { return std::nullopt; }
};

TEST(MountTable, ADiscWithABlankInItsLabelIsFound) {
    TableOnlyPlatform platform;
    pv::discrunner::RunLauncher(platform, "");
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0], "/media/user/PV 2009" + std::string(pv::discrunner::kSetupRelative));
}

}  // namespace
