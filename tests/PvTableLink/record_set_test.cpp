// Record sets over the result database: opening (template, table creation),
// statements, moves, edits and the conversions of column values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <type_traits>

#include "PvTableLink/ResultTables.h"
#include "result_db_fixture.h"
#include "win32/message_sink.h"

namespace fs = std::filesystem;

namespace pv::test {
namespace {

// A record set owns its connection: no copy may share it.
static_assert(!std::is_copy_constructible_v<CPvRecordSet> && !std::is_copy_assignable_v<CPvRecordSet>);
// Each derived class gives one half of the check. A copy operation declared in either of them
// would compile unnoticed without this line, since the assertion above looks at the base class
// alone.
static_assert(!std::is_copy_constructible_v<CDe_Result_RecordSet> && !std::is_copy_assignable_v<CS_Result_RecordSet>);

using RecordSetTest = ResultDbTest;

// S_Result rows of the given floors, written through a record set.
void AddRows(std::initializer_list<const char*> floors) {
    // The record set is local, so its connection is gone before the caller opens its own. A failed
    // ASSERT leaves this helper but not the calling test, which then goes on with fewer rows than
    // it asked for.
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    for (const char* floor : floors) {
        ASSERT_EQ(rows.AddNew(), 1);
        rows.ByFloor = floor;
        rows.Handle = CString("H") + floor;
        ASSERT_EQ(rows.Update(), 1);
    }
}

TEST_F(RecordSetTest, AMissingDatabaseComesFromTheTemplateAndDeResultCreatesItself) {
    ASSERT_FALSE(fs::exists(Database()));
    CDe_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    // An open record set holds one initialisation of COM. The fixture's TearDown expects 0, so the
    // destructor has to give it back when the test body ends.
    EXPECT_EQ(win32::ComInitCount(), 1);
    EXPECT_EQ(ColumnsOf("De_Result"),
              (std::vector<std::string>{"ID",       "ByFloor",   "Handle",   "DENumber", "DEName",   "DECode",
                                        "Unit",     "Quantity",  "Origin",   "Formula",  "AttrName", "Position",
                                        "FormBak",  "index",     "Flag",     "RoomName", "RoomPos",  "SysCode",
                                        "LevelPos", "Parameter", "ReadAnnex"}));
    EXPECT_EQ(ColumnsOf("Floor"), (std::vector<std::string>{"ByFloor", "RealityFloor"}));  // the template's

    ASSERT_EQ(rows.AddNew(), 1);
    rows.ByFloor = "1";
    rows.Quantity = 1234.5678;
    rows.Flag = 99;
    EXPECT_EQ(rows.Update(), 1);
    // The members still hold what was just written, so they are cleared first; the values checked
    // after MoveFirst can then come from the database alone. MoveFirst finds the new row without a
    // Requery.
    rows.ID = 0;
    rows.Quantity = 0;
    ASSERT_EQ(rows.MoveFirst(), 1);
    EXPECT_EQ(rows.ID, 1);
    EXPECT_EQ(rows.Quantity, 1234.5678);
    EXPECT_EQ(rows.Flag, 99);

    // Flag is two characters wide: 100 is refused, and the refused row is dropped.
    ASSERT_EQ(rows.AddNew(), 1);
    rows.Flag = 100;
    EXPECT_EQ(rows.Update(), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    // A refused Update must leave the record set usable: the row accepted before it can still be
    // reached.
    EXPECT_EQ(rows.MoveFirst(), 1);

    // Opening again, without closing, keeps one initialisation of COM.
    ASSERT_EQ(rows.Open(), 1);
    EXPECT_EQ(win32::ComInitCount(), 1);
}

TEST_F(RecordSetTest, PipeLinkCreatesItsTableAndFloorNeedsTheTemplates) {
    // A database without any table: only the two classes that can create theirs open.
    WriteDatabaseWithoutTables(Database());
    CPipeLink_RecordSet links;
    ASSERT_EQ(links.Open(), 1);
    EXPECT_EQ(ColumnsOf("PipeLink"),
              (std::vector<std::string>{"ID", "ByFloor", "Handle", "Links", "index", "SysCode"}));
    // An empty record set stands at both ends at once. The answer for true is -1, so callers must
    // compare with 0 and not with 1.
    EXPECT_EQ(links.IsEOF(), -1);
    EXPECT_EQ(links.IsBOF(), -1);
    EXPECT_EQ(links.MoveFirst(), 0);
    CFloor_RecordSet floors;
    EXPECT_EQ(floors.Open(), 0);
    CResult_RecordSet results;
    EXPECT_EQ(results.Open(), 0);
    EXPECT_EQ(results.ExecuteSQL("CREATE TABLE Edition (Edition INTEGER)"), 1);  // the connection stays open
}

// A database of no bytes is damage: no record set opens it, none makes its table in
// it, the user is told which file it is, and the file stays as it was.
TEST_F(RecordSetTest, AnEmptyDatabaseFileIsDamage) {
    // Creates the file with a length of zero; the temporary stream closes it at the end of the
    // statement, before a record set tries to open it.
    std::ofstream(Database()).flush();
    ui::RecordingMessageSink sink;
    ui::ScopedMessageSink scope(sink);
    CPipeLink_RecordSet links;
    EXPECT_EQ(links.Open(), 0);
    CS_Result_RecordSet rows;
    EXPECT_EQ(rows.Open(), 0);
    EXPECT_EQ(fs::file_size(Database()), 0u);
    // One message for each refused Open, so two here: the second record set reports the damage
    // again and does not rely on the first having done so.
    ASSERT_EQ(sink.Texts().size(), 2u);
    EXPECT_EQ(sink.Texts()[0], "结果数据库“" + Database() + "”是空文件，已损坏，无法打开！");
}

// Nor is a file of other bytes, however short (SQLite would take one shorter than a
// page for an empty database and write its tables over it): named, refused, kept.
TEST_F(RecordSetTest, AnExistingFileIsNeverReplaced) {
    // The stream truncates by default, so the second pass replaces the text of the first and the
    // file is then a single byte long.
    for (const std::string notADatabase : {"kept as it was", "x"}) {
        std::ofstream(Database(), std::ios::binary) << notADatabase;
        ui::RecordingMessageSink sink;
        ui::ScopedMessageSink scope(sink);
        CS_Result_RecordSet rows;
        EXPECT_EQ(rows.Open(), 0);
        EXPECT_EQ(ReadFile(Database()), notADatabase);
        ASSERT_EQ(sink.Texts().size(), 1u);
        EXPECT_EQ(sink.Texts()[0], "结果数据库“" + Database() + "”不是数据库文件，已损坏，无法打开！");
    }
}

TEST_F(RecordSetTest, WithoutAProjectNothingOpens) {
    CIProject::Close();
    CS_Result_RecordSet rows;
    EXPECT_EQ(rows.Open(), 0);
    // With no project there is no folder to put before the file name. Joining them anyway would
    // give a path in the working directory or one at the root, so both places are checked for a
    // stray file.
    EXPECT_FALSE(fs::exists("Result.MDB"));
    EXPECT_FALSE(fs::exists("/Result.MDB"));
}

// A project opened to be read only gets its database read only: nothing is made or
// changed, and the rows read as they do otherwise.
TEST_F(RecordSetTest, InAProjectOpenedToReadNothingIsWritten) {
    const std::string project = folder_ + "/p1.pvs";
    ASSERT_TRUE(CIProject::OpenToRead(project.c_str()));
    ASSERT_TRUE(CIProject::IsOpenToRead());
    CS_Result_RecordSet none;
    EXPECT_EQ(none.Open(), 0);
    EXPECT_FALSE(fs::exists(Database())) << "no template is copied";

    ASSERT_TRUE(CIProject::Open(project.c_str()));
    EXPECT_FALSE(CIProject::IsOpenToRead());
    // The row has to be written while the project is open for writing. This also creates the
    // database that the reading half of the test needs, since opening to read copies no template.
    AddRows({"1"});
    ASSERT_TRUE(CIProject::OpenToRead(project.c_str()));
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    ASSERT_EQ(rows.MoveFirst(), 1);
    EXPECT_EQ(rows.Handle, "H1");
    // Changing the member touches memory alone; it is Update that is refused.
    rows.Handle = "changed";
    EXPECT_EQ(rows.Update(), 0);
    // AddNew still succeeds in a database opened to read and the refusal comes at Update, so a
    // caller that checks AddNew alone would take the row for written. The count of 1 below shows
    // that neither the new row nor the DELETE got through.
    ASSERT_EQ(rows.AddNew(), 1);
    EXPECT_EQ(rows.Update(), 0);
    EXPECT_EQ(rows.ExecuteSQL("DELETE FROM S_Result"), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    CPipeLink_RecordSet links;
    EXPECT_EQ(links.Open(), 0) << "a missing table is not made";
    EXPECT_EQ(ColumnsOf("PipeLink"), std::vector<std::string>{});
}

TEST_F(RecordSetTest, StatementTexts) {
    struct Case {
        const char* filter;
        const char* sort;
        const char* statement;
    };
    // Filter and sort are left out independently of each other, so an empty one must not leave a
    // bare WHERE or ORDER BY behind. The text is asked for before Open and so depends on the
    // members alone; opening then proves that the database accepts it.
    const Case cases[] = {
        {"ByFloor='1'", "ID", "SELECT * FROM Result WHERE ByFloor='1' ORDER BY ID"},
        {"", "", "SELECT * FROM Result"},
        {"ByFloor='1'", "", "SELECT * FROM Result WHERE ByFloor='1'"},
        {"", "ID DESC", "SELECT * FROM Result ORDER BY ID DESC"},
    };
    for (const Case& c : cases) {
        CResult_RecordSet rows;
        rows.m_strFilter = c.filter;
        rows.m_strSort = c.sort;
        EXPECT_EQ(rows.GetSelectText(), c.statement);
        EXPECT_EQ(rows.Open(), 1) << c.statement;
    }
}

TEST_F(RecordSetTest, FilterAndSortSelectButCountIsTheWholeTable) {
    AddRows({"1", "2", "1", "3"});
    CS_Result_RecordSet rows;
    // A closed record set also answers 0, so this result does not tell an empty table from one
    // that was never opened.
    EXPECT_EQ(rows.GetCount(), 0);  // not open
    rows.m_strFilter = "ByFloor='1' OR ByFloor='3'";
    rows.m_strSort = "ID DESC";
    ASSERT_EQ(rows.Open(), 1);
    // The four rows get the IDs 1 to 4 for the floors 1, 2, 1, 3. The filter drops ID 2 and the
    // descending sort gives 4, 3, 1, yet the count stays 4 because it ignores the filter.
    EXPECT_EQ(rows.GetCount(), 4);
    std::vector<LONG> ids;
    // Both moves return 0 when there is no row to stand on, so this loop also handles an empty
    // record set and does not take the last row twice.
    for (int moved = rows.MoveFirst(); moved; moved = rows.MoveNext()) ids.push_back(rows.ID);
    EXPECT_EQ(ids, (std::vector<LONG>{4, 3, 1}));
}

TEST_F(RecordSetTest, EndsOfTheRecordSet) {
    CS_Result_RecordSet rows;
    // A closed record set reports neither end. A loop that waits for IsEOF would therefore not
    // stop on a record set that failed to open; the result of Open or of the moves has to be
    // checked.
    EXPECT_EQ(rows.IsEOF(), 0);  // closed
    EXPECT_EQ(rows.MoveNext(), 0);
    ASSERT_EQ(rows.Open(), 1);
    EXPECT_EQ(rows.IsEOF(), -1);  // open and empty
    rows.Close();
    EXPECT_EQ(rows.IsEOF(), 0);
    EXPECT_EQ(rows.IsBOF(), 0);

    AddRows({"1", "2"});
    ASSERT_EQ(rows.Open(), 1);
    EXPECT_EQ(rows.IsEOF(), 0);
    ASSERT_EQ(rows.MoveLast(), 1);
    EXPECT_EQ(rows.MoveNext(), 0);  // past the last row: the members keep the last row
    EXPECT_EQ(rows.ByFloor, "2");
    EXPECT_EQ(rows.IsEOF(), -1);
    // From past the end the first step back lands on row 2 and the second on row 1. The third
    // leaves the rows, returns 0 and sets IsBOF, and the members keep row 1 as they kept row 2 at
    // the other end.
    EXPECT_EQ(rows.MovePrev(), 1);
    EXPECT_EQ(rows.MovePrev(), 1);
    EXPECT_EQ(rows.ByFloor, "1");
    EXPECT_EQ(rows.MovePrev(), 0);
    EXPECT_EQ(rows.IsBOF(), -1);
    EXPECT_EQ(rows.MovePrev(), 0);  // before the start the move itself fails
    EXPECT_EQ(rows.ByFloor, "1");
}

TEST_F(RecordSetTest, UpdateWithoutAddNewRewritesTheCurrentRowAndDeleteRemovesIt) {
    AddRows({"1", "2"});
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    ASSERT_EQ(rows.MoveLast(), 1);
    rows.ByFloor = "7";
    rows.ID = 99;  // never written
    ASSERT_EQ(rows.Update(), 1);
    EXPECT_EQ(rows.ID, 99);
    // The 99 lives in the member until a row is read again. Requery and MoveLast bring back the
    // stored ID, 2, together with the new floor, which proves that the row was rewritten and not
    // added.
    ASSERT_EQ(rows.Requery(0), 1);
    ASSERT_EQ(rows.MoveLast(), 1);
    EXPECT_EQ(rows.ID, 2);
    EXPECT_EQ(rows.ByFloor, "7");
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(rows.MoveFirst(), 1);
    ASSERT_EQ(rows.Delete(), 1);
    EXPECT_EQ(rows.GetCount(), 1);
    // After Delete the position stays where the removed row was, so one MoveNext reaches the row
    // that is left instead of skipping it.
    EXPECT_EQ(rows.MoveNext(), 1);
    EXPECT_EQ(rows.ByFloor, "7");
    // Past the end nothing is current to rewrite.
    EXPECT_EQ(rows.MoveNext(), 0);
    EXPECT_EQ(rows.Update(), 0);
}

TEST_F(RecordSetTest, SqlTextsRunAsOneStatementAndValuesAreBound) {
    CS_Result_RecordSet rows;
    EXPECT_EQ(rows.ExecuteSQL("DELETE FROM S_Result"), 0);  // before any Open: no connection
    ASSERT_EQ(rows.Open(), 1);
    // The table is still empty, so 1 means that the statement ran and not that it changed a row.
    EXPECT_EQ(rows.ExecuteSQL("UPDATE S_Result SET Flag = '5'"), 1);
    EXPECT_EQ(rows.ExecuteSQL("DELETE FROM S_Result; DROP TABLE Result"), 0);
    EXPECT_EQ(rows.ExecuteSQL("no statement at all"), 0);

    // Each of the quotes, the semicolon and the comment mark would end or alter a statement that
    // had the value pasted into it. Reading back the same text below shows that it travelled as a
    // bound value.
    const char* tricky = "O'Brien\"; DROP TABLE Result; --";
    ASSERT_EQ(rows.AddNew(), 1);
    rows.AttrName = tricky;
    ASSERT_EQ(rows.Update(), 1);
    // Filter and sort do become part of the SELECT text, as StatementTexts shows, so binding
    // cannot help here. It is the rule of one statement per text that makes Open fail and keeps
    // the Result table.
    for (const auto& [filter, sort] :
         {std::pair{"1=1; DROP TABLE Result", ""}, std::pair{"", "ID; DROP TABLE Result"}}) {
        CS_Result_RecordSet injected;
        injected.m_strFilter = filter;
        injected.m_strSort = sort;
        EXPECT_EQ(injected.Open(), 0) << filter << sort;
    }
    CResult_RecordSet results;
    EXPECT_EQ(results.Open(), 1);  // still there
    ASSERT_EQ(rows.Requery(0), 1);
    ASSERT_EQ(rows.MoveFirst(), 1);
    EXPECT_EQ(rows.AttrName, tricky);
}

TEST_F(RecordSetTest, QuantitiesKeepEveryDigit) {
    const double quantities[] = {1234.5678, 1234567.8, 0.1, 2.5, -0.000123456789012345, 1e300, 12345678901234.5};
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    for (const double quantity : quantities) {
        ASSERT_EQ(rows.AddNew(), 1);
        rows.Quantity = quantity;
        ASSERT_EQ(rows.Update(), 1) << quantity;
    }
    CS_Result_RecordSet back;
    ASSERT_EQ(back.Open(), 1);
    std::vector<double> read;
    for (int moved = back.MoveFirst(); moved; moved = back.MoveNext()) read.push_back(back.Quantity);
    // The comparison is exact, with no tolerance: a conversion that rounded 12345678901234.5 to
    // fewer digits would fail here. The order matches because the rows are read as they were
    // added.
    EXPECT_EQ(read, std::vector<double>(std::begin(quantities), std::end(quantities)));
    EXPECT_EQ(back.ExecuteSQL("SELECT 1 FROM S_Result WHERE Quantity = '2.5'"), 1);
}

TEST_F(RecordSetTest, FieldTextsConvertAsTheColumnsSay) {
    struct Case {
        const char* quantity;
        const char* flag;
        double quantityRead;
        LONG flagRead;
    };
    // The leading number counts and the rest is ignored: "12abc" reads 12 and "1e3x" reads 1000. A
    // leading blank is skipped, a text without digits gives 0, and 9999999999 stops at 2147483647,
    // the largest LONG.
    const Case cases[] = {
        {"12abc", "7x", 12, 7},
        {"", "", 0, 0},
        {"2.5", "-9", 2.5, -9},
        {"1e3x", " 4", 1000, 4},
        {"x", "9999999999", 0, 2147483647},
    };
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    for (const Case& c : cases) {
        // Emptying the table in each pass makes the row inserted next the one that MoveFirst
        // finds.
        ASSERT_EQ(rows.ExecuteSQL("DELETE FROM S_Result"), 1);
        ASSERT_EQ(rows.ExecuteSQL(("INSERT INTO S_Result (Quantity, Origin) VALUES ('" + std::string(c.quantity) +
                                   "', '" + c.flag + "')")
                                      .c_str()),
                  1);
        // The row came in through SQL and not through AddNew, so the record set has to ask again
        // before it can move to it.
        ASSERT_EQ(rows.Requery(0), 1);
        ASSERT_EQ(rows.MoveFirst(), 1) << c.quantity;
        EXPECT_EQ(rows.Quantity, c.quantityRead) << c.quantity;
        EXPECT_EQ(rows.Origin, c.flagRead) << c.flag;
    }
}

TEST_F(RecordSetTest, NullFieldsLeaveTheirMembers) {
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    ASSERT_EQ(rows.ExecuteSQL("INSERT INTO S_Result (ByFloor) VALUES ('1')"), 1);
    ASSERT_EQ(rows.Requery(0), 1);
    // Values other than zero or empty are set before the read, so a NULL that cleared its member
    // would show. The same rule lets a value of the previous row stay in a member when the next
    // row holds NULL there, so callers that care must reset the members before each move.
    rows.ReadAnnex = 5;
    rows.Quantity = 2.5;
    rows.Handle = "kept";
    ASSERT_EQ(rows.MoveFirst(), 1);
    EXPECT_EQ(rows.ByFloor, "1");
    EXPECT_EQ(rows.ReadAnnex, 5);
    EXPECT_EQ(rows.Quantity, 2.5);
    EXPECT_EQ(rows.Handle, "kept");
    // A 4-byte column holding a text that is no number fails the read, not the program.
    ASSERT_EQ(rows.ExecuteSQL("UPDATE S_Result SET ReadAnnex = 'many'"), 1);
    ASSERT_EQ(rows.Requery(0), 1);
    // Quantity and Origin read a text without digits as 0, but this column reports a failed move.
    EXPECT_EQ(rows.MoveFirst(), 0);
}

TEST_F(RecordSetTest, DatabaseErrorsNeverLeaveTheRecordSet) {
    AddRows({"1"});
    CS_Result_RecordSet rows;
    ASSERT_EQ(rows.Open(), 1);
    // The table goes under the open record set: asking again closes it.
    ASSERT_EQ(rows.ExecuteSQL("DROP TABLE S_Result"), 1);
    EXPECT_EQ(rows.Requery(0), 0);
    // The failed Requery has closed the record set, so it reports neither end, as one that was
    // never opened does, and the operations below return 0.
    EXPECT_EQ(rows.IsEOF(), 0);
    EXPECT_EQ(rows.IsBOF(), 0);
    EXPECT_EQ(rows.MoveFirst(), 0);
    EXPECT_EQ(rows.AddNew(), 0);
    EXPECT_EQ(rows.Delete(), 0);

    // Counting is the one operation that says why it failed.
    CResult_RecordSet results;
    ASSERT_EQ(results.Open(), 1);
    ASSERT_EQ(results.ExecuteSQL("DROP TABLE Result"), 1);
    ui::RecordingMessageSink sink;
    ui::ScopedMessageSink scope(sink);
    // A failed count returns 0 just as an empty table does; the message is what tells them apart.
    EXPECT_EQ(results.GetCount(), 0);
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_NE(sink.Texts()[0].find("no such table: Result"), std::string::npos) << sink.Texts()[0];
}

TEST_F(RecordSetTest, EveryTableReadsAndWritesItsColumns) {
    CAnnex_RecordSet annex;
    CEdition_RecordSet edition;
    CFloor_RecordSet floor;
    CResult_RecordSet result;
    std::vector<CPvRecordSet*> tables{&annex, &edition, &floor, &result};
    for (CPvRecordSet* table : tables) {
        ASSERT_EQ(table->Open(), 1) << table->GetTableName();
        ASSERT_EQ(table->AddNew(), 1);
        ASSERT_EQ(table->Update(), 1) << table->GetTableName();
        ASSERT_EQ(table->MoveFirst(), 1);
    }
    // The rows exist by now and MoveFirst has made one current in each table, so the Update that
    // follows without AddNew rewrites it.
    annex.Spec = "DN100";
    edition.Edition = 7;
    floor.RealityFloor = "二层";
    result.QDMain = 3;
    result.QDName = "钢梁";
    for (CPvRecordSet* table : tables) ASSERT_EQ(table->Update(), 1) << table->GetTableName();
    // All five members checked below are wiped first, so MoveFirst has to bring them back from the
    // database.
    annex.Spec = edition.Edition = 0;
    floor.RealityFloor = result.QDName = "";
    result.QDMain = 0;
    for (CPvRecordSet* table : tables) ASSERT_EQ(table->MoveFirst(), 1);
    EXPECT_EQ(annex.Spec, "DN100");
    EXPECT_EQ(edition.Edition, 7);
    EXPECT_EQ(floor.RealityFloor, "二层");
    EXPECT_EQ(result.QDMain, 3);
    EXPECT_EQ(result.QDName, "钢梁");
    CStringArray names, values;
    result.GetMemberTexts(names, values);
    // Names and values run in parallel, so index 16 must give QDMain and its 3 together. A column
    // added to or moved within the class changes these numbers.
    ASSERT_EQ(names.GetSize(), 26);
    EXPECT_EQ(names[16], "QDMain");
    EXPECT_EQ(values[16], "3");
}

}  // namespace
}  // namespace pv::test
