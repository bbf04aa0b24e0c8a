// The ADO objects: connection, record set with its dynamic cursor and edits, the
// catalogue, and the values they exchange.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ado/adodb.h"
#include "ado/ado_recordset.h"
#include "ado/adox.h"
#include "database_fixture.h"

namespace {

using pv::test::JetConnection;

// The ADO error code a call raises; S_OK when it raises none.
HRESULT Raised(const std::function<void()>& call) {
    // Only _com_error is turned into a code; another kind of exception passes through and fails
    // the test.
    try {
        call();
    } catch (const _com_error& error) {
        return error.Error();
    }
    return S_OK;
}

// Gives each test a fresh database of three rows, a connection to it, and a second connection for
// looking at the file or changing it from outside. The check on Flag, at most two characters, is
// what later tests use to have a write refused.
class AdoObjects : public pv::test::DatabaseTest {
protected:
    void SetUp() override {
        // Has to come before CreateInstance, which refuses to make objects on a thread without
        // COM.
        CoInitialize(nullptr);
        path = MakeDatabase("t.mdb",
                            "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT,"
                            " Flag VARCHAR(2) CHECK(length(Flag) <= 2));"
                            "INSERT INTO T (Name, Flag) VALUES ('a', '1'), ('b', '2'), ('c', '3');");
        ASSERT_EQ(connection.CreateInstance(), S_OK);
        connection->Open(JetConnection(path).c_str(), "", "", 0);
        ASSERT_EQ(other.Open(JetConnection(path).c_str()), TRUE);
    }
    void TearDown() override {
        // The objects are released before COM is closed, the record set before the connection it
        // was opened on. The count of zero then shows that each CoInitialize was matched.
        rows.Release();
        connection.Release();
        CoUninitialize();
        EXPECT_EQ(pv::win32::ComInitCount(), 0);
    }

    // Starts from a new record set each time, so a test can open one query after another. Open
    // raises an error for a text it refuses, which tests catch by calling this inside Raised.
    void OpenRows(const char* sql, ADODB::LockTypeEnum lock = ADODB::adLockOptimistic) {
        rows.Release();
        ASSERT_EQ(rows.CreateInstance(), S_OK);
        rows->Open(sql, connection, ADODB::adOpenDynamic, lock, ADODB::adCmdText);
    }
    // Not for fields that may be NULL: turning a NULL into text raises a type mismatch.
    std::string Field(const char* name) { return rows->GetCollect(_variant_t(name)).ToText().str(); }
    // Counts through the other connection, so the answer is what has reached the database and not
    // what a record set still holds.
    long Rows() {
        CADORecordset count(&other);
        count.Open("SELECT count(*) FROM T");
        CString text;
        count.GetFieldValue(0, text);
        return std::stol(text.str());
    }

    std::string path;
    _ConnectionPtr connection;
    _RecordsetPtr rows;
    CADODatabase other;  // a second connection, as another module's
};

TEST_F(AdoObjects, ObjectsNeedComOnTheThread) {
    // Undoes the call in SetUp; the CoInitialize at the end restores it, so that TearDown finds
    // the balance it expects.
    CoUninitialize();
    _ConnectionPtr late;
    EXPECT_EQ(late.CreateInstance(), CO_E_NOTINITIALIZED);
    // The failed creation left the pointer empty, and a call through it raises an error instead of
    // crashing.
    EXPECT_EQ(Raised([&] { late->GetState(); }), E_POINTER);
    CoInitialize(nullptr);
}

TEST_F(AdoObjects, ConnectionOpensExistingFilesWithAWriteAheadLog) {
    EXPECT_EQ(connection->GetState(), ADODB::adStateOpen);
    _RecordsetPtr mode = connection->Execute("PRAGMA journal_mode", nullptr, ADODB::adCmdText);
    EXPECT_EQ(mode->GetCollect(_variant_t(std::int32_t{0})).ToText(), "wal");
    EXPECT_EQ(Raised([&] { connection->Open(JetConnection(path).c_str(), "", "", 0); }), ADODB::adErrObjectOpen);
    connection->Close();
    EXPECT_EQ(connection->GetState(), ADODB::adStateClosed);
    EXPECT_EQ(Raised([&] { connection->Close(); }), ADODB::adErrObjectClosed);
    // A missing file is an error: opening does not create a database.
    EXPECT_EQ(Raised([&] { connection->Open(JetConnection(dir.File("none.mdb")).c_str(), "", "", 0); }), E_FAIL);
}

// A reader's connection leaves the file as it found it, journal included.
TEST_F(AdoObjects, AReadModeConnectionChangesNothing) {
    const std::string read = MakeDatabase("r.mdb", "CREATE TABLE R (Name TEXT); INSERT INTO R VALUES ('a');");
    // Taken before the reader opens, so that a write on opening would show as well.
    const auto written = std::filesystem::last_write_time(read);
    _ConnectionPtr reader;
    ASSERT_EQ(reader.CreateInstance(), S_OK);
    reader->Open((JetConnection(read) + ";Mode=Read").c_str(), "", "", 0);
    _RecordsetPtr mode = reader->Execute("PRAGMA journal_mode", nullptr, ADODB::adCmdText);
    // The journal mode is kept in the file, so a switch to "wal" like the one an ordinary
    // connection makes would be a change to it.
    EXPECT_EQ(mode->GetCollect(_variant_t(std::int32_t{0})).ToText(), "delete");
    _RecordsetPtr count = reader->Execute("SELECT COUNT(*) FROM R", nullptr, ADODB::adCmdText);
    EXPECT_EQ(count->GetCollect(_variant_t(std::int32_t{0})).ToLong(), 1);
    EXPECT_EQ(Raised([&] { reader->Execute("DELETE FROM R", nullptr, ADODB::adCmdText); }),
              ADODB::DB_E_ERRORSINCOMMAND);
    // Closed before the times are compared, so that anything written on closing is covered too.
    reader->Close();
    EXPECT_EQ(std::filesystem::last_write_time(read), written);
}

TEST_F(AdoObjects, TextsRunAsExactlyOneStatement) {
    _variant_t affected;
    connection->Execute("UPDATE T SET Flag = '9'", &affected, ADODB::adCmdText);
    EXPECT_EQ(affected.ToLong(), 3);
    // The text is refused as a whole: the DELETE in front does not run either, as the count of 3
    // below confirms. A record set also turns away a second statement, and a statement that is no
    // query.
    EXPECT_EQ(Raised([&] { connection->Execute("DELETE FROM T; DROP TABLE T", nullptr, ADODB::adCmdText); }),
              ADODB::DB_E_ERRORSINCOMMAND);
    EXPECT_EQ(Raised([&] { OpenRows("SELECT * FROM T; DROP TABLE T"); }), ADODB::DB_E_ERRORSINCOMMAND);
    EXPECT_EQ(Raised([&] { OpenRows("DELETE FROM T"); }), ADODB::DB_E_ERRORSINCOMMAND);
    EXPECT_EQ(Rows(), 3);
    _RecordsetPtr count = connection->Execute("SELECT COUNT(*) FROM T", &affected, ADODB::adCmdText);
    EXPECT_EQ(count->GetCollect(_variant_t(std::int32_t{0})).ToLong(), 3);
    // A query changes no rows and reports -1 instead of a count.
    EXPECT_EQ(affected.ToLong(), -1);
}

TEST_F(AdoObjects, MovesReadTheCurrentRowAgain) {
    OpenRows("SELECT * FROM T ORDER BY ID");
    EXPECT_EQ(rows->GetBOF(), ADODB::VARIANT_FALSE);
    // The column is called Name; fields are found whatever the letter case.
    EXPECT_EQ(Field("name"), "a");
    // Stepping back from the first row is allowed and lands before it; the step after that has
    // nowhere to go.
    EXPECT_EQ(Raised([&] { rows->MovePrevious(); }), S_OK);
    EXPECT_EQ(rows->GetBOF(), ADODB::VARIANT_TRUE);
    EXPECT_EQ(Raised([&] { rows->MovePrevious(); }), ADODB::adErrNoCurrentRecord);
    EXPECT_EQ(Raised([&] { Field("Name"); }), ADODB::adErrNoCurrentRecord);

    // Changes another connection makes show at the next move.
    other.Execute("UPDATE T SET Name = 'b2' WHERE ID = 2; DELETE FROM T WHERE ID = 3");
    rows->MoveFirst();
    rows->MoveNext();
    EXPECT_EQ(Field("Name"), "b2");
    // Row 3 was deleted by the other connection but keeps its place in the cursor. The move onto
    // it succeeds, reading there raises an error, and it takes one more move to reach the end.
    rows->MoveNext();
    EXPECT_EQ(Raised([&] { Field("Name"); }), ADODB::adErrNoCurrentRecord);
    rows->MoveNext();
    EXPECT_EQ(rows->GetEOF(), ADODB::VARIANT_TRUE);
    EXPECT_EQ(Raised([&] { rows->MoveNext(); }), ADODB::adErrNoCurrentRecord);
    // There is no current row here, yet the unknown name is what gets reported: the field is
    // looked up first.
    EXPECT_EQ(Raised([&] { Field("Nothing"); }), ADODB::adErrItemNotFound);

    // An empty result stands before its first and past its last row at once.
    OpenRows("SELECT * FROM T WHERE 0");
    EXPECT_EQ(rows->GetBOF(), ADODB::VARIANT_TRUE);
    EXPECT_EQ(rows->GetEOF(), ADODB::VARIANT_TRUE);
    EXPECT_EQ(Raised([&] { rows->MoveLast(); }), ADODB::adErrNoCurrentRecord);
}

TEST_F(AdoObjects, RowsAreAddedChangedAndDeletedWithBoundValues) {
    // The condition leaves out b, so the cursor holds a and c. The columns are in another order
    // than in the table, so fields must be matched by name.
    OpenRows("SELECT Name, Flag, ID FROM T WHERE Flag <> '2' ORDER BY ID");
    rows->AddNew();
    EXPECT_TRUE(rows->GetCollect(_variant_t("Name")).IsNull());
    // Quotes and SQL in a value must arrive as plain text. Pasted into a statement, this one would
    // end the literal early.
    rows->PutCollect(_variant_t("Name"), _variant_t("O'Brien\"; DROP TABLE T; --"));
    rows->PutCollect(_variant_t("Flag"), _variant_t(std::int32_t{99}));
    rows->Update();
    // After Update the cursor stands on the added row, with the ID that the table's counter gave
    // it.
    EXPECT_EQ(Field("ID"), "4");  // the number the database chose
    EXPECT_EQ(Field("Name"), "O'Brien\"; DROP TABLE T; --");
    EXPECT_EQ(Field("Flag"), "99");  // stored as the column's text

    // A value the table refuses stays pending until cancelled.
    rows->PutCollect(_variant_t("Flag"), _variant_t("100"));
    EXPECT_EQ(Raised([&] { rows->Update(); }), ADODB::DB_E_INTEGRITYVIOLATION);
    // Moving writes the pending change first and so meets the same refusal; the cursor cannot
    // leave the row until CancelUpdate drops the change.
    EXPECT_EQ(Raised([&] { rows->MoveFirst(); }), ADODB::DB_E_INTEGRITYVIOLATION);
    rows->CancelUpdate();
    rows->MoveFirst();
    rows->PutCollect(_variant_t("Name"), _variant_t("A"));
    rows->MoveNext();  // a move writes the change first
    EXPECT_EQ(Field("Name"), "c");
    rows->Delete(ADODB::adAffectCurrent);
    // Deleting does not move the cursor. It stays on the deleted row, which cannot be read, until
    // the next move.
    EXPECT_EQ(Raised([&] { Field("Name"); }), ADODB::adErrNoCurrentRecord);
    rows->MoveNext();
    EXPECT_EQ(Field("ID"), "4");
    // Three rows to begin with, one added and one deleted.
    EXPECT_EQ(Rows(), 3);

    other.Execute("INSERT INTO T (Name, Flag) VALUES ('e', '5')");
    // Leaves a change pending, which makes Requery refuse instead of losing it. Once it is
    // cancelled, the query runs again.
    rows->PutCollect(_variant_t("Name"), _variant_t("d"));
    EXPECT_EQ(Raised([&] { rows->Requery(0); }), E_FAIL);
    rows->CancelUpdate();
    rows->Requery(0);
    std::vector<std::string> names;
    for (; !rows->GetEOF(); rows->MoveNext()) names.push_back(Field("Name"));
    // The row added from outside appears after Requery, c is gone, and b is still kept out by the
    // condition. The dropped "d" has left no trace.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "O'Brien\"; DROP TABLE T; --", "e"}));
}

TEST_F(AdoObjects, QueriesOfAnythingButOneTablesColumnsOnlyRead) {
    // A count, a computed column, distinct values and a join: in none of them does a result row
    // stand for one row of one table that could be written back.
    const char* queries[] = {"SELECT count(*) AS N FROM T", "SELECT Name || 'x' AS Name FROM T",
                             "SELECT DISTINCT Name FROM T", "SELECT * FROM T AS a JOIN T AS b ON a.ID = b.ID"};
    for (const char* query : queries) {
        OpenRows(query);
        EXPECT_EQ(Raised([&] { rows->PutCollect(_variant_t(std::int32_t{0}), _variant_t("z")); }),
                  ADODB::adErrFeatureNotAvailable)
            << query;
        EXPECT_EQ(Raised([&] { rows->AddNew(); }), ADODB::adErrFeatureNotAvailable) << query;
    }
    // This query could be edited; here it is the lock type alone that forbids it.
    OpenRows("SELECT * FROM T", ADODB::adLockReadOnly);
    EXPECT_EQ(Raised([&] { rows->Delete(ADODB::adAffectCurrent); }), ADODB::adErrFeatureNotAvailable);
    EXPECT_EQ(Rows(), 3);
}

TEST_F(AdoObjects, ARequeryThatCannotRunClosesTheRecordSet) {
    OpenRows("SELECT * FROM T");
    // Dropped behind the record set's back, so the query that opened it can no longer run.
    other.Execute("DROP TABLE T");
    EXPECT_EQ(Raised([&] { rows->Requery(0); }), ADODB::DB_E_ERRORSINCOMMAND);
    // No half-open state remains: after the failure, calls report a closed object instead of old
    // rows.
    EXPECT_EQ(rows->GetState(), ADODB::adStateClosed);
    EXPECT_EQ(Raised([&] { rows->GetEOF(); }), ADODB::adErrObjectClosed);
}

TEST_F(AdoObjects, CatalogCreatesTablesWithTheirWidthsAndCounter) {
    ADOX::_CatalogPtr catalog;
    ADOX::_TablePtr table;
    ASSERT_EQ(catalog.CreateInstance(), S_OK);
    ASSERT_EQ(table.CreateInstance(), S_OK);
    // Without a connection the catalogue has no database to look in.
    EXPECT_EQ(Raised([&] { catalog->TablesItem("t"); }), ADODB::adErrInvalidConnection);
    catalog->PutActiveConnection(connection);
    EXPECT_EQ(catalog->TablesItem("t")->GetName(), "T");  // letter case aside
    EXPECT_EQ(Raised([&] { catalog->TablesItem("New"); }), ADODB::adErrItemNotFound);

    table->PutName("New");
    table->AppendColumn("ID", ADODB::adInteger, 0);
    // A column has no such properties until its table knows its catalogue, so PutParentCatalog has
    // to come before AutoIncrement is set.
    EXPECT_EQ(Raised([&] { table->ColumnItem("ID").Properties("AutoIncrement"); }), ADODB::adErrItemNotFound);
    table->PutParentCatalog(catalog);
    table->ColumnItem("ID").Properties("AutoIncrement").PutValue(_variant_t(true));
    EXPECT_EQ(Raised([&] { table->ColumnItem("ID").Properties("Seed"); }), ADODB::adErrItemNotFound);
    // The 2 becomes a limit on the length of the text; the columns given 0 have none.
    table->AppendColumn("Flag", ADODB::adVarWChar, 2);
    table->AppendColumn("Note", ADODB::adLongVarWChar, 0);
    table->AppendColumn("Count", ADODB::adInteger, 0);
    // Column names that differ just in letter case count as the same. The refused column is not
    // added, so the table ends up with four.
    EXPECT_EQ(Raised([&] { table->AppendColumn("flag", ADODB::adInteger, 0); }), E_INVALIDARG);
    // Up to here the table exists in memory alone; this call creates it in the database, and a
    // second one fails because the name is then taken.
    catalog->TablesAppend(table);
    EXPECT_EQ(Raised([&] { catalog->TablesAppend(table); }), ADODB::DB_E_ERRORSINCOMMAND);

    EXPECT_TRUE(other.Execute("INSERT INTO New (Flag, Note) VALUES ('99', 'long text'), ('-9', NULL)"));
    EXPECT_FALSE(other.Execute("INSERT INTO New (Flag) VALUES ('100')"));
    // Two characters, though six bytes in UTF-8, so a limit counted in bytes would refuse them.
    EXPECT_TRUE(other.Execute("INSERT INTO New (Flag) VALUES ('中文')"));  // widths count characters
    CADORecordset created(&other);
    ASSERT_TRUE(created.Open("SELECT * FROM New ORDER BY ID"));
    // In the order the columns were appended: ID, Flag, Note, Count.
    const short types[] = {CADORecordset::typeInteger, CADORecordset::typeVarWChar, CADORecordset::typeLongVarWChar,
                           CADORecordset::typeInteger};
    for (int field = 0; field < 4; ++field) {
        CADOFieldInfo info;
        created.GetFieldInfo(field, &info);
        EXPECT_EQ(info.m_nType, types[field]) << field;
    }
    created.MoveLast();
    CString id;
    created.GetFieldValue("ID", id);
    // Two rows came from the first insert and one from the last. The refused insert in between
    // used up no number.
    EXPECT_EQ(id, "3");
}

TEST(Variant, ConvertsAsComDoes) {
    struct Case {
        _variant_t value;
        const char* text;
        std::int32_t number;  // 0 with the HRESULT below when it refuses
        HRESULT refused;
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Spaces around a number are
    // accepted, but letters after it or an empty text are not. 5000000000 has a text but exceeds
    // the 32-bit maximum of 2147483647. True is -1, and an empty variant gives an empty text and
    // 0.
    const Case cases[] = {
        {_variant_t("12"), "12", 12, S_OK},
        {_variant_t(" -7 "), " -7 ", -7, S_OK},
        {_variant_t("12abc"), "12abc", 0, DISP_E_TYPEMISMATCH},
        {_variant_t(""), "", 0, DISP_E_TYPEMISMATCH},
        {_variant_t(2.5), "2.5", 2, S_OK},
        {_variant_t(3.5), "3.5", 4, S_OK},
        {_variant_t(1234.5678), "1234.5678", 1235, S_OK},
        {_variant_t(1234567.8), "1234567.8", 1234568, S_OK},
        {_variant_t(std::int64_t{5000000000}), "5000000000", 0, DISP_E_OVERFLOW},
        {_variant_t(true), "True", -1, S_OK},
        {_variant_t(), "", 0, S_OK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToText(), c.text);
        // When ToLong raises an error the inner check is not reached, so number matters only in
        // rows with S_OK.
        EXPECT_EQ(Raised([&] { EXPECT_EQ(c.value.ToLong(), c.number) << c.text; }), c.refused) << c.text;
    }
    // Null is not the same as empty: it converts neither to text nor to a number.
    EXPECT_EQ(Raised([] { _variant_t::Null().ToText(); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Raised([] { _variant_t::Null().ToLong(); }), DISP_E_TYPEMISMATCH);
}

}  // namespace
