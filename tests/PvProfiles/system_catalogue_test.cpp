// The system folder's catalogue as the build generates it from its readable source.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue_builder.h"
#include "catalogue_fixture.h"
#include "section_source.h"

namespace {

using pv::sections::CellNumber;
using pv::sections::TableRow;
using pv::sections::TypeSpec;

PvSteelSecType* FindTypeByName(const PvSteelSecMgr::_secTypeNode& node, const std::string& name) {
    if (node.pSecTypes) {
        for (const auto& type : *node.pSecTypes) {
            CString typeName;
            if (type && type->GetSecTypeName(typeName) && typeName == name.c_str()) return type.get();
        }
    }
    if (node.pChildNodes) {
        for (const auto& child : *node.pChildNodes) {
            if (!child) continue;
            if (PvSteelSecType* found = FindTypeByName(*child, name)) return found;
        }
    }
    return nullptr;
}

int SizeCount(const PvSteelSecType& type) {
    int count = 0;
    const PvSteelSec* size = nullptr;
    for (bool more = type.GetFirstSecSize(size); more; more = type.GetNextSecSize(*size, size)) ++count;
    return count;
}

// The name a row's size has: named by the table or by the type's own rule.
CString ExpectedName(const PvSteelSecType& type, const TypeSpec& spec, const TableRow& row) {
    PvSteelSec probe;
    for (const auto& param : spec.params) probe.SetParamValue(param.key.c_str(), CellNumber(row, param.column));
    if (!spec.nameColumn.empty()) probe.SetSizeName(row.at(spec.nameColumn).c_str());
    EXPECT_TRUE(type.GenSecSizeName(probe));
    return probe.SizeName();
}

double TableSurface(const TableRow& row) {
    return row.at("surface_m2_per_m").empty() ? CellNumber(row, "surface_calc_m2_per_m")
                                               : CellNumber(row, "surface_m2_per_m");
}

}  // namespace

class SystemCatalogue : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        std::filesystem::copy_file(PV_SYSTEM_CATALOGUE, ProjectFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(PvSteelSecMgr::Load());
        types_ = pv::sections::ReadCatalogueSource(PV_SECTIONS_SOURCE);
        PvSteelSecMgr::GetRootNode(root_);
    }

    std::vector<TypeSpec> types_;
    PvSteelSecMgr::_secTypeNode* root_ = nullptr;
};

TEST_F(SystemCatalogue, EverySizeResolvesByNameWithTheTablesWeightAndSurface) {
    int rows = 0;
    for (const TypeSpec& spec : types_) {
        SCOPED_TRACE(spec.name);
        PvSteelSecType* type = FindTypeByName(*root_, spec.name);
        ASSERT_NE(type, nullptr);
        secTypeAttdId kind = kSecKindError;
        type->GetTypeAttID(kind);
        EXPECT_EQ(kind, spec.kind);
        EXPECT_EQ(SizeCount(*type), static_cast<int>(spec.rows.size()));
        for (const TableRow& row : spec.rows) {
            ++rows;
            const CString name = ExpectedName(*type, spec, row);
            const PvSteelSec* size = nullptr;
            ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName(spec.name.c_str(), name, size)) << name.GetString();
            for (const auto& param : spec.params) {
                double value = 0;
                EXPECT_TRUE(size->GetParamValue(param.key.c_str(), value));
                EXPECT_EQ(value, CellNumber(row, param.column)) << name.GetString() << " " << param.key;
            }
            double weight = 0;
            double surface = 0;
            EXPECT_TRUE(size->GetWeightPerMeter(weight));
            EXPECT_TRUE(size->GetAreaPerMeter(surface));
            EXPECT_EQ(weight, CellNumber(row, "mass_kg_per_m")) << name.GetString();
            EXPECT_EQ(surface, TableSurface(row)) << name.GetString();
        }
    }
    EXPECT_EQ(rows, 915);  // every row of the tables
}

TEST_F(SystemCatalogue, WeldedKindsHaveTypesWithoutSizesThatUsersExtend) {
    for (secTypeAttdId kind : {kSecWeldedH, kSecWeldedL, kSecTaperedHSymmetric, kSecTaperedHOneSided,
                               kSecWeldedLightH, kSecWeldedBox, kSecCruciform}) {
        PvSteelSecType* type = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::GetSecTypeFromEnum(kind, type)) << kind;
        EXPECT_TRUE(type->Empty()) << kind;
        EXPECT_TRUE(type->IsAllowAddSecSize()) << kind;
        EXPECT_GT(type->GetParamTableCount(PvSteelSecType::VisibleTable), 0) << kind;
    }
}

TEST_F(SystemCatalogue, HoldsTheTypesAndGroupsThatTheUpgradeCarriesOver) {
    CString name;
    PvSteelSecType* type = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 0), type));
    type->GetSecTypeName(name);
    EXPECT_EQ(name, "十字形截面");
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 1), type));
    type->GetSecTypeName(name);
    EXPECT_EQ(name, "焊接箱形截面");

    std::vector<std::string> groups;
    for (const auto& child : *root_->pChildNodes) groups.emplace_back(child->strName.GetString());
    for (const char* group : {"H型钢", "角钢", "钢管"}) {
        EXPECT_NE(std::find(groups.begin(), groups.end(), group), groups.end()) << group;
    }
}

TEST(SystemCatalogueSource, GeneratedBytesAreReproducible) {
    // The same source gives the same file, so the build output is stable.
    pv::test::TempDir folder;
    CComData::SetComParPrjDir(folder.path().c_str());
    PvSteelSecMgr::Load();
    pv::sections::BuildCatalogue(pv::sections::ReadCatalogueSource(PV_SECTIONS_SOURCE));
    ASSERT_TRUE(PvSteelSecMgr::Save());
    PvSteelSecMgr::Clear(nullptr);
    EXPECT_TRUE(pv::test::TempDir::Read(folder.File("SectionFile.sf")) ==
                pv::test::TempDir::Read(PV_SYSTEM_CATALOGUE));
}
