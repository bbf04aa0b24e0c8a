// Record sets: moving through the rows, field values as text, field information.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ado/ado_recordset.h"
#include "database_fixture.h"

namespace {

using pv::test::JetConnection;

// The table has two rows with QDNum '1' and one with '2'. The second row holds both a NULL and an
// empty string, so tests can tell a null field from an empty one.
class Recordset : public pv::test::DatabaseTest {
protected:
    void SetUp() override {
        const std::string path = MakeDatabase("r.mdb",
                                              "CREATE TABLE [ItemAtt](QDNum TEXT, QDAtt TEXT, NAME TEXT, N INTEGER);"
                                              "INSERT INTO ItemAtt VALUES ('1', '材质', 'Q235', 3);"
                                              "INSERT INTO ItemAtt VALUES ('1', NULL, '', NULL);"
                                              "INSERT INTO ItemAtt VALUES ('2', 'x', 'y', 4);");
        ASSERT_TRUE(db.Open(JetConnection(path).c_str()));
    }

    CADODatabase db;
};

TEST_F(Recordset, WalksTheRowsAndReadsNullsAsEmptyTexts) {
    CADORecordset rows(&db);
    ASSERT_TRUE(rows.Open("SELECT * FROM [ItemAtt] WHERE [ItemAtt].[QDNum] = '1' ORDER BY rowid"))
        << rows.GetLastErrorString().GetString();
    // Open already stands on the first row, so the loop below reads before it moves. Calling
    // MoveNext first would skip a row.
    EXPECT_EQ(rows.GetRecordCount(), 2);
    EXPECT_FALSE(rows.IsBOF());

    std::vector<std::string> read;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        // The old text shows that reading a null succeeds and clears the variable. A failed read,
        // by contrast, leaves the variable as it was.
        CString att = "stale", name, number;
        EXPECT_TRUE(rows.GetFieldValue("qdatt", att));  // names without regard to case
        EXPECT_TRUE(rows.GetFieldValue("NAME", name));
        EXPECT_TRUE(rows.GetFieldValue(3, number));
        read.push_back(att.str() + "|" + name.str() + "|" + number.str() + "|" +
                       (rows.IsFieldNull("QDAtt") ? "null" : "set"));
    }
    EXPECT_EQ(read, (std::vector<std::string>{"材质|Q235|3|set", "|||null"}));
    // The loop has left the set past its last row, where there is nothing further to move to.
    EXPECT_FALSE(rows.MoveNext());

    // From past the end, stepping back reaches a row again, so a set that was read through can be
    // reused without opening it anew.
    ASSERT_TRUE(rows.MovePrevious());
    ASSERT_TRUE(rows.MoveFirst());
    CString first;
    ASSERT_TRUE(rows.GetFieldValue("NAME", first));
    EXPECT_EQ(first, CString("Q235"));
    rows.Close();
    EXPECT_FALSE(rows.IsOpen());
    // A closed set reports its end, so a loop that runs until IsEOF stops at once.
    EXPECT_TRUE(rows.IsEOF());
}

TEST_F(Recordset, AnEmptyResultIsAtBothEnds) {
    CADORecordset rows(&db);
    ASSERT_TRUE(rows.Open("SELECT * FROM ItemAtt WHERE QDNum = 'none'"));
    EXPECT_TRUE(rows.IsEOF());
    EXPECT_TRUE(rows.IsBOF());
    EXPECT_EQ(rows.GetRecordCount(), 0);
    // The columns come from the statement and not from the rows, so all 4 are known even when no
    // row matched.
    EXPECT_EQ(rows.GetFieldCount(), 4);
    CString value = "kept";
    EXPECT_FALSE(rows.GetFieldValue("NAME", value));
    EXPECT_EQ(value, CString("kept"));
    EXPECT_NE(rows.GetLastErrorString().Find("no current row"), -1);
}

TEST_F(Recordset, ReportsFailuresWithoutThrowing) {
    CADORecordset rows(&db);
    EXPECT_FALSE(rows.Open("SELECT * FROM Missing"));
    EXPECT_FALSE(rows.IsOpen());
    EXPECT_NE(rows.GetLastErrorString().Find("Missing"), -1);

    ASSERT_TRUE(rows.Open("SELECT * FROM ItemAtt"));
    CString value;
    EXPECT_FALSE(rows.GetFieldValue("Nope", value));
    EXPECT_NE(rows.GetLastErrorString().Find("Nope"), -1);
    // Valid indexes here run from 0 to 3.
    EXPECT_FALSE(rows.GetFieldValue(9, value));

    // With no database given, each call has to answer false rather than reach for a connection
    // that is not there.
    CADORecordset unbound;
    EXPECT_FALSE(unbound.Open("SELECT 1"));
    EXPECT_FALSE(unbound.MoveNext());
    EXPECT_FALSE(unbound.GetFieldValue("x", value));

    // The set keeps using the connection it was built with, so closing that connection makes the
    // next Open fail with its own message.
    db.Close();
    EXPECT_FALSE(rows.Open("SELECT * FROM ItemAtt"));
    EXPECT_NE(rows.GetLastErrorString().Find("not open"), -1);
}

TEST_F(Recordset, GivesAdoTypesForDeclaredAndComputedColumns) {
    // Only a gets a value. The columns b to m hold nulls, so their types can come only from the
    // declarations. The columns n, o and p are expressions without a declaration, and their types
    // have to follow from the values.
    ASSERT_TRUE(
        db.Execute("CREATE TABLE types(a SMALLINT, b INTEGER, c LONG, d REAL, e DOUBLE, f YESNO, g BIGINT,"
                   " h NCHAR VARYING(50), i CHAR(50), j TEXT, k MEMO, l DATETIME, m COUNTER);"
                   "INSERT INTO types(a) VALUES (1)"));
    CADORecordset rows(&db);
    ASSERT_TRUE(rows.Open("SELECT *, 1 + 1 AS n, 0.5 AS o, 'x' AS p FROM types"));
    // One entry for each column in select order: a to m as declared, then n, o and p. Near
    // relatives differ: REAL gives 4 but DOUBLE 5, and TEXT gives 202 but MEMO 203. The computed 1
    // + 1 gives 3, like an INTEGER column.
    const short expected[] = {2, 3, 3, 4, 5, 11, 20, 202, 202, 202, 203, 7, 3, 3, 5, 202};
    ASSERT_EQ(rows.GetFieldCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < rows.GetFieldCount(); ++i) {
        CADOFieldInfo info;
        ASSERT_TRUE(rows.GetFieldInfo(i, &info));
        EXPECT_EQ(info.m_nType, expected[i]) << info.m_strName.GetString();
    }
    CADOFieldInfo info;
    EXPECT_FALSE(rows.GetFieldInfo(99, &info));
}

}  // namespace
