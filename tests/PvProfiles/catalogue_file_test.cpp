#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue_fixture.h"
#include "mfc/exceptions.h"

namespace {

using pv::test::Bytes;
using pv::test::Hex;
using pv::test::TempDir;

// The small catalogue of SmallCatalogueBytes.
void BuildSmallCatalogue() {
    PvSteelSecType* angle = nullptr;
    PvSteelSecMgr::AddSecType(PvSecTypeID(), kSecEqualAngle, angle);
    angle->SetSecTypeName("Angle");
    angle->SetTypePreName("L");
    angle->InsertParam("B", "b", true);
    angle->InsertParam("T", "t", true);
    angle->SetAllowAddSecSize(true);
    PvSteelSec* size = nullptr;
    PvSteelSecType::NewSteelSec(size);
    size->SetParamValue("T", 5.0);  // parameters are filed in name order
    size->SetParamValue("B", 50.0);
    size->SetSizeName("L50*5");
    angle->InsertSecSize(size);
    // Root type slot 1 stays empty.
    PvSteelSecType* spare = nullptr;
    PvSteelSecMgr::AddSecType(PvSecTypeID(), kSecWeldedBox, spare);
    PvSecTypeID spareId;
    spare->GetSecTypeId(spareId);
    PvSteelSecMgr::Clear(&spareId);

    char node = 0;
    PvSteelSecMgr::AddTypeNode(PvSecTypeID(), node);
    PvSecTypeID nodeId;
    nodeId.SetSecTypeId(0, node);
    PvSteelSecMgr::SetTypeNodeName(nodeId, "角钢");
    PvSteelSecType* welded = nullptr;
    PvSteelSecMgr::AddSecType(nodeId, kSecWeldedH, welded);
    welded->SetSecTypeName("Welded");
    welded->InsertParam("H", "h", false);
    welded->SetAllowAddSecSize(true);
    welded->SetShowHideData(true);
    // Root child slot 1 stays empty.
    char second = 0;
    PvSteelSecMgr::AddTypeNode(PvSecTypeID(), second);
    PvSecTypeID secondId;
    secondId.SetSecTypeId(0, second);
    PvSteelSecMgr::Clear(&secondId);
}

const std::string kSmallCatalogue = Bytes(
    // root: id 127, "ROOT", two type slots written last first
    "7F 04 52 4F 4F 54 02 00 00 00"
    "FF FF FF FF"
    // slot 0: kind 14, type id (-1, 0), "Angle", no picture, prefix "L"
    "0E 00 00 00 FF 00 05 41 6E 67 6C 65 00 01 4C"
    // visible table last entry first: (T, t), (B, b); no hidden entries
    "02 00 00 00 01 54 01 74 01 42 01 62 00 00 00 00"
    // one size slot, present: "L50*5", id (-1, 0, 0), B = 50, T = 5
    "01 00 00 00 01 05 4C 35 30 2A 35 FF 00 00 00 02 00 00 00"
    "01 42 00 00 00 00 00 00 49 40 01 54 00 00 00 00 00 00 14 40"
    // flags: sizes may be added
    "01 00"
    // two child slots written last first: empty, present
    "02 00 00 00 00 00 00 00 01 00 00 00"
    // node 0: "角钢" in code page 936, one type of kind 2, type id (0, 0), "Welded",
    // no picture, no prefix, no visible entries, hidden (H, h), no slots, flags 3
    "00 04 BD C7 B8 D6 01 00 00 00"
    "02 00 00 00 00 00 06 57 65 6C 64 65 64 00 00"
    "00 00 00 00 01 00 00 00 01 48 01 68 00 00 00 00 03 00"
    // no children
    "00 00 00 00");

}  // namespace

using CatalogueFile = CatalogueTest;

TEST_F(CatalogueFile, SmallCatalogueIsWrittenByteExact) {
    BuildSmallCatalogue();
    ASSERT_TRUE(PvSteelSecMgr::Save());
    EXPECT_EQ(Hex(TempDir::Read(ProjectFile())), Hex(kSmallCatalogue));
}

TEST_F(CatalogueFile, SmallCatalogueLoadsBackIdentical) {
    project_.Write("SectionFile.sf", kSmallCatalogue);
    ASSERT_TRUE(PvSteelSecMgr::Load());
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());

    PvSteelSecMgr::_secTypeNode* root = nullptr;
    PvSteelSecMgr::GetRootNode(root);
    ASSERT_EQ(root->pSecTypes->size(), 2u);
    EXPECT_EQ((*root->pSecTypes)[1], nullptr);
    ASSERT_EQ(root->pChildNodes->size(), 2u);
    EXPECT_EQ((*root->pChildNodes)[1], nullptr);
    EXPECT_EQ((*root->pChildNodes)[0]->strName, "角钢");

    const PvSteelSec* size = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 0), 0), size));
    EXPECT_EQ(size->SizeName(), "L50*5");
    double b = 0;
    EXPECT_TRUE(size->GetParamValue("B", b));
    EXPECT_EQ(b, 50.0);

    PvSteelSecType* angle = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 0), angle));
    CString name;
    EXPECT_TRUE(angle->GetParamName(0, name));
    EXPECT_EQ(name, "B");  // tables come back in their saved order
    EXPECT_TRUE(angle->IsAllowAddSecSize());

    // Saving the loaded tree gives the same bytes again.
    ASSERT_TRUE(PvSteelSecMgr::Save());
    EXPECT_EQ(Hex(TempDir::Read(ProjectFile())), Hex(kSmallCatalogue));
}

TEST_F(CatalogueFile, SaveReplacesTheWholeFileAndLeavesNothingBeside) {
    const std::string tail = Bytes("AA BB CC");
    project_.Write("SectionFile.sf", kSmallCatalogue + tail);
    ASSERT_TRUE(PvSteelSecMgr::Load());
    ASSERT_TRUE(PvSteelSecMgr::Save());
    EXPECT_EQ(Hex(TempDir::Read(ProjectFile())), Hex(kSmallCatalogue));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(project_.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"SectionFile.sf"});
}

TEST_F(CatalogueFile, MissingOrEmptyFileGivesAnEmptyLoadedCatalogue) {
    EXPECT_FALSE(PvSteelSecMgr::Load());
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());
    EXPECT_FALSE(std::filesystem::exists(ProjectFile()));  // reading creates no file
    project_.Write("SectionFile.sf", "");
    EXPECT_FALSE(PvSteelSecMgr::Load());
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());
}

TEST_F(CatalogueFile, SaveRefusesACatalogueThatIsNotLoaded) {
    project_.Write("SectionFile.sf", "keep");
    PvSteelSecMgr::Clear(nullptr);
    EXPECT_FALSE(PvSteelSecMgr::Save());
    EXPECT_EQ(TempDir::Read(ProjectFile()), "keep");
}

TEST_F(CatalogueFile, ForeignRootRecordLeavesTheCatalogueNotLoaded) {
    project_.Write("SectionFile.sf", Bytes("05 04 52 4F 4F 54 00 00 00 00 00 00 00 00"));
    EXPECT_TRUE(PvSteelSecMgr::Load());
    EXPECT_FALSE(PvSteelSecMgr::IsLoaded());
}

TEST_F(CatalogueFile, KindsWithoutClassReadAsEmptySlots) {
    // Three root slots (last first): kind 29, kind 30, empty; nothing follows them.
    project_.Write("SectionFile.sf", Bytes("7F 04 52 4F 4F 54 03 00 00 00"
                                           "1D 00 00 00 1E 00 00 00 FF FF FF FF 00 00 00 00"));
    ASSERT_TRUE(PvSteelSecMgr::Load());
    PvSteelSecMgr::_secTypeNode* root = nullptr;
    PvSteelSecMgr::GetRootNode(root);
    ASSERT_TRUE(root->pSecTypes);
    ASSERT_EQ(root->pSecTypes->size(), 3u);
    for (const auto& slot : *root->pSecTypes) EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(root->pChildNodes);
}

TEST_F(CatalogueFile, DamagedFileIsReportedAndNeverSavedOver) {
    const std::string damaged = kSmallCatalogue.substr(0, kSmallCatalogue.size() - 10);  // inside node 0
    project_.Write("SectionFile.sf", damaged);
    EXPECT_FALSE(PvSteelSecMgr::Load());
    EXPECT_NE(PvSteelSecMgr::GetLoadError().Find("SectionFile.sf"), -1);
    // What was read answers lookups, but the file keeps everything it holds.
    const PvSteelSec* size = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 0), 0), size));
    EXPECT_FALSE(PvSteelSecMgr::IsWritable());
    EXPECT_FALSE(PvSteelSecMgr::Save());
    EXPECT_EQ(TempDir::Read(ProjectFile()), damaged);

    // A whole file loaded again may be saved; so may a new, empty catalogue.
    project_.Write("SectionFile.sf", kSmallCatalogue);
    ASSERT_TRUE(PvSteelSecMgr::Load());
    EXPECT_TRUE(PvSteelSecMgr::GetLoadError().IsEmpty());
    EXPECT_TRUE(PvSteelSecMgr::Save());
    project_.Write("SectionFile.sf", damaged);
    EXPECT_FALSE(PvSteelSecMgr::Load());
    std::filesystem::remove(ProjectFile());
    EXPECT_FALSE(PvSteelSecMgr::Load());
    EXPECT_TRUE(PvSteelSecMgr::Save());
}

TEST_F(CatalogueFile, SizeWhoseIdDoesNotFitItsSlotsIsDropped) {
    BuildSmallCatalogue();
    PvSteelSecType* angle = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 0), angle));
    PvSteelSec* size = nullptr;
    ASSERT_TRUE(angle->GetSecSize(0, size));
    PvSectionID foreign = size->SectionID();
    foreign.SetSecSizeID(4);  // one slot only
    size->SetSectionID(foreign);
    ASSERT_TRUE(PvSteelSecMgr::Save());

    ASSERT_TRUE(PvSteelSecMgr::Load());
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 0), angle));
    EXPECT_EQ(angle->SlotCount(), 1);
    const PvSteelSec* first = nullptr;
    EXPECT_FALSE(angle->GetFirstSecSize(first));
}
