// The reverse-lookup exchange file: written whole, read back alike; anything else
// leaves the outputs empty.
#include <gtest/gtest.h>

#include "ScratchStore/SearchData.h"
#include "temp_dir.h"

namespace {

// Keeps order and empty texts, so positions can be compared one by one.
CStringArray Texts(std::initializer_list<const char*> texts) {
    CStringArray array;
    for (const char* text : texts) array.Add(text);
    return array;
}

TEST(SearchData, WrittenListsReadBackInOrder) {
    pv::test::TempDir folder;
    const CString path = folder.File("TempFile.xml").c_str();
    // Texts that are easily lost in XML: markup characters, Chinese, a backslash, and an empty
    // text in the middle, which must keep its place so that "L1" stays fifth.
    const CStringArray first = Texts({"2A", "GZ1 <&>", "钢结构\\柱", "", "L1"});
    const CStringArray second = Texts({"x"});
    ASSERT_TRUE(CAdd_SearchData::Add_Data(path, "构件法", first, second));
    CString text("old");
    // The outputs start filled to show that reading replaces their content and does not append to
    // it.
    CStringArray readFirst = Texts({"old"}), readSecond;
    ASSERT_TRUE(CGet_SearchData::Get_Data(path, text, readFirst, readSecond));
    EXPECT_EQ(text, "构件法");
    // Stops the test on a wrong count, before the loop indexes both arrays.
    ASSERT_EQ(readFirst.GetSize(), first.GetSize());
    for (int i = 0; i < first.GetSize(); ++i) EXPECT_EQ(readFirst[i], first[i]) << i;
    ASSERT_EQ(readSecond.GetSize(), 1);
    EXPECT_EQ(readSecond[0], "x");
}

TEST(SearchData, MissingOrForeignFilesGiveNothing) {
    pv::test::TempDir folder;
    const std::string foreign = folder.Write("other.xml", "<Other><Text>t</Text></Other>");
    // The first file does not exist, the second is well-formed but has another root element, and
    // the third breaks off with its elements open.
    const std::string broken = folder.Write("broken.xml", "<SearchData><Text>");
    for (const std::string& path : {folder.File("none.xml"), foreign, broken}) {
        CString text("old");
        CStringArray first = Texts({"a"}), second = Texts({"b"});
        EXPECT_FALSE(CGet_SearchData::Get_Data(path.c_str(), text, first, second)) << path;
        // A failed read clears all three outputs, so a caller never sees the earlier values.
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_EQ(first.GetSize(), 0);
        EXPECT_EQ(second.GetSize(), 0);
    }
    // Writing does not create missing folders; it reports failure.
    EXPECT_FALSE(
        CAdd_SearchData::Add_Data(folder.File("no/such/folder.xml").c_str(), "", CStringArray(), CStringArray()));
}

}  // namespace
