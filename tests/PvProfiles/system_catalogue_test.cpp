// The system folder's catalogue as the build generates it from its readable source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogue_builder.h"
#include "catalogue_fixture.h"
#include "section_source.h"
#include "win32/message_sink.h"

namespace {

using pv::sections::CellNumber;
using pv::sections::TableRow;
using pv::sections::TypeSpec;

// Searches depth first: the types held by a node come before those of its child nodes, and the
// first match wins. Null types and null child nodes are skipped, and a type whose name cannot be
// read counts as no match. The returned pointer stays owned by the tree, so it is valid only while
// the catalogue holds that type; nullptr means that no node has the name.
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
    // GetNextSecSize takes the size it last gave and overwrites the same variable with the next,
    // so the loop ends at the first call that returns false. A type without sizes fails the first
    // call and counts 0.
    for (bool more = type.GetFirstSecSize(size); more; more = type.GetNextSecSize(*size, size)) ++count;
    return count;
}

// The name a row's size has: named by the table or by the type's own rule.
CString ExpectedName(const PvSteelSecType& type, const TypeSpec& spec, const TableRow& row) {
    PvSteelSec probe;
    for (const auto& param : spec.params) probe.SetParamValue(param.key.c_str(), CellNumber(row, param.column));
    // The type makes the name itself from the probe, so a name taken from the table has to be in
    // place before GenSecSizeName runs. The result serves as the key for a lookup;
    // SizesResolveByTheNamesUsersType checks names written out by hand.
    if (!spec.nameColumn.empty()) probe.SetSizeName(row.at(spec.nameColumn).c_str());
    EXPECT_TRUE(type.GenSecSizeName(probe));
    return probe.SizeName();
}

double TableSurface(const TableRow& row) {
    // An empty printed cell falls back to the calculated column. at() throws for a missing column,
    // so a table needs surface_m2_per_m even where its cells are empty.
    return row.at("surface_m2_per_m").empty() ? CellNumber(row, "surface_calc_m2_per_m")
                                              : CellNumber(row, "surface_m2_per_m");
}

// The table's area in mm², read from its text with the decimal point moved two
// places, so it is the value nearest the printed one.
double TableAreaInSquareMillimetres(const TableRow& row) {
    std::string text = row.at("area_cm2");
    const std::size_t point = text.find('.');
    // For "26.92" the point is at 2 and goes to 4, giving "2692."; "12" counts as having its point
    // at the end and becomes "1200.". Multiplying the parsed number by 100 could round a second
    // time and miss an exact comparison.
    const std::size_t newPoint = (point == std::string::npos ? text.size() : point) + 2;
    if (point != std::string::npos) text.erase(point, 1);
    // "7.5" has become "75" but needs its point at 3, so it is padded to "750"; insert throws when
    // the position lies past the end of the text.
    if (text.size() < newPoint) text.append(newPoint - text.size(), '0');
    text.insert(newPoint, ".");
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

class SystemCatalogue : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The generated catalogue has to be in place before Load, so that the tests see the
        // build's output. The tables are read separately into types_, which gives expected values
        // that did not pass through the catalogue file.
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
        // Starting from the error kind makes a call that sets nothing show up as a mismatch below.
        secTypeAttdId kind = kSecKindError;
        type->GetTypeAttID(kind);
        EXPECT_EQ(kind, spec.kind);
        // The row loop finds sizes that are missing; only this count finds sizes that the tables
        // do not have.
        EXPECT_EQ(SizeCount(*type), static_cast<int>(spec.rows.size()));
        for (const TableRow& row : spec.rows) {
            ++rows;
            const CString name = ExpectedName(*type, spec, row);
            const PvSteelSec* size = nullptr;
            ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName(spec.name.c_str(), name, size)) << name.GetString();
            for (const auto& param : spec.params) {
                double value = 0;
                EXPECT_TRUE(size->GetParamValue(param.key.c_str(), value));
                // Compared without a tolerance: the catalogue must give back the very double that
                // the table's text parses to.
                EXPECT_EQ(value, CellNumber(row, param.column)) << name.GetString() << " " << param.key;
            }
            double weight = 0;
            double surface = 0;
            EXPECT_TRUE(size->GetWeightPerMeter(weight));
            EXPECT_TRUE(size->GetAreaPerMeter(surface));
            EXPECT_EQ(weight, CellNumber(row, "mass_kg_per_m")) << name.GetString();
            EXPECT_EQ(surface, TableSurface(row)) << name.GetString();
            // Some rows may print no area, and those are left out of the comparison.
            if (!row.at("area_cm2").empty()) {
                double area = 0;
                EXPECT_TRUE(size->GetSectArea(area));
                EXPECT_EQ(area, TableAreaInSquareMillimetres(row)) << name.GetString();
            }
        }
    }
    // Without a fixed total, a source that read as empty would pass, since the loops would then
    // check nothing. Adding or removing table rows means changing this number.
    EXPECT_EQ(rows, 2185);  // every row of the tables
}

TEST_F(SystemCatalogue, WeldedKindsHaveTypesWithoutSizesThatUsersExtend) {
    for (secTypeAttdId kind : {kSecWeldedH, kSecWeldedL, kSecTaperedHSymmetric, kSecTaperedHOneSided, kSecWeldedLightH,
                               kSecWeldedBox, kSecCruciform}) {
        PvSteelSecType* type = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::GetSecTypeFromEnum(kind, type)) << kind;
        EXPECT_TRUE(type->Empty()) << kind;
        EXPECT_TRUE(type->IsAllowAddSecSize()) << kind;
        // A user who adds a size needs at least one visible parameter to fill in.
        EXPECT_GT(type->GetParamTableCount(PvSteelSecType::VisibleTable), 0) << kind;
    }
}

TEST_F(SystemCatalogue, BothTypesOfTheMediumFlangeKindAreReachableByKind) {
    std::vector<PvSteelSecType*> types;
    ASSERT_TRUE(PvSteelSecMgr::GetSecTypesFromEnum(kSecRolledHMedium, types));
    std::vector<std::string> prefixes;
    for (const PvSteelSecType* type : types) prefixes.emplace_back(type->GetTypePreName());
    // Comparing whole vectors fixes the order as well as the content, so types.back() below is the
    // "HT" type.
    EXPECT_EQ(prefixes, (std::vector<std::string>{"HM", "HT"}));
    EXPECT_GT(SizeCount(*types.back()), 0);
}

TEST_F(SystemCatalogue, HoldsTheTypesAndGroupsThatTheUpgradeCarriesOver) {
    CString name;
    PvSteelSecType* type = nullptr;
    // The lookup goes by id and the check by name, so two types that swapped ids would fail here.
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 0), type));
    type->GetSecTypeName(name);
    EXPECT_EQ(name, "十字形截面");
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 1), type));
    type->GetSecTypeName(name);
    EXPECT_EQ(name, "焊接箱形截面");

    std::vector<std::string> groups;
    // Only the root's direct children are listed, so a group moved deeper into the tree would be
    // missed. Further groups are allowed, and their order does not matter.
    for (const auto& child : *root_->pChildNodes) groups.emplace_back(child->strName.GetString());
    for (const char* group : {"H型钢", "角钢", "钢管"}) {
        EXPECT_NE(std::find(groups.begin(), groups.end(), group), groups.end()) << group;
    }
}

TEST_F(SystemCatalogue, SizesResolveByTheNamesUsersType) {
    // Each kind's own naming rule, over the tables' sizes: H and T sections by height
    // and width, I-beams and channels by their designation, angles, tubes and
    // cold-formed sections by their dimensions. Trailing blanks are not part of a name.
    const struct {
        const char* type;
        const char* size;
        const char* key;
        double value;
    } cases[] = {
        {"热轧H型钢（宽翼缘）", "HW200*204", "Tw", 12},
        {"热轧H型钢（中翼缘）", "HM294*200", "Tf", 12},
        {"热轧H型钢（窄翼缘）", "HN400*200", "Tf", 13},
        {"热轧H型钢（窄翼缘）", "HN400*200 ", "Tw", 8},
        {"热轧H型钢（薄壁）", "HT95*48", "Tw", 3.2},
        {"热轧T型钢（窄翼缘）", "TN200*200", "Tf", 13},
        {"热轧普通工字钢", "I20a", "H", 200},
        {"热轧普通槽钢", "[20a", "H", 200},
        {"热轧等边角钢", "L100*10", "T", 10},
        {"热轧不等边角钢", "L100*63*6", "b", 63},
        {"薄壁方钢管", "□100*4", "B", 100},
        {"薄壁矩形钢管", "□100*50*4", "H", 100},
        {"焊接薄壁钢管", "φ219.1*6", "D", 219.1},
        {"薄壁卷边槽钢", "C160*60*20*2.5", "A", 20},
        {"薄壁卷边Z型钢", "Z160*60*20*2.5", "T", 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.size);
        const PvSteelSec* size = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName(c.type, c.size, size));
        double value = 0;
        EXPECT_TRUE(size->GetParamValue(c.key, value));
        // 3.2 and 219.1 have no exact binary form, but the literal here and the same decimal in
        // the table round to the same double, so exact equality holds.
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(SystemCatalogue, EveryTextComesBackAsWritten) {
    // The file holds code page 936: a character it cannot hold would come back as "?".
    std::vector<std::string> texts;
    for (const TypeSpec& spec : types_) {
        PvSteelSecType* type = FindTypeByName(*root_, spec.name);
        // A type name altered on its way through the file would no longer equal the source's name,
        // so the search itself would come back empty.
        ASSERT_NE(type, nullptr) << spec.name;
        texts.push_back(spec.name);
        texts.emplace_back(type->GetTypePreName());
        // The flag has to be set before AllShown is counted, or the loop would pass over the
        // hidden parameters' texts.
        type->SetShowHideData(true);  // lists the hidden table too
        for (int i = 0; i < type->GetParamTableCount(PvSteelSecType::AllShown); ++i) {
            CString shown;
            type->GetShowName(i, shown);
            texts.emplace_back(shown.GetString());
        }
        const PvSteelSec* size = nullptr;
        for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size)) {
            texts.emplace_back(size->SizeName().GetString());
        }
    }
    // The check relies on the source itself using no "?" in these texts; one written there on
    // purpose would fail too.
    for (const std::string& text : texts) EXPECT_EQ(text.find('?'), std::string::npos) << text;
}

using CatalogueBuilder = CatalogueTest;

TEST_F(CatalogueBuilder, RefusesSourceTheCatalogueFileCannotHold) {
    pv::ui::RecordingMessageSink boxes;
    // Message boxes raised by the builder go to the recorder while this scope lives. It is
    // declared after the recorder, so it ends first and never refers to a destroyed sink.
    pv::ui::ScopedMessageSink scope(boxes);
    // Makes a small type without rows, so that each case differs only in the prefix or parameters
    // meant to be refused.
    auto type = [](const char* prefix, std::vector<pv::sections::ParamSpec> params) {
        TypeSpec spec;
        spec.name = "type";
        spec.kind = kSecWeldedH;
        spec.prefix = prefix;
        spec.params = std::move(params);
        return spec;
    };
    const struct {
        const char* what;
        TypeSpec spec;
    } cases[] = {
        {"a prefix outside code page 936", type("H²", {{"H", "", "h"}})},
        {"a shown text outside code page 936", type("H", {{"s", "", "m²/m"}})},
        {"a parameter listed twice", type("H", {{"H", "", "h"}, {"H", "", "h2"}})},
    };
    for (const auto& c : cases) {
        // The manager's catalogue is shared static state, and each case names its type "type".
        // Starting afresh keeps a leftover from the previous case from causing the throw as a
        // duplicate name.
        PvSteelSecMgr::Clear(nullptr);
        PvSteelSecMgr::Load();
        EXPECT_THROW(pv::sections::BuildCatalogue({c.spec}), pv::sections::SourceError) << c.what;
    }
    // Components name their sections by the type's name: one list line per name.
    PvSteelSecMgr::Clear(nullptr);
    PvSteelSecMgr::Load();
    const TypeSpec once = type("H", {{"H", "", "h"}});
    // The prefixes "H" and "HX" differ, so the shared name is the only clash between the two
    // types.
    EXPECT_THROW(pv::sections::BuildCatalogue({once, type("HX", {{"H", "", "h"}})}), pv::sections::SourceError);
}

TEST(SystemCatalogueSource, GeneratedBytesAreReproducible) {
    // The same source gives the same file, so the build output is stable.
    pv::test::TempDir folder;
    // The folder is set before Load and Save, so the new file lands in the temporary folder, away
    // from the catalogue it is compared with.
    CComData::SetComParPrjDir(folder.path().c_str());
    PvSteelSecMgr::Load();
    pv::sections::BuildCatalogue(pv::sections::ReadCatalogueSource(PV_SECTIONS_SOURCE));
    ASSERT_TRUE(PvSteelSecMgr::Save());
    // Empties the shared catalogue, so that the built types do not reach a test that runs later in
    // this process.
    PvSteelSecMgr::Clear(nullptr);
    // EXPECT_TRUE on the comparison, unlike EXPECT_EQ, does not print both files' bytes on a
    // failure.
    EXPECT_TRUE(pv::test::TempDir::Read(folder.File("SectionFile.sf")) == pv::test::TempDir::Read(PV_SYSTEM_CATALOGUE));
}
