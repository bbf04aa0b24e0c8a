// An outside module at work: it reads the calculation items of a project's
// component tree ("result.gr"), writes one S_Result row per item through the
// record sets, reads them back, and the listing tool prints them. The project is
// made here with the component tree's own writer; the module's part reads only
// the project's files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "PvTableLink/ResultTables.h"
#include "model_fixture.h"

namespace pv::test {
namespace {

struct ItemRow {
    std::string floor, handle, attName, item, unit, formula;
    double quantity = 0;
    bool operator==(const ItemRow&) const = default;
};

void CollectItems(MEMBERMODEL::IObBase* node, std::string floor, MEMBERMODEL::IComponent* component,
                  std::vector<ItemRow>& rows) {
    if (node->GetKind() == PV_FLOOR) floor = node->GetName().str();
    if (auto* asComponent = dynamic_cast<MEMBERMODEL::IComponent*>(node)) component = asComponent;
    if (auto* item = dynamic_cast<MEMBERMODEL::ICalItemRes*>(node)) {
        rows.push_back({floor, component ? component->GetHandle().str() : "", component ? component->GetAttName().str() : "",
                        item->GetCalItem().str(), item->GetUnit().str(), item->GetFormula().str(), item->GetQuantity()});
    }
    CObArray children;
    node->GetChildren(children);
    for (CObject* child : children)
        CollectItems(dynamic_cast<MEMBERMODEL::IObBase*>(child), floor, component, rows);
}

// The module's part: the calculation items of the project folder's result file.
std::vector<ItemRow> ItemsOfResultFile(const CString& projectFolder) {
    CFaceUser::Clear();
    EXPECT_TRUE(CFaceUser2::LoadFile(projectFolder, false));
    std::vector<ItemRow> rows;
    CollectItems(dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj()), "", nullptr, rows);
    return rows;
}

// The listing tool's output (standard error too) for the project file, and its status.
std::string Listing(const std::string& projectFile, int& status) {
    const std::string command = std::string(PV_RESULTDB_TOOL) + " '" + projectFile + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    status = pclose(pipe);
    return output;
}

class OutsideModuleTest : public ModelTest {};

TEST_F(OutsideModuleTest, WritesOneRowPerCalculationItemAndTheListingShowsThem) {
    // The project's result file, as a calculation writes it.
    CStringArray steel, firstItems, secondItems;
    AddSteelTexts(steel, 1, "HN300*150", 6000, 36.7, 1);
    AddCalcTexts(firstItems, "防火涂料面积", 12.5, "");
    AddCalcTexts(firstItems, "油漆面积", 3.25, "");
    AddCalcTexts(secondItems, "防火涂料面积", 1234.5678, "");
    CreateBeam("2A0", &steel, nullptr, &firstItems);
    CreateBeam("2A1", &steel, nullptr, &secondItems, "", "GL-2");
    ASSERT_TRUE(CFaceUser::WriteResultFile());

    // Listing a project without a result database makes none.
    int status = 0;
    const std::string none = Listing(folder_ + "/p1.pvs", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(none.find("the project has no result database"), std::string::npos) << none;
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/Result.MDB"));

    const std::vector<ItemRow> items = ItemsOfResultFile(projectDir_);
    ASSERT_EQ(items.size(), 3u);
    {
        CS_Result_RecordSet rows;
        ASSERT_EQ(rows.Open(), 1);
        for (const ItemRow& item : items) {
            ASSERT_EQ(rows.AddNew(), 1);
            rows.ByFloor = item.floor;
            rows.Handle = item.handle;
            rows.AttrName = item.attName;
            rows.index = item.item;
            rows.Unit = item.unit;
            rows.Formula = item.formula;
            rows.Quantity = item.quantity;
            ASSERT_EQ(rows.Update(), 1) << item.item;
        }
    }
    CS_Result_RecordSet back;
    ASSERT_EQ(back.Open(), 1);
    std::vector<ItemRow> read;
    for (int moved = back.MoveFirst(); moved; moved = back.MoveNext())
        read.push_back({back.ByFloor.str(), back.Handle.str(), back.AttrName.str(), back.index.str(), back.Unit.str(),
                        back.Formula.str(), back.Quantity});
    EXPECT_EQ(read, items);

    const std::string listing = Listing(folder_ + "/p1.pvs", status);
    EXPECT_EQ(status, 0) << listing;
    EXPECT_NE(listing.find("S_Result: 3 rows\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("  ID=3 | ByFloor=1 | index=防火涂料面积 | Origin=0 | Unit=m2 | AttrName=" + items[2].attName +
                           " | Handle=2A1 | Position= | RoomName= | RoomPos= | FormBak= | Formula=2*3 | Quantity=1234.5678"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("Result: 0 rows\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("De_Result: no such table\n"), std::string::npos) << listing;
}

}  // namespace
}  // namespace pv::test
