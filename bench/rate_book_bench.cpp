// Rate-book searches and the chapter tree on a generated book of 20 000 rate items
// in 2 000 chapters, against the same queries with prepared SQLite statements
// (for the tree: the same chapters and placeholders inserted as the rows come,
// knowing the book's two levels, without the sort).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "mfc/tree_ctrl.h"
#include "mfc/window_system.h"
#include "pvquotainfo/DekDbInfo.h"
#include "scratch_folder.h"

namespace {

// In the run's own folder (set in main).
std::string gBook;
// Both index searches look for this as a part of the number: "%7-1%" fits 7-1, 7-10 to 7-19, 7-100
// to 7-199 and 7-1000, and the same of root 17, so 224 of the 20 000 items.
constexpr const char* kNumberText = "7-1";
// Section 50 of root chapter 7, and the same chapter as the number below: (7 - 1) * 100 + 50 + 1 =
// 651. The two must change together, or the node searches would list different chapters.
constexpr const char* kChapterCode = "7.50.0";
// Chapters are numbered in reading order, 100 to a root chapter: 7.50.0 is 651.
constexpr const char* kChapterNumber = "651";

// 20 root chapters of 99 sections each (2 000 chapters), ten rate items in each
// section and in each root chapter (20 000 rate items).
bool WriteBook() {
    // A book left at this path would make the CREATE TABLE statements fail.
    std::filesystem::remove(gBook);
    sqlite3* db = nullptr;
    if (sqlite3_open(gBook.c_str(), &db) != SQLITE_OK) return false;
    // The whole book is one script. Its inserts share the transaction opened here, since a commit
    // for each of the 22 000 rows would make the setup slow. "index" is an SQL keyword, hence its
    // quotes.
    std::string sql =
        "CREATE TABLE ysdek (denumber TEXT, fxname TEXT, danw TEXT, unitcode TEXT, frametype TEXT, sura TEXT);"
        "CREATE TABLE \"index\" (sura TEXT, suraname TEXT);"
        "CREATE TABLE ProItemDE (QDNum TEXT, DEH TEXT); BEGIN;";
    for (int root = 1; root <= 20; ++root) {
        // Section 0 stands for the root chapter itself, with a code such as 7.0.0; TreePlain tells
        // roots from sections by that form.
        for (int section = 0; section <= 99; ++section) {
            const std::string code = std::to_string(root) + "." + std::to_string(section) + ".0";
            const std::string name =
                section ? "第" + std::to_string(section) + "节" : "第" + std::to_string(root) + "章";
            sql += "INSERT INTO \"index\" VALUES ('" + code + "', '" + name + "');";
            for (int k = 0; k < 10; ++k) {
                // Items are numbered through the root chapter: section 50 of root 7 gets 7-501 to
                // 7-510, the root's own ten are 7-1 to 7-10.
                const std::string number = std::to_string(root) + "-" + std::to_string(section * 10 + k + 1);
                sql += "INSERT INTO ysdek VALUES ('" + number + "', '钢构件" + number + "', 't', '2', NULL, '" + code +
                       "');";
            }
        }
    }
    sql += "COMMIT;";
    // sqlite3_exec stops at the first statement that fails, so SQLITE_OK means that the COMMIT
    // went through too.
    const bool written = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written;
}

// A tree control in a frame of its own. The host is declared first because the tree is created as
// its child and, as members go in reverse order, is destroyed before it.
struct Tree {
    Tree() {
        host.Create("Frame", "", WS_OVERLAPPED, CRect(0, 0, 400, 400), nullptr, 0);
        tree.Create(WS_CHILD, CRect(0, 0, 200, 300), &host, 1);
    }
    CWnd host;
    CTreeCtrl tree;
};

void ByIndexRateBook(benchmark::State& state) {
    for (auto _ : state) {
        CStringArray out;
        IDekDbInfo::GetDeInfoByIndex(kNumberText, out);
        benchmark::DoNotOptimize(out.GetSize());
    }
}

void ByNodeRateBook(benchmark::State& state) {
    Tree tree;
    // Filled once before the loop, so the figure holds the node search alone.
    IDekDbInfo::InitDeTree(&tree.tree, false);
    for (auto _ : state) {
        CStringArray out;
        IDekDbInfo::GetDeInfoByNode(kChapterNumber, out);
        // WriteBook puts ten items in each chapter; another count means the search did not do the
        // work to be timed.
        if (out.GetSize() != 10) state.SkipWithError("the chapter has not ten rate items");
        benchmark::DoNotOptimize(out.GetSize());
    }
}

void TreeRateBook(benchmark::State& state) {
    Tree tree;
    for (auto _ : state) benchmark::DoNotOptimize(IDekDbInfo::InitDeTree(&tree.tree, true));
}

// The same queries with prepared statements, listing the same texts.
class PlainBook {
public:
    // Each plain benchmark makes its book before its loop, so opening the connection is not timed.
    PlainBook() { sqlite3_open_v2(gBook.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~PlainBook() { sqlite3_close_v2(db_); }

    // Prepares, runs and finalizes the statement on each call, so preparing is part of the time. A
    // null value binds nothing. The result is the size of out, which counts texts it held before
    // the call.
    int List(const char* sql, const char* value, CStringArray& out) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (value) sqlite3_bind_text(statement, 1, value, -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite's pointer lasts only until the next step or finalize, so the text goes into a
            // CString at once; a NULL column becomes an empty text.
            const auto text = [&](int column) {
                const unsigned char* value = sqlite3_column_text(statement, column);
                return CString(value ? reinterpret_cast<const char*>(value) : "");
            };
            // SELECT * gives the columns in the order of WriteBook's table, so a line reads
            // number, name, unit, with four spaces between them.
            out.Add(text(0) + "    " + text(1) + "    " + text(2));
        }
        sqlite3_finalize(statement);
        return static_cast<int>(out.GetSize());
    }
    void Column(const char* sql, CStringArray& out) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            out.Add(CString(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
    }

private:
    sqlite3* db_ = nullptr;
};

void ByIndexPlain(benchmark::State& state) {
    PlainBook book;
    const std::string pattern = std::string("%") + kNumberText + "%";
    for (auto _ : state) {
        CStringArray out;
        // The pattern starts with a wildcard, so SQLite has to look at every rate item.
        benchmark::DoNotOptimize(
            book.List("SELECT * FROM ysdek WHERE denumber LIKE ? ESCAPE '\\'", pattern.c_str(), out));
    }
}

void ByNodePlain(benchmark::State& state) {
    PlainBook book;
    for (auto _ : state) {
        CStringArray out;
        benchmark::DoNotOptimize(book.List("SELECT * FROM ysdek WHERE sura = ?", kChapterCode, out));
    }
}

void TreePlain(benchmark::State& state) {
    PlainBook book;
    Tree tree;
    for (auto _ : state) {
        // The control is reused, so clearing the last iteration's items belongs to the time.
        tree.tree.DeleteAllItems();
        CStringArray codes, names;
        // Two scans of the same unsorted table: codes[i] and names[i] belong together because both
        // come in the order of the rows.
        book.Column("SELECT sura FROM \"index\"", codes);
        book.Column("SELECT suraname FROM \"index\"", names);
        HTREEITEM root = TVI_ROOT;
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            // "7.0.0" holds ".0.0" at position 1 and starts a new root; "7.50.0" and "7.10.0" do
            // not hold it and go below the last root. This works only while each root's row comes
            // before its sections, as WriteBook inserts them.
            if (codes[i].Find(".0.0") > 0) {
                root = tree.tree.InsertItem(names[i], TVI_ROOT, TVI_LAST);
                continue;
            }
            const HTREEITEM section = tree.tree.InsertItem(names[i], root, TVI_LAST);
            tree.tree.InsertItem("temp", 101, 101, section, TVI_LAST);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that its destructor, which removes the folder, runs after the book has
    // been released below.
    const pv::bench::ScratchFolder folder("rate-book");
    gBook = (folder.path() / "rate-book.mdb").string();
    // The book is opened only once it is written in full; InitDekDb reports success with 1.
    if (!WriteBook() || IDekDbInfo::InitDekDb(gBook.c_str()) != 1) {
        std::fprintf(stderr, "The generated rate book %s cannot be written or opened\n", gBook.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Each pair shares the part before the slash, so one filter runs a search together with its
    // baseline.
    benchmark::RegisterBenchmark("RateBookByIndex/ratebook", ByIndexRateBook)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RateBookByIndex/plain", ByIndexPlain)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RateBookByNode/ratebook", ByNodeRateBook)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RateBookByNode/plain", ByNodePlain)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RateBookTree/ratebook", TreeRateBook)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RateBookTree/plain", TreePlain)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    IDekDbInfo::ReleaseAll();
    pv::ui::DestroyAllWindows();
    return 0;
}
