// The key and value texts a row keeps beside its fields: shared by the row's copies and
// by the rows made alike one after another, compared by what they hold, and written as
// the list of texts they are.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "mfc/archive.h"
#include "mfc/file.h"
#include "row_extras.h"

namespace pv::test {
namespace {

CStringArray Texts(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts) list.Add(text);
    return list;
}

// The lists rows keep: none (a row of the grid), an item's and a material's.
std::vector<CStringArray> ListsOfRows() {
    return {Texts({}), Texts({"BAK", "item bak"}), Texts({"MATNAME", "垫板", "BAK", ""})};
}

std::vector<std::string> Strings(const CStringArray& list) {
    std::vector<std::string> strings;
    for (const CString& text : list) strings.emplace_back(text.GetString());
    return strings;
}

TEST(RowExtrasTest, ListsMadeAlikeOneAfterAnotherAndCopiesShareOne) {
    for (const CStringArray& list : ListsOfRows()) {
        SCOPED_TRACE(list.GetSize());
        const RowExtras made = RowExtras::Of(list);
        EXPECT_EQ(Strings(made.Texts()), Strings(list));
        // The same texts at their place among those a calculator hands over.
        CStringArray handed = Texts({"18", "HN300*150"});
        handed.Append(list);
        handed.Add("after");
        const RowExtras again = RowExtras::Of(handed, 2, list.GetSize());
        EXPECT_TRUE(again.SharesWith(made));
        const RowExtras copy(made);
        EXPECT_TRUE(copy.SharesWith(made));
        EXPECT_TRUE(copy == made);
        EXPECT_TRUE(made.SameAs(handed, 2, list.GetSize()));
    }
    // A list that differs in one text, or in its length, is another list.
    const RowExtras plate = RowExtras::Of(Texts({"MATNAME", "垫板", "BAK", ""}));
    for (const CStringArray& other : {Texts({"MATNAME", "端板", "BAK", ""}), Texts({"MATNAME", "垫板"}),
                                      Texts({"MATNAME", "垫板", "BAK", "", "x"})}) {
        const RowExtras made = RowExtras::Of(other);
        EXPECT_FALSE(made.SharesWith(plate));
        EXPECT_FALSE(made == plate);
        EXPECT_EQ(Strings(made.Texts()), Strings(other));
    }
}

// Only the last few lists are kept for sharing: one made long before is made anew, and
// the two are equal all the same.
TEST(RowExtrasTest, AListMadeLongBeforeIsEqualWithoutBeingShared) {
    const RowExtras first = RowExtras::Of(Texts({"BAK", "first"}));
    for (int i = 0; i < 16; ++i) RowExtras::Of(Texts({"BAK", std::to_string(i).c_str()}));
    const RowExtras later = RowExtras::Of(Texts({"BAK", "first"}));
    EXPECT_FALSE(later.SharesWith(first));
    EXPECT_TRUE(later == first);
    EXPECT_EQ(Strings(first.Texts()), (std::vector<std::string>{"BAK", "first"}));
}

// A file holds a row's extras as the array of texts they are, and reading it back gives
// an equal list, shared with the equal list made just before.
TEST(RowExtrasTest, WrittenAndReadAsTheArrayOfTextsItHolds) {
    for (CStringArray list : ListsOfRows()) {
        SCOPED_TRACE(list.GetSize());
        CMemFile asExtras;
        CMemFile asArray;
        {
            CArchive ar(&asExtras, CArchive::store);
            RowExtras::Of(list).Serialize(ar);
            ar.Close();
            CArchive plain(&asArray, CArchive::store);
            list.Serialize(plain);
            plain.Close();
        }
        ASSERT_EQ(asExtras.Bytes(), asArray.Bytes());
        asExtras.SeekToBegin();
        CArchive ar(&asExtras, CArchive::load);
        RowExtras read;
        read.Serialize(ar);
        EXPECT_EQ(Strings(read.Texts()), Strings(list));
        EXPECT_TRUE(read.SharesWith(RowExtras::Of(list)));
    }
}

}  // namespace
}  // namespace pv::test
