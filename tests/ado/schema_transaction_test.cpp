// Table schema, whole-table reads, deleting the current row and nested transactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado/ado_recordset.h"
#include "database_fixture.h"

namespace {

using pv::test::JetConnection;

// Three rows go into 材质, one with a quote in its name and one with a null, while b stays empty so
// that tests can count what they add. The view selects from 材质 without a condition and so has the
// same number of rows.
class Schema : public pv::test::DatabaseTest {
protected:
    CADODatabase db;

    void SetUp() override {
        ASSERT_TRUE(db.Open(JetConnection(MakeDatabase("s.mdb",
                                                       "CREATE TABLE 材质(名称 TEXT, 直径 REAL);"
                                                       "CREATE TABLE b(x INTEGER);"
                                                       "CREATE VIEW 材质查询 AS SELECT 名称 FROM 材质;"
                                                       "INSERT INTO 材质 VALUES ('a', 1.5), ('b''q', 2), ('c', NULL);"))
                                .c_str()));
    }

    // Opens a new record set on each call, so the count shows the table as it is now and not as an
    // earlier set read it.
    long Count(const char* table) {
        CADORecordset rows;
        EXPECT_TRUE(rows.Open(&db, table, CADORecordset::openTable));
        return rows.GetRecordCount();
    }
};

TEST_F(Schema, ListsTablesAndViewsAndReadsOnlyTablesItHas) {
    std::vector<CString> tables;
    std::vector<CString> views;
    ASSERT_TRUE(db.GetTableNames(tables));
    ASSERT_TRUE(db.GetViewNames(views));
    // The names come sorted, since b was created after 材质, and the view is not among the tables.
    EXPECT_EQ(tables, (std::vector<CString>{"b", "材质"}));
    EXPECT_EQ(views, (std::vector<CString>{"材质查询"}));

    CADORecordset rows;
    ASSERT_TRUE(rows.Open(&db, "材质查询", CADORecordset::openTable));
    EXPECT_EQ(rows.GetRecordCount(), 3);
    // As part of a statement, the second name would drop b, and the third would close a quoted
    // name and comment out the rest. Both are refused as unknown names, and the count below shows
    // that b survived.
    for (const char* name : {"missing", "材质; DROP TABLE b", "材质\" --"})
        EXPECT_FALSE(rows.Open(&db, name, CADORecordset::openTable)) << name;
    EXPECT_EQ(Count("b"), 0);

    db.Close();
    EXPECT_FALSE(db.GetTableNames(tables));
    EXPECT_FALSE(db.HasTable("b"));
}

TEST_F(Schema, DeletesTheCurrentRowOfATableOrASingleTableQuery) {
    CADORecordset rows;
    ASSERT_TRUE(rows.Open(&db, "SELECT * FROM 材质 WHERE 名称 <> 'a' ORDER BY 名称", CADORecordset::openQuery));
    // After a delete the following row becomes current, so no MoveNext comes between the two
    // calls; one would skip a row.
    ASSERT_TRUE(rows.Delete());  // b'q, 2
    ASSERT_TRUE(rows.Delete());  // c, NULL
    EXPECT_TRUE(rows.IsEOF());
    EXPECT_FALSE(rows.Delete());
    ASSERT_TRUE(rows.Open(&db, "材质", CADORecordset::openTable));
    ASSERT_EQ(rows.GetRecordCount(), 1);
    ASSERT_TRUE(rows.Delete());
    EXPECT_EQ(Count("材质"), 0);

    // The single row of an aggregate stands for no row of b, so there is nothing to delete.
    ASSERT_TRUE(rows.Open(&db, "SELECT count(*) FROM b", CADORecordset::openQuery));
    EXPECT_FALSE(rows.Delete());
}

TEST_F(Schema, TransactionsNestAndReportMisuse) {
    // BeginTransaction returns the new depth, 1 and then 2, or -1 on a closed connection. Commit
    // and rollback return 0 for success, not the depth that is left.
    EXPECT_EQ(db.BeginTransaction(), 1);
    ASSERT_TRUE(db.Execute("INSERT INTO b VALUES (1)"));
    EXPECT_EQ(db.BeginTransaction(), 2);
    ASSERT_TRUE(db.Execute("INSERT INTO b VALUES (2)"));
    // Undoes only the inner level: the row 2 goes, while the row 1 of the outer transaction stays
    // and is visible on this connection before the commit.
    EXPECT_EQ(db.RollbackTransaction(), 0);
    EXPECT_EQ(Count("b"), 1);
    EXPECT_EQ(db.CommitTransaction(), 0);
    EXPECT_EQ(db.GetTransactionLevel(), 0);
    EXPECT_EQ(Count("b"), 1);
    // No transaction is open any more, so both calls must report an error.
    EXPECT_NE(db.CommitTransaction(), 0);
    EXPECT_NE(db.RollbackTransaction(), 0);
    db.Close();
    EXPECT_EQ(db.BeginTransaction(), -1);
    EXPECT_FALSE(db.GetLastErrorString().IsEmpty());
}

}  // namespace
