/*
 * Exercises CISysCode on two levels: pure text work, which splits and joins codes on '&' and turns
 * them into tree paths below 全部 and back, and the system records of an open project. The text
 * tests need no project; the fixture test calls NewProject first, because it expects the
 * template's records. It also changes those records as it goes, so its later steps depend on the
 * earlier ones.
 */
#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using SysCodeTest = ProjectTest;

std::vector<std::string> Parts(const CString& code) {
    CStringArray parts;
    // No array size equals -1, so a SysCodeDivide that left count unset fails the comparison
    // below, even with no parts.
    int count = -1;
    CISysCode::SysCodeDivide(code, parts, count);
    std::vector<std::string> out;
    for (INT_PTR at = 0; at < parts.GetSize(); ++at) out.push_back(parts[at].str());
    EXPECT_EQ(count, static_cast<int>(out.size()));
    return out;
}

TEST(SysCodeText, DivideAndCombineRoundTrip) {
    EXPECT_EQ(Parts("a\\&b&c"), (std::vector<std::string>{"a&b", "c"}));
    EXPECT_EQ(Parts("&&x&"), (std::vector<std::string>{"x"}));
    // In x\&&y the first & is escaped and the second separates, giving "x&" and "y"; combining has
    // to put the backslash back.
    for (const char* code : {"a\\&b&c", "给水&排水&一区", "x\\&&y"}) {
        CStringArray parts;
        int count = 0;
        CISysCode::SysCodeDivide(code, parts, count);
        CString combined;
        CISysCode::SysCodeCombine(combined, parts);
        EXPECT_EQ(combined, code);
    }
}

TEST(SysCodeText, TreePathsAndBack) {
    // Codes of one or two parts get a closing leaf that repeats the last part behind a '*'; three
    // parts fill the path without it, and four give an empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"钢结构", "全部\\钢结构\\*钢结构"},
        {"a&b", "全部\\a\\b\\*b"},
        {"a&b&c", "全部\\a\\b\\c"},
    };
    for (const auto& [code, path] : cases) {
        EXPECT_EQ(CISysCode::SysCodeToTreePath(code), path);
        EXPECT_EQ(CISysCode::TreePathToSysCode(path), code);
    }
    EXPECT_EQ(CISysCode::SysCodeToTreePath("a&b&c&d"), "");
    EXPECT_EQ(CISysCode::SysTypeIntToStr(2), "B");
    EXPECT_EQ(CISysCode::SysTypeIntToStr(4), "");
}

TEST_F(SysCodeTest, RecordsPathsAndTreeOfTheTemplate) {
    NewProject();
    SysCodeInfo info;
    ASSERT_TRUE(CISysCode::GetSysCodeInfo("钢结构\\围护结构", info));
    EXPECT_EQ(info.m_nColor, 3);
    EXPECT_EQ(info.m_nNumber, 2);
    EXPECT_FALSE(CISysCode::GetSysCodeInfo("钢结构", info));
    EXPECT_EQ(CISysCode::GetIndexPath("钢结构\\围护结构"), "1\\2");
    EXPECT_EQ(CISysCode::GetNamePath("1\\2"), "钢结构\\围护结构");
    EXPECT_EQ(CISysCode::GetIndexPath("钢结构\\none"), "");
    CStringArray specialities;
    ASSERT_TRUE(CISysCode::GetSubNodeNames("", specialities));
    ASSERT_GT(specialities.GetSize(), 0);
    EXPECT_EQ(specialities[0], "钢结构");

    info.m_nColor = 7;
    ASSERT_TRUE(CISysCode::SetSysCodeInfo("钢结构\\围护结构", info));
    ASSERT_TRUE(CISysCode::GetSysCodeInfo("钢结构\\围护结构", info));
    EXPECT_EQ(info.m_nColor, 7);

    CStringArray paths;
    CISysCode::SysCodeAryToTreePath("钢结构", paths);
    ASSERT_EQ(paths.GetSize(), 4);
    EXPECT_EQ(paths[0], "全部");
    EXPECT_EQ(paths[1], "全部\\主体结构\\*主体结构");

    SysCodeInfoArray infos;
    auto* unnumbered = new SysCodeInfo{"新系统", 1, 0, ""};
    infos.Add(unnumbered);
    // Setting replaces the speciality's whole list, so one record is read back, and its number 0
    // has become a positive one.
    ASSERT_TRUE(CISysCode::SetAllCodeInfos("钢结构", infos));
    SysCodeInfoArray read;
    ASSERT_TRUE(CISysCode::GetAllCodeInfos("钢结构", read));
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_GT(read[0]->m_nNumber, 0);
    EXPECT_FALSE(CISysCode::GetAllCodeInfos("钢结构\\新系统", read));
}

}  // namespace
}  // namespace pv::test
