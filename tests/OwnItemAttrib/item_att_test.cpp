// Feature texts of bill codes from the user's ItemAtt database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OwnItemAttrib/OwnItemAttrib.h"
#include "ado/ado_database.h"
#include "ado/connection_string.h"
#include "temp_dir.h"

namespace {

constexpr const char* kItemAttTable =
    "CREATE TABLE ItemAtt(ID INTEGER PRIMARY KEY, QDNum TEXT, QDAtt TEXT, NAME TEXT, Remark TEXT);"
    "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010101001', '1.土壤类别', '三类土');"
    "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010101001', NULL, '挖土深度');"
    "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010101001', '2.弃土运距', NULL);"
    "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('010606008', '钢梯形式', '爬梯');"
    "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('GL''01', '引号', 'quote');"
    "INSERT INTO ItemAtt(QDNum, QDAtt, NAME) VALUES ('gz-a', '小写', 'lower');";

std::vector<std::string> Texts(const CStringArray& texts) {
    std::vector<std::string> out;
    for (const CString& text : texts) out.push_back(text.str());
    return out;
}

class ItemAtt : public ::testing::Test {
protected:
    void SetUp() override { IOwnItemAttrib::ReleaseAll(); }
    void TearDown() override { IOwnItemAttrib::ReleaseAll(); }

    // Builds a database file from SQL; the empty file SQLite starts from is a database already.
    std::string MakeDatabase(const std::string& name, const char* script) {
        const std::string path = dir.Write(name, "");
        CADODatabase maker;
        EXPECT_TRUE(maker.Open(("Data Source=" + pv::ado::QuoteConnectionValue(path)).c_str()));
        EXPECT_TRUE(maker.Execute(script)) << maker.GetLastErrorString().GetString();
        return path;
    }

    // The texts GetItemAtt leaves in an array that held one marker text before.
    static std::vector<std::string> Query(const char* code) {
        CStringArray texts;
        texts.Add("marker");
        IOwnItemAttrib::GetItemAtt(code, texts);
        return Texts(texts);
    }

    pv::test::TempDir dir;
};

const std::vector<std::string> kUntouched = {"marker"};

TEST_F(ItemAtt, GivesTheFeaturePairsOfABillCode) {
    // A folder and file name with ";" and quotes must not break the connection.
    IOwnItemAttrib::InitialDb(MakeDatabase("a;b\"c/用户's.mdb", kItemAttTable).c_str());
    struct Case {
        const char* code;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        // Nulls read as empty texts, so element 2k+1 is always the name of row k.
        {"010101001", {"1.土壤类别", "三类土", "", "挖土深度", "2.弃土运距", ""}},
        {"010606008", {"钢梯形式", "爬梯"}},
        {"GL'01", {"引号", "quote"}},
        {"GZ-A", {"小写", "lower"}},
        {"999", {}},
        {"", {}},
        // Bound, not pasted: this finds no row rather than every row.
        {"' OR '1'='1", {}},
        {"010606008' OR QDNum <> '", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Query(c.code), c.texts);
    }
}

TEST_F(ItemAtt, LeavesTheArrayAloneUntilADatabaseIsOpenAndAfterRelease) {
    EXPECT_EQ(Query("010606008"), kUntouched);

    IOwnItemAttrib::InitialDb(dir.File("missing.mdb").c_str());
    EXPECT_EQ(Query("010606008"), kUntouched);
    IOwnItemAttrib::ReleaseAll();  // a connection that never opened

    IOwnItemAttrib::InitialDb(MakeDatabase("a.mdb", kItemAttTable).c_str());
    EXPECT_EQ(Query("010606008"), (std::vector<std::string>{"钢梯形式", "爬梯"}));

    IOwnItemAttrib::ReleaseAll();
    EXPECT_EQ(Query("010606008"), kUntouched);
    IOwnItemAttrib::ReleaseAll();  // nothing left to release

    IOwnItemAttrib::InitialDb(dir.File("a.mdb").c_str());
    EXPECT_EQ(Query("010606008"), (std::vector<std::string>{"钢梯形式", "爬梯"}));
}

TEST_F(ItemAtt, AFailedReopenEmptiesTheArrayAndFindsNothing) {
    IOwnItemAttrib::InitialDb(MakeDatabase("a.mdb", kItemAttTable).c_str());
    IOwnItemAttrib::InitialDb(dir.File("missing.mdb").c_str());
    EXPECT_EQ(Query("010606008"), (std::vector<std::string>{}));

    IOwnItemAttrib::InitialDb(dir.File("a.mdb").c_str());
    EXPECT_EQ(Query("010606008"), (std::vector<std::string>{"钢梯形式", "爬梯"}));
}

TEST_F(ItemAtt, AFailingQueryKeepsWhatItReadBeforeTheFailure) {
    IOwnItemAttrib::InitialDb(MakeDatabase("other.mdb", "CREATE TABLE Other(x)").c_str());
    EXPECT_EQ(Query("1"), (std::vector<std::string>{}));

    // Without a NAME column the first QDAtt is read before the query fails.
    IOwnItemAttrib::InitialDb(MakeDatabase("noname.mdb",
                                           "CREATE TABLE ItemAtt(QDNum TEXT, QDAtt TEXT);"
                                           "INSERT INTO ItemAtt VALUES ('1', 'a');"
                                           "INSERT INTO ItemAtt VALUES ('1', 'b');")
                                  .c_str());
    EXPECT_EQ(Query("1"), (std::vector<std::string>{"a"}));
}

}  // namespace
