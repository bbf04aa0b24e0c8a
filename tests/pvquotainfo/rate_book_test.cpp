// The rate book over a small book written for the test: chapters in the order a
// book may list them (including a row whose code names no chapter), three rate
// items and two bill links, one to a rate item the book lacks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mfc/window_system.h"
#include "pvquotainfo/DekDbInfo.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace {

using pv::test::TempDir;

// Every test writes this book to a temporary SQLite file, opens it through the static IDekDbInfo
// functions and checks the tree control, the lookup results and the messages shown to the user.
// The open book is shared by the whole process, so the fixture releases it before and after each
// test. InitDekDb has to succeed before trees or lookups give anything. Tests that need a
// different book alter the file or write another one before opening it.
constexpr const char* kBook = R"(
CREATE TABLE ysdek (denumber TEXT, fxname TEXT, danw TEXT, unitcode TEXT, frametype TEXT, sura TEXT);
CREATE TABLE "index" (sura TEXT, suraname TEXT);
CREATE TABLE ProItemDE (QDNum TEXT, DEH TEXT);
INSERT INTO "index" VALUES ('1.0.0', '第1章'), ('1.1.0', '土方'), ('1.1.1', '挖土'), ('10.0.0', '第10章'),
    ('2.0.0', '第2章'), ('0.1.0', '坏'), ('3.0.0', '第3章');
INSERT INTO ysdek VALUES ('1-1', '人工挖土方', 'm3', '1', NULL, '1.1.1'), ('1-2', '机械挖土方', 'm3', '1', NULL, '1.1.1'),
    ('10-1', '钢构件', 't', '2', NULL, '10.0.0'), ('9%', '百分''号_[项]', 'm', '3', 'F', '3.0.0');
INSERT INTO ProItemDE VALUES ('010101001', '1-1'), ('010101001', '9-9');
)";

std::vector<std::string> Texts(const CStringArray& array) {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) texts.push_back(array[i].str());
    return texts;
}

// The ASSERT macros return from the function they stand in, so this must return void, and a
// failure here ends only the helper, not the calling test.
void WriteBook(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, kBook, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class RateBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops any book that an earlier test in the same process left open.
        IDekDbInfo::ReleaseAll();
        bookPath = dir.File("book.mdb");
        WriteBook(bookPath);
        ASSERT_TRUE(host.Create("Frame", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0));
        // The tree is a child window, so its host has to be created first.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), &host, 1));
    }
    void TearDown() override {
        IDekDbInfo::ReleaseAll();
        pv::ui::DestroyAllWindows();
    }

    // Texts of the subtree, "›" between levels, with images as "[image]".
    void Dump(HTREEITEM parent, const std::string& prefix, std::vector<std::string>& out) const {
        // Goes depth first, writing each item before its children, so the output reads like the
        // tree opened out from top to bottom.
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
            int image = 0, selected = 0;
            tree.GetItemImage(item, image, selected);
            const std::string text = prefix + tree.GetItemText(item).str();
            // Image 0 adds nothing to the text; other items show both numbers, normal then
            // selected, as in "[100/100]".
            out.push_back(text + (image ? "[" + std::to_string(image) + "/" + std::to_string(selected) + "]" : ""));
            Dump(item, text + " › ", out);
        }
    }
    std::vector<std::string> Tree() const {
        std::vector<std::string> out;
        Dump(TVI_ROOT, "", out);
        return out;
    }
    HTREEITEM Find(const char* path) const { return tree.FindItemByPath(path, '|'); }

    TempDir dir;
    std::string bookPath;
    pv::ui::RecordingMessageSink messages;
    // Declared after the sink it refers to: members are destroyed in reverse order, so the scope
    // ends while the sink still exists.
    pv::ui::ScopedMessageSink messageScope{messages};
    CWnd host;
    CTreeCtrl tree;
};

TEST_F(RateBookTest, WithoutABookTheTreeTellsTheUserAndLookupsFindNothing) {
    // InitDeTree answers 2 when no book is open and 1 when it filled the tree.
    EXPECT_EQ(IDekDbInfo::InitDeTree(&tree, true), 2);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"找不到定额库"});
    CStringArray out;
    // Without a book the lookup leaves the caller's array as it was; with one open, old entries
    // are cleared first.
    out.Add("kept");
    IDekDbInfo::GetDeInfoByIndex("1", out);
    EXPECT_EQ(Texts(out), std::vector<std::string>{"kept"});
    DeInfoStruct info;
    EXPECT_FALSE(IDekDbInfo::GetDeInfo("1-1", info));
    EXPECT_EQ(IDekDbInfo::InitDekDb(dir.File("missing.mdb").c_str()), 0);
}

// A book in a folder whose name holds ";" and blanks opens like any other; a file that
// is no rate book is named when it is opened, and again when its tree is asked for.
TEST_F(RateBookTest, ABookOpensFromAnyFolderAndOneThatCannotOpenIsNamed) {
    std::filesystem::create_directories(dir.path() / "定额;2009 版");
    const std::string odd = (dir.path() / "定额;2009 版" / "book.mdb").string();
    WriteBook(odd);
    ASSERT_EQ(IDekDbInfo::InitDekDb(odd.c_str()), 1);
    EXPECT_EQ(IDekDbInfo::InitDeTree(&tree, false), 1);
    // The seven index rows less 0.1.0, which names no chapter, make six items. Passing false adds
    // no "temp" children.
    EXPECT_EQ(Tree().size(), 6u);
    EXPECT_TRUE(messages.Texts().empty());

    const std::string notABook = dir.Write("notes.mdb", "not a rate book");
    EXPECT_EQ(IDekDbInfo::InitDekDb(notABook.c_str()), 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Only the start of the message is compared, up to the colon; the reason after it is left
    // open.
    EXPECT_EQ(messages.Texts()[0].rfind("无法打开定额库“" + notABook + "”：", 0), 0u) << messages.Texts()[0];
    // The failed open also ends the use of the book opened before: the tree is refused instead of
    // being filled from the old one.
    EXPECT_EQ(IDekDbInfo::InitDeTree(&tree, false), 2);
    EXPECT_EQ(messages.Texts().back(), "定额库“" + notABook + "”未能打开");
}

// A book of no bytes, or a database without the book's tables or the columns the
// lookups read, would open and answer every lookup with nothing: each is named with
// what is wrong and refused.
TEST_F(RateBookTest, AnEmptyOrTablelessBookIsNamedAndRefused) {
    sqlite3* db = nullptr;
    const std::string partial = dir.File("partial.mdb");
    ASSERT_EQ(sqlite3_open(partial.c_str(), &db), SQLITE_OK);
    // Both tables here have a single column and ProItemDE is absent, so the message has to name
    // missing columns as well as a missing table.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE ysdek (denumber TEXT); CREATE TABLE \"index\" (sura TEXT);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string tableless = dir.File("tableless.mdb");
    ASSERT_EQ(sqlite3_open(tableless.c_str(), &db), SQLITE_OK);
    // Setting the version makes SQLite write a real database header, so this file has bytes but no
    // tables, unlike the empty one below.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 1;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // A book whose lookup columns were renamed: every table there, each lookup empty.
    const std::string renamed = dir.File("renamed.mdb");
    WriteBook(renamed);
    ASSERT_EQ(sqlite3_open(renamed.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  db, "ALTER TABLE ysdek RENAME COLUMN fxname TO name; ALTER TABLE ProItemDE RENAME COLUMN DEH TO de",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Missing tables come first in the message, then the missing columns table by table, in the
    // order ysdek, index, ProItemDE.
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {dir.Write("empty.mdb", ""), "文件是空的，已损坏"},
        {tableless, "缺少表ysdek、index、ProItemDE"},
        {partial, "缺少表ProItemDE；表ysdek缺少列fxname、danw、unitcode、frametype、sura；表index缺少列suraname"},
        {renamed, "表ysdek缺少列fxname；表ProItemDE缺少列DEH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IDekDbInfo::InitDekDb(c.path.c_str()), 0);
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(messages.Texts().back(), "无法打开定额库“" + c.path + "”：" + c.why);
        EXPECT_EQ(IDekDbInfo::InitDeTree(&tree, false), 2);
        DeInfoStruct info;
        EXPECT_FALSE(IDekDbInfo::GetDeInfo("1-1", info));
    }
    // Refusing the empty file must not write to it; it still has no bytes after the attempts to
    // open it.
    EXPECT_EQ(std::filesystem::file_size(cases[0].path), 0u);
}

TEST_F(RateBookTest, ChapterTreeSkipsCodesWithoutAChapterAndSortsNaturally) {
    ASSERT_EQ(IDekDbInfo::InitDekDb(bookPath.c_str()), 1);
    EXPECT_EQ(IDekDbInfo::InitDeTree(&tree, true), 1);
    // The book lists chapter 10 before chapter 2, yet the tree puts 第10章 after 第3章, where
    // comparing plain text would put it before 第2章. Chapters without subchapters carry image 100
    // and, because true was passed, one "temp" child with image 101 that makes them expandable
    // before their rates are read.
    EXPECT_EQ(Tree(), (std::vector<std::string>{
                          "第1章",
                          "第1章 › 土方",
                          "第1章 › 土方 › 挖土[100/100]",
                          "第1章 › 土方 › 挖土 › temp[101/101]",
                          "第2章[100/100]",
                          "第2章 › temp[101/101]",
                          "第3章[100/100]",
                          "第3章 › temp[101/101]",
                          "第10章[100/100]",
                          "第10章 › temp[101/101]",
                      }));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RateBookTest, ExpandingALeafTwiceListsItsRatesOnceWithoutThePlaceholder) {
    ASSERT_EQ(IDekDbInfo::InitDekDb(bookPath.c_str()), 1);
    ASSERT_EQ(IDekDbInfo::InitDeTree(&tree, true), 1);
    const HTREEITEM leaf = Find("第1章|土方|挖土");
    ASSERT_NE(leaf, nullptr);
    // 挖土 is the third row put into the index table; its item data is that number, and
    // GetDeInfoByNode takes the same number as text.
    EXPECT_EQ(tree.GetItemData(leaf), 3u);
    EXPECT_EQ(IDekDbInfo::InitDeTreeRec(&tree, leaf), 1);
    // The second call reports success as well but must not list the two rates again.
    EXPECT_EQ(IDekDbInfo::InitDeTreeRec(&tree, leaf), 1);
    std::vector<std::string> listed;
    Dump(leaf, "", listed);
    EXPECT_EQ(listed, (std::vector<std::string>{"1-1    人工挖土方", "1-2    机械挖土方"}));
    EXPECT_EQ(IDekDbInfo::InitDeTreeRec(nullptr, leaf), 0);
    // The first child is by now a rate item, not a chapter, so there is nothing to expand and the
    // answer is 0, as for a null tree.
    EXPECT_EQ(IDekDbInfo::InitDeTreeRec(&tree, tree.GetChildItem(leaf)), 0);
}

// 1.1.1.1.1 is listed when only levels 0 and 1 exist above it, so it goes directly under 土方, next
// to 挖土, instead of being dropped. The two-part code 2.0 still counts as a top chapter.
TEST_F(RateBookTest, ChapterCodesDeeperThanTheFirstLandBelowTheChapterBefore) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(bookPath.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "DELETE FROM \"index\"; INSERT INTO \"index\" VALUES ('1.0.0', '第1章'), ('1.1.0', '土方'), "
                           "('1.1.1.1.1', '深'), ('1.1.1', '挖土'), ('2.0', '第2章')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(IDekDbInfo::InitDekDb(bookPath.c_str()), 1);
    ASSERT_EQ(IDekDbInfo::InitDeTree(&tree, false), 1);
    EXPECT_EQ(Tree(),
              (std::vector<std::string>{"第1章", "第1章 › 土方", "第1章 › 土方 › 深", "第1章 › 土方 › 挖土", "第2章"}));
}

TEST_F(RateBookTest, LookupsListNumberNameAndUnit) {
    ASSERT_EQ(IDekDbInfo::InitDekDb(bookPath.c_str()), 1);
    ASSERT_EQ(IDekDbInfo::InitDeTree(&tree, true), 1);
    const std::vector<std::string> digging = {"1-1    人工挖土方    m3", "1-2    机械挖土方    m3"};
    struct Case {
        // The three lookups share one signature, so a single table can drive them all.
        void (*lookup)(const CString&, CStringArray&);
        const char* text;
        std::vector<std::string> rows;
    };
    // Search text matches anywhere in the number or name, and each character stands for itself.
    // "%" finds only 9%, which ends in it; "-_" would match 1-1 if the underscore were a wildcard,
    // but finds nothing. The quote in "'号_[" is likewise plain text. Node numbers 0 and 99 belong
    // to no chapter and give no rows.
    const Case cases[] = {
        {IDekDbInfo::GetDeInfoByNode, "3", digging},
        {IDekDbInfo::GetDeInfoByNode, "0", {}},
        {IDekDbInfo::GetDeInfoByNode, "99", {}},
        {IDekDbInfo::GetDeInfoByIndex, "1-", digging},
        {IDekDbInfo::GetDeInfoByIndex, "%", {"9%    百分'号_[项]    m"}},
        {IDekDbInfo::GetDeInfoByIndex, "-_", {}},
        {IDekDbInfo::GetDeInfoByName, "挖土", digging},
        {IDekDbInfo::GetDeInfoByName, "'号_[", {"9%    百分'号_[项]    m"}},
        {IDekDbInfo::GetDeInfoByName, "挖_方", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CStringArray out;
        // This entry must be gone afterwards, even when the lookup finds no rows.
        out.Add("stale");
        c.lookup(c.text, out);
        EXPECT_EQ(Texts(out), c.rows);
    }
    CStringArray all;
    // Empty search text matches every number, so all four rate items are listed.
    IDekDbInfo::GetDeInfoByIndex("", all);
    EXPECT_EQ(all.GetSize(), 4);
}

TEST_F(RateBookTest, RateItemsByNumberAndByBillItem) {
    ASSERT_EQ(IDekDbInfo::InitDekDb(bookPath.c_str()), 1);
    CStringArray pairs;
    IDekDbInfo::GetCorrespondDeInfo("010101001", pairs);
    // The result is a flat list of number and name in turn. The bill item's second link, to 9-9,
    // adds nothing because the book has no such rate.
    EXPECT_EQ(Texts(pairs), (std::vector<std::string>{"1-1", "人工挖土方"}));

    DeInfoStruct info;
    ASSERT_TRUE(IDekDbInfo::GetDeInfo("1-1", info));
    // The frametype column is NULL for this rate and reads as an empty formula.
    EXPECT_EQ(std::vector<std::string>({info.index.str(), info.name.str(), info.danwei.str(), info.formula.str()}),
              (std::vector<std::string>{"1-1", "人工挖土方", "m3", ""}));
    EXPECT_EQ(info.danweiid, 1);
    DeInfoStruct untouched;
    untouched.name = "old";
    // True does not mean the rate was found: for the unknown number 1-9 the struct keeps what the
    // caller put in it. Without an open book the result is false.
    EXPECT_TRUE(IDekDbInfo::GetDeInfo("1-9", untouched));
    EXPECT_EQ(untouched.name, "old");
}

}  // namespace
