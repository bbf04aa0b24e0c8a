/*
 * Runs the material table queries against the materialTable.mdb in the open project's folder. The
 * fixture makes a project from the template and drops the CISpecOperate instance, so a test starts
 * without one left by the test before. SetCurrSpec and SetCurrClass set state that isSysSpec and
 * SpecisInSystem rely on, so they have to come first. Many calls answer with a number: 1 for done
 * or yes, 0 for refused, failed or not found. Rows and names come back through arguments.
 */
#include <filesystem>
#include <fstream>

#include "PvProjectStore/PvProjectStore.h"
#include "PvProjectStore/SpecOperate.h"
#include "ado/ado_database.h"
#include "ado/ado_recordset.h"
#include "ado/connection_string.h"
#include "project_fixture.h"
#include "win32/message_sink.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

// Drops the instance after NewProject, so that the first query of a test meets the new project's
// database.
class SpecOperateTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        NewProject();
        CISpecOperate::DelInstance();
    }
    void TearDown() override { CSpecOperate::DeleteInst(); }
};

std::vector<std::string> Texts(const SpecTexts& texts) {
    std::vector<std::string> out;
    for (const CString& text : texts) out.push_back(text.str());
    return out;
}

// Needs no project, as the functions tested work on their arguments alone.
TEST(SpecText, TrailingZerosMapsAndLiterals) {
    // Zeros go only behind a decimal point, and the point goes with them when nothing is left:
    // 3.0000 becomes 3, but 100 stays 100.
    const std::pair<const char*, const char*> cuts[] = {{"12.5000", "12.5"}, {"3.0000", "3"}, {"0.0000", "0"},
                                                        {"100", "100"},      {"0", "0"},      {"", ""}};
    for (const auto& [text, cut] : cuts) EXPECT_EQ(CSpecOperate::CutTrailZero(text), cut) << text;
    EXPECT_EQ(CSpecOperate::TransformValue(CADORecordset::typeVarWChar, "a"), "\"a\"");
    EXPECT_EQ(CSpecOperate::TransformValue(CADORecordset::typeDouble, "2.5"), "2.5");
    // A type it makes no literal for gives empty text, which a caller has to tell from a value.
    EXPECT_EQ(CSpecOperate::TransformValue(CADORecordset::typeBoolean, "1"), "");
}

TEST_F(SpecOperateTest, SeedsAMissingDatabaseAndBringsItUpToDate) {
    // With the database gone and the instance dropped below, the next query has to fetch the
    // database from the system folder again.
    fs::remove(folder_ + "/materialTable.mdb");
    std::vector<std::string> progress;
    ProjectModelHooks hooks;
    // The hooks refer to the local progress list, so they must be unregistered before the test
    // returns.
    hooks.showProgress = [&progress](const CString& text) { progress.push_back(text.str()); };
    hooks.closeProgress = [&progress] { progress.push_back("closed"); };
    RegisterProjectModelHooks(hooks);
    CISpecOperate::DelInstance();
    SpecTexts specs;
    CISpecOperate::GetAllSpec(specs);
    CISpecOperate::DelInstance();  // brought up to date already: no progress window again
    CISpecOperate::GetAllSpec(specs);
    RegisterProjectModelHooks({});
    // One pair of entries for two instances: the second found nothing left to upgrade.
    EXPECT_EQ(progress, (std::vector<std::string>{"正在升级材质表...", "closed"}));
    EXPECT_EQ(Texts(specs), (std::vector<std::string>{"给排水", "暖通", "电气"}));
    ASSERT_TRUE(fs::exists(folder_ + "/materialTable.mdb"));
    SpecTexts tables;
    ASSERT_TRUE(CISpecOperate::GetAllTableName(tables));
    EXPECT_NE(std::find(tables.begin(), tables.end(), CString("数据库版本")), tables.end());
    std::set<CString> views;
    ASSERT_TRUE(CISpecOperate::GetAllViewName(views));
    EXPECT_EQ(views.count("焊接钢管查询"), 1u);
    // The spiral pipe became a system type in the copy, not in the seed.
    CISpecOperate::SetCurrSpec("给排水");
    CISpecOperate::SetCurrClass("管道");
    EXPECT_EQ(CISpecOperate::isSysSpec("螺旋降噪管"), 1);
    // The seed is opened directly to show that the upgrade wrote its version table into the
    // project's copy and left the shared folder as it was, which other tests copy from.
    CADODatabase seed;
    ASSERT_TRUE(seed.Open(("Data Source=" + ado::QuoteConnectionValue(SystemFolder() + "/materialTable.mdb")).c_str()));
    EXPECT_FALSE(seed.HasTable("数据库版本"));

    EXPECT_EQ(CISpecOperate::GetMapString("AM_PipelineMaterial"), "材质类型");
    // A name without a mapping comes back unchanged.
    EXPECT_EQ(CISpecOperate::GetMapString("外径"), "外径");
    // The way back is not a plain inverse: AM_PipelineMaterial leads to this column too, yet
    // AM_CanalMaterial is returned. For 壁厚 below, the second argument decides between two names.
    EXPECT_EQ(CISpecOperate::GetRevMapString("材质类型", ""), "AM_CanalMaterial");
    EXPECT_EQ(CISpecOperate::GetRevMapString("内径", ""), "内径(mm)");
    EXPECT_EQ(CISpecOperate::GetRevMapString("壁厚", "暖通"), "HVAC_DuctThickness");
    EXPECT_EQ(CISpecOperate::GetRevMapString("壁厚", "给排水"), "AM_PipelineThickness");
}

TEST_F(SpecOperateTest, ListsTypesByClassPriorityAndSystemFlag) {
    SpecTexts classes;
    CISpecOperate::GetAllSpecClass("暖通", classes);
    EXPECT_EQ(classes.size(), 2u);
    SpecTexts user;
    SpecTexts system;
    CISpecOperate::GetSpecSet("风管", user, system);
    EXPECT_EQ(Texts(user), (std::vector<std::string>{"不锈钢板"}));
    EXPECT_EQ(Texts(system), (std::vector<std::string>{"镀锌钢板"}));
    // Preset to -1, so a priority that was read differs from one never written. With an empty
    // class nothing is found and -1 stays.
    int priority = -1;
    EXPECT_EQ(CISpecOperate::GetSpecPriority("给排水", "管道", "无缝钢管", priority), 1);
    EXPECT_EQ(priority, 3);
    priority = -1;
    EXPECT_EQ(CISpecOperate::GetSpecPriority("给排水", "", "无缝钢管", priority), 0);
    EXPECT_EQ(priority, -1);

    // Values holding quotes, or naming a column, are values.
    CISpecOperate::SetCurrSpec("给排水");
    CISpecOperate::SetCurrClass("管道");
    // Two separate questions: this type is in the table (1) but does not carry the system flag
    // (0).
    EXPECT_EQ(CISpecOperate::SpecisInSystem("衬塑\"内外\"涂层管"), 1);
    EXPECT_EQ(CISpecOperate::isSysSpec("衬塑\"内外\"涂层管"), 0);
    // SQLite reads a double-quoted text that matches a column name as that column, and a column
    // compared with itself would match its rows. The 0 shows that the name was compared as text.
    EXPECT_EQ(CISpecOperate::SpecisInSystem("材质类型"), 0);
    EXPECT_EQ(CISpecOperate::SpecisInSystem("x' OR '1'='1"), 0);
}

TEST_F(SpecOperateTest, ColumnDrivenQueriesFilterSortAndRefuseUnknownNames) {
    // Result columns follow the order of this list, and a column may be given by its AM_ name or
    // by its own.
    const std::vector<FiledInf> columns = {{"AM_PipelineMaterial", 1, 2}, {"外径(mm)", 0, 1}};
    const std::vector<SysSpecNode> size25 = {{"AM_CanalSpec", "25"}};
    SpecRows rows;
    ASSERT_EQ(CISpecOperate::GetSpecData(columns, rows, "焊接钢管", "焊接钢管", size25), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "焊接钢管");
    EXPECT_EQ(rows[0][1], "33.7");
    rows.clear();
    // An empty type lifts the restriction to one type: size 25 then gives two rows instead of one.
    ASSERT_EQ(CISpecOperate::GetSpecData(columns, rows, "焊接钢管", "", size25), 1);
    EXPECT_EQ(rows.size(), 2u);

    // A condition on a double column filters.
    ASSERT_EQ(CISpecOperate::DealwithDb("CREATE TABLE 重量表(材质类型 TEXT, w DOUBLE)", 1), 1);
    ASSERT_EQ(CISpecOperate::DealwithDb("INSERT INTO 重量表 VALUES ('a', 1.25), ('b', 2.5)", 1), 1);
    rows.clear();
    ASSERT_EQ(CISpecOperate::GetSpecData({{"材质类型", -1, 0}}, rows, "重量表", "", {{"w", "2.5"}}), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "b");

    rows.clear();
    // An unknown column, an unknown table and an empty column list are each refused with 0 and add
    // no rows. The table name carries a DROP TABLE, so the specs are listed afterwards to show
    // that they are still there.
    EXPECT_EQ(CISpecOperate::GetSpecData({{"材质类型 FROM 材质类型表 --", -1, 0}}, rows, "焊接钢管", "x", {}), 0);
    EXPECT_EQ(CISpecOperate::GetSpecData(columns, rows, "焊接钢管; DROP TABLE 材质类型表", "x", {}), 0);
    EXPECT_EQ(CISpecOperate::GetSpecData({}, rows, "焊接钢管", "x", {}), 0);
    EXPECT_TRUE(rows.empty());
    SpecTexts specs;
    CISpecOperate::GetAllSpec(specs);
    EXPECT_EQ(specs.size(), 3u);

    CISpecOperate::GetSpecAllData(rows, "焊接钢管", "镀锌钢管");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 5u);
    rows.clear();
    CISpecOperate::ReadAllData("机械配件", rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 3u);
}

TEST_F(SpecOperateTest, WireConduitRowsAreInsertedThenUpdated) {
    ASSERT_EQ(CISpecOperate::ModifyMatchLine("BV", "6", "3", "SC", "25", "2"), 1);
    // Differs from the call before in the fifth argument alone. The query finds one row with 32,
    // so the first row was changed and no second one added.
    ASSERT_EQ(CISpecOperate::ModifyMatchLine("BV", "6", "3", "SC", "32", "2"), 1);
    SpecRows rows;
    ASSERT_EQ(CISpecOperate::GetMatchLineData({{"管径", -1, 0}, {"等级", -1, 0}}, rows,
                                              {{"导线类型", "BV"}, {"导线截面", "6"}}),
              1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "32");
    EXPECT_EQ(rows[0][1], "2");
    // GetSpecData accepts this name above, but the query on this table refuses it.
    EXPECT_EQ(CISpecOperate::GetMatchLineData({{"AM_PipelineMaterial", -1, 0}}, rows, {}), 0);
    EXPECT_EQ(CISpecOperate::ImportOldPipeSpec("x"), 1);
}

TEST_F(SpecOperateTest, FailuresComeBackAsResults) {
    // A commit with no transaction begun still counts as done.
    EXPECT_EQ(CISpecOperate::CommitTransaction(), 1);
    EXPECT_EQ(CISpecOperate::BeginTransaction(), 1);
    EXPECT_EQ(CISpecOperate::DealwithDb("not sql at all", 1), 0);
    // Called after a statement has failed inside the transaction; here the result is 0, although
    // beginning it gave 1.
    EXPECT_EQ(CISpecOperate::RollbackTransaction(), 0);
    // Delete takes a SELECT that names the rows to remove. One of the three rows has 150, so two
    // remain.
    EXPECT_EQ(CISpecOperate::Delete("SELECT * FROM 机械配件 WHERE 管径 = 150", 1), 1);
    SpecRows rows;
    CISpecOperate::ReadAllData("机械配件", rows);
    EXPECT_EQ(rows.size(), 2u);
    std::vector<CADOFieldInfo> fields;
    // Reports by HRESULT, unlike the calls above, so its result must not be tested as 1 or 0.
    EXPECT_EQ(CISpecOperate::GetFiledValue("", fields), E_UNEXPECTED);
    EXPECT_EQ(CISpecOperate::GetFiledValue("no such table", fields), E_UNEXPECTED);
}

TEST_F(SpecOperateTest, ADamagedDatabaseIsTriedAndReportedOnceUntilItChanges) {
    // SQLite may take long to refuse a damaged file: each query tried it again, and
    // said so again.
    const fs::path file = fs::path(CIProject::GetPrjDir().str()) / "materialTable.mdb";
    const std::string good = ReadFile(file.string());
    // Starts with the letters of an SQLite header and goes on with junk, so it looks like a
    // database at first sight.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "SQLite format 3" << std::string(100, '\xff');
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    SpecTexts specs, tables;
    CISpecOperate::GetAllSpec(specs);
    EXPECT_FALSE(CISpecOperate::GetAllTableName(tables));
    CISpecOperate::GetAllSpecClass("电气", specs);
    EXPECT_TRUE(specs.empty());
    // Three queries failed on the same damaged bytes, but one message was shown.
    EXPECT_EQ(sink.Texts().size(), 1u);

    // The instance is not dropped here: the next query has to notice the changed file by itself.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
    CISpecOperate::GetAllSpec(specs);
    EXPECT_FALSE(specs.empty());
    EXPECT_EQ(sink.Texts().size(), 1u);
}

TEST_F(SpecOperateTest, FollowsTheOpenProjectAndCreatesNothingWithoutOne) {
    SpecTexts types;
    CISpecOperate::GetSpecSet("配管", types);
    EXPECT_EQ(types.size(), 2u);
    // Another project whose database lacks a type.
    const std::string other = (fs::path(NewFolder("other")) / "o.pvs").string();
    CString text;
    // New makes this the open project. No DelInstance follows, so the next query must move to the
    // other database unaided.
    ASSERT_TRUE(CIProject::New(other.c_str(), text));
    CADODatabase database;
    ASSERT_TRUE(database.Open(
        ("Data Source=" + ado::QuoteConnectionValue((fs::path(other).parent_path() / "materialTable.mdb").string()))
            .c_str()));
    ASSERT_TRUE(database.Execute("DELETE FROM 材质类型表 WHERE 材质类型 = 'PC'"));
    database.Close();
    CISpecOperate::GetSpecSet("配管", types);
    // The list held two types before the call, so GetSpecSet replaces what it is given and does
    // not append.
    EXPECT_EQ(types.size(), 1u);

    // A failed Open still closes the project that was open, which leaves the queries below without
    // one.
    EXPECT_FALSE(CIProject::Open((fs::path(folder_) / "missing.pvs").string().c_str()));
    ASSERT_EQ(CIProject::GetPrjPath(), "");
    CISpecOperate::DelInstance();
    types.clear();
    CISpecOperate::GetSpecSet("配管", types);
    EXPECT_TRUE(types.empty());
    // -1 sets having no database apart from a failed call, which gives 0.
    EXPECT_EQ(CISpecOperate::BeginTransaction(), -1);
    // With an empty project folder, the joined path would point to the root of the file system, so
    // nothing may appear there.
    EXPECT_FALSE(fs::exists("/materialTable.mdb"));
}

}  // namespace
}  // namespace pv::test
