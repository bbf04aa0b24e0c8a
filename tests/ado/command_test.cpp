// Commands with bound parameters: values never become SQL text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ado/ado_command.h"
#include "ado/ado_recordset.h"
#include "database_fixture.h"

namespace {

using pv::test::JetConnection;

// Each test starts from a new p.mdb holding one empty table t. The declared column types matter to
// the expected texts: a whole number stored in r, which is REAL, reads back with a decimal point,
// so 1 becomes "1.0".
class Command : public pv::test::DatabaseTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.Open(JetConnection(MakeDatabase("p.mdb", "CREATE TABLE t(k TEXT, n INTEGER, r REAL)")).c_str()));
    }

    // Parameters go to the marks in the order they are added, so k, n and r must follow the column
    // order of t. A failure is recorded here with the command's message and also returned, so
    // callers wrap the call in ASSERT_TRUE to stop before reading rows that were not written.
    bool Insert(const CADOParameter& k, const CADOParameter& n, const CADOParameter& r) {
        CADOCommand insert(&db, "INSERT INTO t VALUES (?, ?, ?)");
        insert.AddParameter(k);
        insert.AddParameter(n);
        insert.AddParameter(r);
        const bool done = insert.Execute();
        EXPECT_TRUE(done) << insert.GetLastErrorString().GetString();
        return done;
    }

    // The rows whose k equals the key, as "k|n|r" with "<null>" for nulls.
    std::vector<std::string> Select(const CString& key) {
        // Without the ORDER BY, rows sharing a key could come back in another order than they were
        // inserted, and the tests compare whole lists.
        CADOCommand query(&db, "SELECT * FROM [t] WHERE [t].[k] = ? ORDER BY rowid");
        query.AddParameter(CADOParameter(key));
        CADORecordset rows;
        EXPECT_TRUE(rows.Open(query)) << rows.GetLastErrorString().GetString();
        std::vector<std::string> found;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            std::string line;
            for (int i = 0; i < rows.GetFieldCount(); ++i) {
                CString value;
                EXPECT_TRUE(rows.GetFieldValue(i, value));
                // The text of a null field is empty, just like that of an empty string, so
                // IsFieldNull is asked first to keep the two apart.
                line += (i ? "|" : "") + (rows.IsFieldNull(i) ? std::string("<null>") : value.str());
            }
            found.push_back(line);
        }
        return found;
    }

    CADODatabase db;
};

TEST_F(Command, BindsTextsNumbersAndNullsWhateverTheyHold) {
    // Pasted between quotes, this key would turn the condition into k = 'x' OR '1'='1', which is
    // true for every row. Bound, it is plain text that equals one stored key.
    const CString hostile = "x' OR '1'='1";
    ASSERT_TRUE(Insert(CADOParameter("O'Neil \"Q\"; 钢"), CADOParameter(7), CADOParameter(2.5)));
    // A parameter built without a value binds null, hence "<null>" for n. The integer -1 lands in
    // the REAL column and reads back as "-1.0".
    ASSERT_TRUE(Insert(CADOParameter(hostile), CADOParameter(), CADOParameter(-1LL)));
    ASSERT_TRUE(Insert(CADOParameter("plain"), CADOParameter(1), CADOParameter()));

    EXPECT_EQ(Select("O'Neil \"Q\"; 钢"), (std::vector<std::string>{"O'Neil \"Q\"; 钢|7|2.5"}));
    EXPECT_EQ(Select(hostile), (std::vector<std::string>{"x' OR '1'='1|<null>|-1.0"}));
    // This would also match every row if pasted into the SQL, as k = '' OR '1'='1'. No stored key
    // equals it, so the bound query finds nothing.
    EXPECT_EQ(Select("' OR '1'='1"), (std::vector<std::string>{}));
}

TEST_F(Command, RefusesMismatchedParametersSeveralStatementsAndClosedConnections) {
    CADOCommand tooFew(&db, "INSERT INTO t VALUES (?, ?, ?)");
    tooFew.AddParameter(CADOParameter("a"));
    EXPECT_FALSE(tooFew.Execute());
    EXPECT_NE(tooFew.GetLastErrorString().Find("3 parameter marks but 1"), -1);

    CADOCommand two(&db, "DELETE FROM t; DROP TABLE t");
    EXPECT_FALSE(two.Execute());
    EXPECT_NE(two.GetLastErrorString().Find("more than one statement"), -1);
    EXPECT_TRUE(db.Execute("SELECT * FROM t"));  // the table is still there

    CADOCommand noConnection(nullptr, "DELETE FROM t");
    EXPECT_FALSE(noConnection.Execute());

    db.Close();
    // Building a command on a closed connection is allowed; the failure comes from Execute, which
    // leaves its reason in the command rather than only in the connection.
    CADOCommand closed(&db, "DELETE FROM t");
    EXPECT_FALSE(closed.Execute());
    EXPECT_NE(closed.GetLastErrorString().Find("not open"), -1);
}

TEST_F(Command, CountsTheRowsItChanged) {
    ASSERT_TRUE(Insert(CADOParameter("a"), CADOParameter(1), CADOParameter(1.0)));
    ASSERT_TRUE(Insert(CADOParameter("a"), CADOParameter(2), CADOParameter(1.0)));
    // The first mark takes 10 and the second "a". Both rows match, so n goes from 1 to 10 and from
    // 2 to 20, and two rows count as changed.
    CADOCommand update(&db, "UPDATE t SET n = n * ? WHERE k = ?");
    update.AddParameter(CADOParameter(10));
    update.AddParameter(CADOParameter("a"));
    ASSERT_TRUE(update.Execute());
    EXPECT_EQ(update.GetRecordsAffected(), 2);
    EXPECT_EQ(Select("a"), (std::vector<std::string>{"a|10|1.0", "a|20|1.0"}));
}

}  // namespace
