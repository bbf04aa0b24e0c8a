#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue_fixture.h"

namespace {

CString NameOf(const PvSecTypeID& id) {
    PvSteelSecType* type = nullptr;
    CString name = "(none)";
    if (PvSteelSecMgr::FindSecType(id, type)) type->GetSecTypeName(name);
    return name;
}

CString PrefixOf(const PvSecTypeID& id) {
    PvSteelSecType* type = nullptr;
    return PvSteelSecMgr::FindSecType(id, type) && type->GetTypePreName() ? type->GetTypePreName() : "(none)";
}

}  // namespace

class CatalogueUpgrade : public CatalogueTest {
protected:
    // The system copy: root types 十字形截面, 焊接箱形截面, 十字形截面 (last slot), and
    // group "H型钢" with 热轧 and 普通焊接H型钢.
    void WriteSystemCopy() {
        AddType(-1, kSecCruciform, "十字形截面", "十");
        AddType(-1, kSecWeldedBox, "焊接箱形截面", "箱");
        AddType(-1, kSecCruciform, "十字形截面", "十");
        const int group = AddNode("H型钢");
        PvSteelSecType* rolled = AddType(group, kSecRolledHWide, "热轧H型钢（宽翼缘）", "HW");
        AddSize(*rolled, "HW200*200", {{"H", 200}, {"B", 200}});
        AddType(group, kSecWeldedH, "普通焊接H型钢", "H");
        ASSERT_TRUE(PvSteelSecMgr::Save());
        std::filesystem::rename(ProjectFile(), SystemFile());
        PvSteelSecMgr::Load();
    }

    // The project's own catalogue: welded types holding user sizes, in other places.
    void WriteProjectCatalogue() {
        PvSteelSecType* cross = AddType(-1, kSecCruciform, "十字形截面", "十");
        AddSize(*cross, " 十300*200*8*12", {{"H", 300}});
        AddType(-1, kSecEqualAngle, "我的角钢", "L");  // not the system's type in slot 1
        PvSteelSecType* lastCross = AddType(-1, kSecCruciform, "十字形截面", "十");
        AddSize(*lastCross, " 十500*500*10*20", {{"H", 500}});
        AddNode("其他");
        const int group = AddNode("H型钢");
        AddType(group, kSecEqualAngle, "spare", "L");
        PvSteelSecType* welded = AddType(group, kSecWeldedH, "普通焊接H型钢", "H");
        AddSize(*welded, " H400*200*8*12", {{"H", 400}, {"B", 200}});
        ASSERT_TRUE(PvSteelSecMgr::Save());
    }
};

TEST_F(CatalogueUpgrade, SystemCatalogueKeepsTheProjectsWeldedTypes) {
    WriteSystemCopy();
    WriteProjectCatalogue();
    ASSERT_TRUE(PvSteelSecMgr::Load1());
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());

    // Root slot 0 comes from the project, with a blank before its prefix.
    const PvSteelSec* size = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 0), 0), size));
    EXPECT_EQ(size->SizeName(), " 十300*200*8*12");
    EXPECT_EQ(PrefixOf(TypeId(-1, 0)), " 十");
    // Slot 1 of the project holds another type: the system's stays.
    EXPECT_EQ(NameOf(TypeId(-1, 1)), "焊接箱形截面");
    EXPECT_EQ(PrefixOf(TypeId(-1, 1)), "箱");
    // The last root slot is carried over too, so its user sizes are kept.
    ASSERT_TRUE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 2), 0), size));
    EXPECT_EQ(size->SizeName(), " 十500*500*10*20");

    // In the group, the project's welded type takes the system type's slot and id.
    ASSERT_TRUE(PvSteelSecMgr::GetSection(SectionId(TypeId(0, 1), 0), size));
    EXPECT_EQ(size->SizeName(), " H400*200*8*12");
    EXPECT_EQ(size->SectionID(), SectionId(TypeId(0, 1), 0));
    EXPECT_EQ(PrefixOf(TypeId(0, 1)), " H");
    const PvSteelSec* found = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("普通焊接H型钢", " H400*200*8*12", found));
    EXPECT_EQ(found, size);
    // The system's rolled sizes are there, the project's other content is not.
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（宽翼缘）", "HW200*200", found));
    EXPECT_EQ(NameOf(TypeId(1, 0)), "(none)");
}

TEST_F(CatalogueUpgrade, WithoutASystemCopyTheCatalogueStaysAsItWas) {
    AddType(-1, kSecEqualAngle, "角钢", "L");
    EXPECT_FALSE(PvSteelSecMgr::Load1());
    EXPECT_FALSE(std::filesystem::exists(SystemFile()));  // reading creates no file
    EXPECT_EQ(NameOf(TypeId(-1, 0)), "角钢");
}

TEST_F(CatalogueUpgrade, WithoutAProjectFileTheSystemCatalogueIsTaken) {
    WriteSystemCopy();
    std::filesystem::remove(ProjectFile());
    ASSERT_TRUE(PvSteelSecMgr::Load1());
    EXPECT_EQ(PrefixOf(TypeId(-1, 0)), "十");
    const PvSteelSec* size = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（宽翼缘）", "HW200*200", size));
}
