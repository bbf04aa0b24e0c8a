// Writing 10 000 rows of S_Result one at a time (AddNew, Update) and reading them all
// back through a record set, against the same inserts and scan with prepared SQLite
// statements, committing row by row as Update does. The same work in one
// transaction shows what the commits cost.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "PvTableLink/ResultTables.h"
#include "ShareFacts/ComData.h"
#include "bench_project.h"
#include "scratch_folder.h"

namespace {

// Rows per iteration; both scans are checked against it.
constexpr int kRows = 10000;

// The values of row i, as an outside module would fill them.
struct RowValues {
    CString handle, attrName;
    double quantity;
};

// The values depend on i alone, so every way of writing stores the same rows. Row 0 has handle 100
// and quantity 3.48; row 9999 has handle 280F (256 + 9999 = 10255) and quantity 13.479.
RowValues ValuesOf(int i) {
    RowValues values;
    values.handle.Format("%X", 0x100 + i);
    values.attrName.Format("钢结构\\梁\\主梁\\GL-%d", i);
    values.quantity = 3.48 + i * 0.001;
    return values;
}

// Empties the table through a record set of its own; false when it cannot be opened or the DELETE
// fails.
bool ClearRows() {
    CS_Result_RecordSet rows;
    return rows.Open() && rows.ExecuteSQL("DELETE FROM S_Result");
}

void ThroughRecordSet(benchmark::State& state) {
    for (auto _ : state) {
        // Emptying the table is setup, so the clock stands still meanwhile.
        state.PauseTiming();
        if (!ClearRows()) state.SkipWithError("clearing failed");
        state.ResumeTiming();
        CS_Result_RecordSet rows;
        if (!rows.Open()) state.SkipWithError("opening failed");
        for (int i = 0; i < kRows; ++i) {
            // Made inside the timed loop, as PlainDatabase::Insert does too, so formatting the
            // texts weighs the same on both sides.
            const RowValues values = ValuesOf(i);
            // AddNew starts the row, the assignments fill its fields and Update writes it; this
            // order holds for each row.
            rows.AddNew();
            rows.ByFloor = "1";
            rows.index = "防火涂料面积";
            rows.Unit = "m2";
            rows.AttrName = values.attrName;
            rows.Handle = values.handle;
            rows.Position = "1-A";
            rows.Formula = "S*L";
            rows.Quantity = values.quantity;
            rows.Flag = 1;
            if (!rows.Update()) state.SkipWithError("writing failed");
        }
        CS_Result_RecordSet scan;
        double total = 0;
        int count = 0;
        if (!scan.Open()) state.SkipWithError("opening failed");
        // The count goes up after each move, so it ends as the number of rows visited, and at 0
        // when MoveFirst finds none.
        for (int moved = scan.MoveFirst(); moved; moved = scan.MoveNext(), ++count) total += scan.Quantity;
        if (count != kRows) state.SkipWithError("the scan missed rows");
        benchmark::DoNotOptimize(total);
    }
}

// The same columns written and read with prepared statements, as Update writes
// them (every column but ID) and as a move reads them (every column).
class PlainDatabase {
public:
    // Opens the project's own Result.MDB, so the project must have been made before. Both
    // statements are prepared once here and reused for every row and scan.
    PlainDatabase() {
        const std::string path = std::string(CComData::GetComParPrjDir().GetString()) + "/Result.MDB";
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        // In WAL mode with synchronous NORMAL a commit does not wait for a disk sync; syncs come
        // with the checkpoints. The journal mode stays with the file, the synchronous setting only
        // with this connection.
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(
            db_,
            "INSERT INTO S_Result (ByFloor, \"index\", Origin, Unit, AttrName, Handle, Position, RoomName,"
            " RoomPos, FormBak, Formula, Quantity, Flag, SysCode, LevelPos, Parameter, ReadAnnex)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            -1, &insert_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT * FROM S_Result", -1, &select_, nullptr);
    }
    // The statements go before the connection they belong to.
    ~PlainDatabase() {
        sqlite3_finalize(insert_);
        sqlite3_finalize(select_);
        sqlite3_close_v2(db_);
    }

    // Writes row i and returns whether the step completed. Outside a transaction, each call
    // commits by itself.
    bool Insert(int i) {
        const RowValues values = ValuesOf(i);
        // to_chars writes the shortest text that reads back as the same double, without a
        // terminator; the byte held back from it leaves room for the '\0'.
        char quantity[32];
        *std::to_chars(quantity, quantity + sizeof quantity - 1, values.quantity).ptr = '\0';
        // Sixteen texts in the order of the INSERT's columns, from ByFloor to Parameter; a column
        // added there needs its text at the same place here.
        const char* texts[] = {"1",
                               "防火涂料面积",
                               "0",
                               "m2",
                               values.attrName.GetString(),
                               values.handle.GetString(),
                               "1-A",
                               "",
                               "",
                               "",
                               "S*L",
                               quantity,
                               "1",
                               "",
                               "",
                               ""};
        // Parameters count from 1, so after the sixteen texts column is 17, the place of
        // ReadAnnex, which is bound as a number.
        int column = 1;
        for (const char* text : texts) sqlite3_bind_text(insert_, column++, text, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert_, column, 0);
        const bool done = sqlite3_step(insert_) == SQLITE_DONE;
        // Makes the statement ready for the next row. Old bindings survive a reset, but each call
        // binds all 17 anew.
        sqlite3_reset(insert_);
        return done;
    }

    // Adds to total without clearing it, so the caller starts it at 0, and returns the number of
    // rows.
    int Scan(double& total) {
        int count = 0;
        while (sqlite3_step(select_) == SQLITE_ROW) {
            // Every column is turned into a text, used or not, to match the work of a move. The +
            // 1 steps over the ID in column 0, so texts[11] is Quantity and texts[12] is Flag.
            CString texts[17];
            for (int column = 0; column < 17; ++column)
                texts[column] = reinterpret_cast<const char*>(sqlite3_column_text(select_, column + 1));
            total += std::strtod(texts[11].GetString(), nullptr) + std::strtol(texts[12].GetString(), nullptr, 10) +
                     sqlite3_column_int(select_, 0);
            ++count;
        }
        sqlite3_reset(select_);
        return count;
    }

    // The outcome is not reported; a DELETE that failed shows up later as a scan with too many
    // rows.
    void Execute(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
};

// Opening the database and preparing the statements happen before the loop and are not timed,
// whereas ThroughRecordSet opens its record sets within the time.
void WithStatements(benchmark::State& state, bool oneTransaction) {
    PlainDatabase database;
    for (auto _ : state) {
        state.PauseTiming();
        database.Execute("DELETE FROM S_Result");
        state.ResumeTiming();
        // Without this BEGIN SQLite commits after each insert; with it, all 10 000 rows wait for
        // the one COMMIT, which is timed too.
        if (oneTransaction) database.Execute("BEGIN");
        for (int i = 0; i < kRows; ++i)
            if (!database.Insert(i)) state.SkipWithError("writing failed");
        if (oneTransaction) database.Execute("COMMIT");
        double total = 0;
        if (database.Scan(total) != kRows) state.SkipWithError("the scan missed rows");
        benchmark::DoNotOptimize(total);
    }
}

void RowByRow(benchmark::State& state) { WithStatements(state, false); }
void OneTransaction(benchmark::State& state) { WithStatements(state, true); }

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("result-db");
    if (!pv::bench::NewBenchProject(folder.path())) return 1;
    // Also shows, before anything is measured, that the result database can be opened and written.
    if (!ClearRows()) {
        std::fprintf(stderr, "The project's result database cannot be emptied\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ResultDb/recordset", ThroughRecordSet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResultDb/statements", RowByRow)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResultDb/one_transaction", OneTransaction)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
