// Opening and closing connections, and running statements that return no rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ado/ado_recordset.h"
#include "database_fixture.h"

namespace {

using pv::test::JetConnection;
using Database = pv::test::DatabaseTest;

TEST_F(Database, OpensAnExistingFileNamedByItsDataSource) {
    // The name holds a semicolon, a blank and quotes. JetConnection quotes the value; unquoted,
    // the semicolon would end the data source after "a".
    const std::string path = MakeDatabase("a;b 'q'.mdb", "CREATE TABLE t(x)");
    CADODatabase db;
    ASSERT_TRUE(db.Open(JetConnection(path).c_str(), "", "")) << db.GetLastErrorString().GetString();
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.GetDatabasePath(), CString(path));
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    db.Close();  // closing twice does nothing
}

TEST_F(Database, AcceptsWindowsSeparatorsInThePath) {
    std::string path = MakeDatabase("sub/b.mdb", "CREATE TABLE t(x)");
    // Every separator is turned round, including the one between "sub" and the file name. Where
    // the system separates folders with '/', Open has to turn them back to find the file.
    std::replace(path.begin(), path.end(), '/', '\\');
    CADODatabase db;
    EXPECT_TRUE(db.Open(("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path).c_str()))
        << db.GetLastErrorString().GetString();
}

TEST_F(Database, RefusesWhatItCannotOpenAndSaysWhy) {
    // 200 bytes are more than SQLite's 100-byte file header, so this file is refused for its
    // content and not for its length.
    const std::string notADatabase = dir.Write("text.mdb", std::string(200, 'x'));
    // Shorter than a page, SQLite would take these for empty databases and write over them.
    const std::string oneByte = dir.Write("one.mdb", "x");
    // These are the first 13 bytes of SQLite's 16-byte signature: a right beginning alone must not
    // be enough.
    const std::string headerCut = dir.Write("cut.mdb", "SQLite format");
    struct Case {
        std::string connection;
        const char* reason;
    };
    // The reasons are fragments looked up in the error message. A folder counts as not found, and
    // the last two cases fail on the connection string itself, before there is a path to open.
    const Case cases[] = {
        {JetConnection(dir.File("missing.mdb")), "not found"},
        {JetConnection(dir.path().string()), "not found"},
        {JetConnection(notADatabase), "not a database"},
        {JetConnection(oneByte), "not a database"},
        {JetConnection(headerCut), "not a database"},
        {"Provider=Microsoft.Jet.OLEDB.4.0", "Data Source"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"x.mdb", "quote"},
    };
    for (const Case& c : cases) {
        CADODatabase db;
        EXPECT_FALSE(db.Open(c.connection.c_str())) << c.connection;
        EXPECT_FALSE(db.IsOpen());
        EXPECT_NE(db.GetLastErrorString().Find(c.reason), -1) << db.GetLastErrorString().GetString();
    }
    // SQLite creates a missing file by default when it opens one, so a refused Open must be shown
    // to leave nothing behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.mdb")));
    EXPECT_EQ(pv::test::TempDir::Read(oneByte), "x");
}

TEST_F(Database, ExecutesScriptsAndCountsTheRowsTheLastStatementChanged) {
    CADODatabase db;
    // MakeDatabase checks the result of Execute, so this also requires an empty script to succeed.
    ASSERT_TRUE(db.Open(JetConnection(MakeDatabase("c.mdb", "")).c_str()));
    ASSERT_TRUE(
        db.Execute("CREATE TABLE t(x INTEGER); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"
                   "UPDATE t SET x = x + 10;"));
    // Only the UPDATE counts: it changed 2 rows, whereas the whole script, with its two inserts,
    // would add up to 4.
    EXPECT_EQ(db.GetRecordsAffected(), 2);

    EXPECT_FALSE(db.Execute("INSERT INTO missing VALUES (1)"));
    EXPECT_NE(db.GetLastErrorString().Find("missing"), -1);

    db.Close();
    EXPECT_FALSE(db.Execute("DELETE FROM t"));
    EXPECT_NE(db.GetLastErrorString().Find("not open"), -1);
}

}  // namespace
