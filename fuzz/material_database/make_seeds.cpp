// Seeds for the material database harness, each written through the ADO layer and
// compacted to small pages (the fuzzer works on files of up to 64 KB): the system
// folder's seed database, a project's database as the project store brought it up to
// date, and a database of the same tables with other field types and values of every
// storage class.
#include <filesystem>
#include <string>
#include <vector>

#include "PvProjectStore/SpecOperate.h"
#include "ado/ado_database.h"
#include "ado/connection_string.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "win32/paths.h"

namespace fs = std::filesystem;

namespace {

void Run(CADODatabase& database, const char* sql) {
    pv::fuzz::Require(database.Execute(sql) != FALSE,
                      std::string(sql) + ": " + database.GetLastErrorString().GetString());
}

void Open(CADODatabase& database, const std::string& path) {
    const std::string connection =
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + pv::ado::QuoteConnectionValue(path);
    pv::fuzz::Require(database.Open(connection.c_str()) != FALSE, "cannot open " + path);
}

// Copies the database to the seed folder with 512-byte pages.
void Compacted(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    CADODatabase database;
    Open(database, to);
    Run(database, "PRAGMA page_size = 512");
    Run(database, "VACUUM");
}

void WriteOtherFieldTypes(const std::string& path) {
    // The layer opens existing files only: the system seed, emptied, is the start.
    const std::string scratch = pv::fuzz::ScratchFile("other-field-types.mdb");
    fs::copy_file(std::string(PV_SYSDATA_DIR) + "/materialTable.mdb", scratch, fs::copy_options::overwrite_existing);
    {
        CADODatabase database;
        Open(database, scratch);
        std::vector<CString> views, tables;
        pv::fuzz::Require(database.GetViewNames(views) && database.GetTableNames(tables), "the seed lists its tables");
        for (const CString& view : views) Run(database, ("DROP VIEW \"" + view + "\"").GetString());
        for (const CString& table : tables) Run(database, ("DROP TABLE \"" + table + "\"").GetString());
        Run(database,
            "CREATE TABLE 材质类型表 (专业 BLOB, 材质分类 REAL, 材质类型 DATE, 材质优先级 TEXT, 系统类型 BIT)");
        Run(database,
            "INSERT INTO 材质类型表 VALUES (x'00ff', 1e308, NULL, '99999999999', 'true'),"
            " ('给排水', -0.0, '焊接钢管', 1.5, 2), (NULL, NULL, x'', NULL, NULL)");
        Run(database,
            "CREATE TABLE 焊接钢管 (材质类型 MONEY, 公称口径 TINYINT, 外径 SINGLE, \"a \"\"quoted\"\" name\" MEMO)");
        Run(database, "INSERT INTO 焊接钢管 VALUES ('焊接钢管', 300, 'x', x'41'), (1, -1, 3.4e38, NULL)");
        Run(database, "CREATE VIEW 焊接钢管查询 AS SELECT 材质类型, 1 AS 外径 FROM 焊接钢管");
        Run(database,
            "CREATE TABLE 导线配管 (导线类型 INT, 导线截面 TEXT, 根数 REAL, 配管类型 BLOB, 等级 YESNO, 管径)");
        Run(database,
            "INSERT INTO 导线配管 VALUES ('BV', 2.5, 3, 'SC', 'no', 20), (NULL, NULL, NULL, NULL, NULL, NULL)");
        Run(database, "CREATE TABLE 数据库版本 (version TEXT)");
    }
    Compacted(scratch, path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    const std::string project = pv::fuzz::NewScratchProject(PV_SYSDATA_DIR);
    Compacted(std::string(PV_SYSDATA_DIR) + "/materialTable.mdb", folder + "/system-seed.mdb");
    // The store brings the project's copy up to date when it first opens it.
    SpecTexts tables;
    pv::fuzz::Require(CSpecOperate::instance()->GetAllTableName(tables), "the project's database opens");
    CSpecOperate::DeleteInst();
    Compacted(pv::path::Join(project, "materialTable.mdb"), folder + "/upgraded-project.mdb");
    WriteOtherFieldTypes(folder + "/other-field-types.mdb");
    return 0;
}
