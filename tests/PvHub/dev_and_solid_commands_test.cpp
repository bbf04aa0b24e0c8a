// Commands of the modelling module run in-process on a project: the id showid prints
// finds its entity again, the timing report lands in the project folder, the solid
// precision says when it cannot be stored, and a project brings its solid mode along.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PvProjectStore/FileDigests.h"
#include "PvProjectStore/Project.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/DbTools.h"
#include "UsageTally/UsageTally.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdbgeom/line.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "hub_fixture.h"

namespace {

namespace fs = std::filesystem;

// A project with the modelling module loaded and a drawing of its own.
class HubCommandTest : public pv::test::HubProjectTest {
protected:
    void SetUp() override {
        pv::test::HubProjectTest::SetUp();
        db_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_HUB_MODULE, false));
    }
    void TearDown() override {
        EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_HUB_MODULE, false));
        AcEdInputQueue::instance().clear();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
        pv::test::HubProjectTest::TearDown();
    }

    // What the command printed, answered by the lines.
    static std::string Run(const char* command, std::initializer_list<const char*> answers) {
        for (const char* answer : answers) AcEdInputQueue::instance().push(answer);
        AcCommandLineTranscript::instance().clear();
        EXPECT_TRUE(AcEdCommandRunner::instance().runCommand(command));
        return AcCommandLineTranscript::instance().text();
    }

    std::unique_ptr<AcDbDatabase> db_;
};

TEST_F(HubCommandTest, TheIdShowidPrintsFindsTheSameEntityAndOtherNumbersFindNothing) {
    AcDbObjectId first, second;
    ASSERT_EQ(addToModelSpace(first, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 200, 0))), Acad::eOk);
    ASSERT_EQ(addToModelSpace(second, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0))), Acad::eOk);
    const std::string handle = first.handle().asciiText();
    const std::string id = std::to_string(static_cast<long long>(first.asOldId()));
    // Two selected: only the first is printed.
    EXPECT_EQ(Run("showid", {("handle " + handle).c_str(), ("handle " + second.handle().asciiText()).c_str(), ""}),
              "\n请选择构件：\nSelect objects: handle " + handle + "\n1 found\nSelect objects: handle " +
                  second.handle().asciiText() + "\n1 found\nSelect objects: \n\nObject Handle :\t" + handle +
                  "\nObject ID :\t" + id + "\n");
    const std::string found = "Objext Center Point is:50.000000,100.000000";
    for (const char* keyword : {"I", "ID"})
        EXPECT_NE(Run("findobj", {keyword, id.c_str(), "N"}).find(found), std::string::npos) << keyword;
    EXPECT_NE(Run("findobj", {"H", handle.c_str(), "N"}).find(found), std::string::npos);
    // Numbers no object has are looked up, never followed as addresses.
    for (const std::string& number : {std::string("1"), std::string("12345"), std::to_string(first.asOldId() + 8)})
        EXPECT_EQ(Run("findobj", {"I", number.c_str()}).find("Objext"), std::string::npos) << number;
}

TEST_F(HubCommandTest, TimingReportLandsInTheProjectFolderWithALinePerLabel) {
    UsageTally::Reset();
    { const UsageTally first("1\tA\tfirst"); }
    { const UsageTally second("2\tB\tsecond"); }
    { const UsageTally again("1\tA\tfirst"); }
    EXPECT_EQ(Run("speedout", {}), "");
    const fs::path folder = CIProject::GetPrjDir().GetString();
    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("speed", 0) == 0) reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].extension(), ".log");
    std::ifstream in(reports[0]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("1\tA\tfirst\t2\t", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("2\tB\tsecond\t1\t", 0), 0u) << lines[1];
    UsageTally::Reset();
}

TEST_F(HubCommandTest, PrecisionIsStoredOrTheUserToldItWillNotLast) {
    const fs::path ini = fs::path(pv::test::HubSystemFolder()) / "pvinfo.ini";
    std::string kept;
    {
        std::ifstream in(ini);
        kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(Run("acispre", {"2"}), "当前默认精度为，请输入新精度模式[0(1e-4)，1(1e-5)，2(1e-6)]：\n2\n");
    EXPECT_DOUBLE_EQ(SolidFactory::GetAcisPricese(), 1e-6);
    {
        std::ifstream in(ini);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        EXPECT_NE(text.find("AcisPreMode=2"), std::string::npos) << text;
    }
    // A file that cannot be written: the precision is in force, and the user knows.
    fs::remove(ini);
    fs::create_directory(ini);
    const std::string said = Run("acispre", {"0"});
    EXPECT_NE(said.find("新精度下次加载时不再有效"), std::string::npos) << said;
    EXPECT_DOUBLE_EQ(SolidFactory::GetAcisPricese(), 1e-4);
    fs::remove(ini);
    std::ofstream(ini) << kept;
    SolidFactory::ChangeAcisPricese(0.0);
}

TEST_F(HubCommandTest, AProjectBringsItsSolidModeAlong) {
    EXPECT_EQ(Run("qhms", {"2"}), "当前模式为cad模式(0)，请输入新模式(1-Amodeler模式，2-ACIS模式(默认))：\n2\n");
    EXPECT_EQ(SolidFactory::GetMode(), SolidFactory::kLightBody);
    const CString path = CIProject::GetPrjPath();
    ASSERT_TRUE(CIProject::Save());
    SolidFactory::SetMode(SolidFactory::kHostSolid);
    ASSERT_TRUE(CIProject::Open(path));
    EXPECT_EQ(SolidFactory::GetMode(), SolidFactory::kLightBody);
    SolidFactory::SetMode(SolidFactory::kHostSolid);
}

// A project file whose mode is a number that names none opens with the mode in force left
// alone, is offered as the host's mode, and keeps its number through a save; qhms takes
// only the two light modes.
TEST_F(HubCommandTest, AFiledModeThatNamesNoneStaysAsFiled) {
    const CString path = CIProject::GetPrjPath();
    ASSERT_TRUE(CIProject::Save());
    CIProject::Close();
    const auto read = [&path] {
        std::ifstream in(path.GetString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string text = read();
    const std::string filed = "SolidMode=\"0\"";
    const std::size_t at = text.find(filed);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, filed.size(), "SolidMode=\"7\"");
    // As another program writes it: no digest is taken of it.
    std::ofstream(path.GetString(), std::ios::binary) << text;
    ForgetFileDigest(path);

    SolidFactory::SetMode(SolidFactory::kFacetBody);
    ASSERT_TRUE(CIProject::Open(path));
    EXPECT_EQ(SolidFactory::GetMode(), SolidFactory::kFacetBody);
    EXPECT_EQ(CIProject::GetSolidMode(), std::nullopt);
    const std::string prompt = "当前模式为cad模式(0)，请输入新模式(1-Amodeler模式，2-ACIS模式(默认))：\n";
    for (const char* refused : {"0", "3", "-1"})
        EXPECT_EQ(Run("qhms", {refused}), prompt + refused + "\n输入错误\n") << refused;
    EXPECT_EQ(SolidFactory::GetMode(), SolidFactory::kFacetBody);
    ASSERT_TRUE(CIProject::Save());
    EXPECT_EQ(read(), text);
    SolidFactory::SetMode(SolidFactory::kHostSolid);
}

}  // namespace
