/*
 * Checks that the folders and project name set through CComData come back from the matching
 * getters, the last value set counting, and that folders lose their trailing separators.
 */
#include <gtest/gtest.h>

#include "ShareFacts/ComData.h"

TEST(ComData, GettersGiveTheFolderLastSet) {
    CComData::SetComParSysDir("/opt/steel/sys");
    CComData::SetComParUserDir("/home/u/steel");
    CComData::SetComParPrjDir("/data/prj1");
    CComData::SetPrjName("一号楼");
    CComData::SetComParPrjDir("/data/prj2");

    EXPECT_EQ(CComData::GetComParSysDir(), "/opt/steel/sys");
    EXPECT_EQ(CComData::GetComParUserDir(), "/home/u/steel");
    EXPECT_EQ(CComData::GetComParPrjDir(), "/data/prj2");
    EXPECT_EQ(CComData::GetPrjName(), "一号楼");
}

TEST(ComData, FoldersAreKeptWithoutTrailingSeparator) {
    // Callers append "\" and a file name themselves.
    CComData::SetComParPrjDir("C:\\prj\\");
    EXPECT_EQ(CComData::GetComParPrjDir(), "C:\\prj");
    // Every trailing separator goes, not just one.
    CComData::SetComParSysDir("/opt/sys//");
    EXPECT_EQ(CComData::GetComParSysDir(), "/opt/sys");
    // The root keeps its separator, as removing it would leave an empty path.
    CComData::SetComParSysDir("/");
    EXPECT_EQ(CComData::GetComParSysDir(), "/");
}
