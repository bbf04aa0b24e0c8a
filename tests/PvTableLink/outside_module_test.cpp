// An outside module at work: it reads the calculation items of a project's
// component tree ("result.gr"), writes one S_Result row per item through the
// record sets, reads them back, and the listing tool prints them. The project is
// made here with the component tree's own writer; the module's part reads only
// the project's files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "MemberModel/ResultQuery.h"
#include "PvTableLink/ResultTables.h"
#include "ado/ado_database.h"
#include "ado/connection_string.h"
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
        rows.push_back({floor, component ? component->GetHandle().str() : "",
                        component ? component->GetAttName().str() : "", item->GetCalItem().str(), item->GetUnit().str(),
                        item->GetFormula().str(), item->GetQuantity()});
    }
    CObArray children;
    node->GetChildren(children);
    for (CObject* child : children) CollectItems(dynamic_cast<MEMBERMODEL::IObBase*>(child), floor, component, rows);
}

// The module's part: the calculation items of the project folder's result file.
std::vector<ItemRow> ItemsOfResultFile(const CString& projectFolder) {
    CFaceUser::Clear();
    EXPECT_TRUE(CFaceUser2::LoadFile(projectFolder, false));
    std::vector<ItemRow> rows;
    CollectItems(dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj()), "", nullptr, rows);
    return rows;
}

// The listing tool's output (standard error too) for the project file, run in the
// folder given (none: the test's own), and its status.
std::string Listing(const std::string& projectFile, int& status, const std::string& runIn = "") {
    const std::string command =
        (runIn.empty() ? "" : "cd '" + runIn + "' && ") + std::string(PV_RESULTDB_TOOL) + " '" + projectFile + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    status = pclose(pipe);
    return output;
}

// Every entry below the folder with its size and time of last change.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> FolderState(
    const std::string& folder) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        state[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    return state;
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
    {
        CS_Result_RecordSet back;
        ASSERT_EQ(back.Open(), 1);
        std::vector<ItemRow> read;
        for (int moved = back.MoveFirst(); moved; moved = back.MoveNext())
            read.push_back({back.ByFloor.str(), back.Handle.str(), back.AttrName.str(), back.index.str(),
                            back.Unit.str(), back.Formula.str(), back.Quantity});
        EXPECT_EQ(read, items);
        // A row another module wrote with only some of its columns: the rest are NULL.
        ASSERT_EQ(back.ExecuteSQL("INSERT INTO S_Result (ByFloor, Handle) VALUES ('1', '2A2')"), 1);
    }

    // The listing reads and never writes: the folder keeps its files as they were,
    // whether the project is named by its path or by its bare name inside its folder,
    // and a database another program keeps with a rollback journal keeps it.
    {
        CADODatabase other;
        ASSERT_TRUE(other.Open(("Data Source=" + ado::QuoteConnectionValue(folder_ + "/Result.MDB")).c_str()));
        ASSERT_TRUE(other.Execute("PRAGMA journal_mode = DELETE"));
    }
    const auto before = FolderState(folder_);
    const std::string listing = Listing(folder_ + "/p1.pvs", status);
    EXPECT_EQ(status, 0) << listing;
    EXPECT_NE(listing.find("S_Result: 4 rows\n"), std::string::npos) << listing;
    EXPECT_NE(
        listing.find("  ID=3 | ByFloor=1 | index=防火涂料面积 | Origin=0 | Unit=m2 | AttrName=" + items[2].attName +
                     " | Handle=2A1 | Position= | RoomName= | RoomPos= | FormBak= | Formula=2*3 | Quantity=1234.5678"),
        std::string::npos)
        << listing;
    // Its NULL columns are shown as such, not as the values of the row before.
    EXPECT_NE(
        listing.find("  ID=4 | ByFloor=1 | index=NULL | Origin=NULL | Unit=NULL | AttrName=NULL | Handle=2A2 | "
                     "Position=NULL | RoomName=NULL | RoomPos=NULL | FormBak=NULL | Formula=NULL | Quantity=NULL | "
                     "Flag=NULL | SysCode=NULL | LevelPos=NULL | Parameter=NULL | ReadAnnex=NULL\n"),
        std::string::npos)
        << listing;
    EXPECT_NE(listing.find("Result: 0 rows\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("De_Result: no such table\n"), std::string::npos) << listing;
    EXPECT_EQ(FolderState(folder_), before);

    const std::string bare = Listing("p1.pvs", status, folder_);
    EXPECT_EQ(status, 0) << bare;
    // The same listing but for the first line, the database's path, which names the
    // folder as the system does.
    EXPECT_EQ(bare.substr(bare.find('\n')), listing.substr(listing.find('\n')));
    EXPECT_EQ(FolderState(folder_), before);
}

}  // namespace
}  // namespace pv::test
