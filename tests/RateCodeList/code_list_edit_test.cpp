// Editing and looking up the code list, with the messages the user sees.
#include <string>
#include <vector>

#include "code_list_fixture.h"

namespace {

using CodeListEdit = pv::test::CodeListTest;
using Texts = std::vector<std::string>;

// The two lists are checked separately, so "01" may stand once in each. A refused addition changes
// nothing but the recorded messages: four calls leave two entries and two identical texts.
TEST_F(CodeListEdit, KeepsCodesUniqueWithinEachList) {
    COut::Add_one_Qd("01", "bill", "q.db");
    COut::Add_one("01", "rate", "d.db");  // only in the other list so far: added
    COut::Add_one_Qd("01", "again", "x.db");
    COut::Add_one("01", "again", "x.db");
    EXPECT_EQ(messages.Texts(), (Texts{"此编号的记录已存在!", "此编号的记录已存在!"}));
    // Get_All gives four texts for an entry: the list's name, code, name and path. Rate books come
    // first, although the bill library was added before them.
    EXPECT_EQ(Listing(COut::Get_All),
              (std::vector<CString>{"定额库", "01", "rate", "d.db", "清单库", "01", "bill", "q.db"}));
    EXPECT_EQ(messages.Requests().front().caption, "Parvexsoft");
    EXPECT_EQ(messages.Requests().front().type, MB_OK);
}

TEST_F(CodeListEdit, DeletesAndAmendsTheFirstEntryWithTheCode) {
    COut::Del_one("01");
    COut::amend_one("01", "n", "p");
    EXPECT_TRUE(messages.Texts().empty());  // an empty list stays silent

    COut::Add_one("01", "A", "a");
    COut::Add_one("02", "B", "b");
    COut::Add_one_Qd("02", "Q", "q");
    // The code finds the entry and stays as it is; name and path are replaced.
    COut::amend_one("02", "B2", "b2");
    COut::Del_one("01");
    EXPECT_EQ(Listing(COut::Get_All_De), (std::vector<CString>{"定额库", "02", "B2", "b2"}));
    // Del_one and amend_one work on the rate books alone, so the bill library with the same code
    // "02" keeps "Q" and "q".
    EXPECT_EQ(Listing(COut::Get_All_Qd), (std::vector<CString>{"清单库", "02", "Q", "q"}));

    // Each list still holds an entry here, so an unknown code now brings a message, unlike the
    // calls on empty lists at the start.
    COut::Del_one("09");
    COut::amend_one("09", "n", "p");
    COut::Del_one_Qd("09");
    COut::amend_one_Qd("09", "n", "p");
    EXPECT_EQ(messages.Texts(), (Texts{"没有此编号的记录!", "没有此编号的记录可以更改!", "没有此编号的记录!",
                                       "没有此编号的记录可以更改!"}));
}

TEST_F(CodeListEdit, GetOneLogAppendsAndComplainsOnlyAboutAnEmptyResult) {
    COut::Add_one("01", "A", "a");
    COut::Add_one_Qd("01", "Q", "q");

    CStringArray texts;
    texts.Add("kept");
    // Appends code, name and path behind what the array already holds, without the list's name
    // that Get_All puts in front.
    COut::Get_one_log("01", texts);
    COut::Get_one_log_Qd("09", texts);  // nothing found, but the array is not empty
    EXPECT_EQ((std::vector<CString>{texts.begin(), texts.end()}), (std::vector<CString>{"kept", "01", "A", "a"}));
    EXPECT_TRUE(messages.Texts().empty());

    CStringArray empty;
    COut::Get_one_log("09", empty);
    EXPECT_EQ(messages.Texts(), Texts{"记录中没有此编号!"});
}

TEST_F(CodeListEdit, ListsFieldsRateBooksFirstWithoutClearing) {
    COut::Add_one_Qd("Q1", "qn", "qp");
    COut::Add_one("D1", "dn", "dp");
    CStringArray texts;
    texts.Add("x");
    // Each call appends one field of every entry in both lists, so the result is grouped by field
    // and not by entry.
    COut::Get_All_Decode(texts);
    COut::Get_All_name(texts);
    COut::Get_All_path(texts);
    EXPECT_EQ((std::vector<CString>{texts.begin(), texts.end()}),
              (std::vector<CString>{"x", "D1", "Q1", "dn", "qn", "dp", "qp"}));
}

TEST_F(CodeListEdit, FindsCodesByPathInAnyLetterCaseAndKeepsTheStoredCase) {
    COut::Add_one("01", "A", "c:\\a.mdb");
    COut::Add_one("02", "B", "C:\\B.MDB");
    COut::Add_one_Qd("Q1", "Q", "D:\\Qd\\GB.db");

    // Entries added through COut are found through CDecode_list as well: both work on the same
    // list.
    EXPECT_EQ(CDecode_list::Get_code("C:\\A.MDB"), "01");
    EXPECT_EQ(COut::Get_code("c:\\b.mdb"), "02");
    EXPECT_EQ(CDecode_list::Get_code_Qd("d:\\qd\\gb.DB"), "Q1");
    // This path belongs to a rate book, and the bill lookup does not search those. A path that is
    // not found gives an empty code, without a message being checked here.
    EXPECT_EQ(COut::Get_code_Qd("C:\\A.MDB"), "");
    EXPECT_EQ(COut::Get_code("c:\\c.mdb"), "");

    // On a case-sensitive file system a lower-cased path names another file.
    EXPECT_EQ(Listing(COut::Get_All_path), (std::vector<CString>{"c:\\a.mdb", "C:\\B.MDB", "D:\\Qd\\GB.db"}));
}

}  // namespace
