// The kind table and the type factory.

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecType.h"

namespace {

// Codes begin at -1, one below the index: the error kind is entry 0, entry 23 carries code 22 and
// the last of the forty carries code 38. Code that indexes the table by kind must add one.
TEST(SectionKindTable, ListsTheFortyKindsInCodeOrder) {
    const auto table = GetSecKindTable();
    ASSERT_EQ(table.size(), 40u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].code, static_cast<int>(i) - 1);
    EXPECT_STREQ(table.front().name, "错误型钢");
    EXPECT_STREQ(table[23].name, "热轧H型钢（宽翼缘）");
    EXPECT_STREQ(table.back().name, "钢格栅板");
}

TEST(SectionKindTable, NamesAKindAndFallsBackToTheErrorName) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {-1, "错误型钢"}, {0, "热轧普通工字钢"}, {13, "高频焊接轻型H型钢"}, {29, "钢板"},     {30, "梯形钢板"},
        {38, "钢格栅板"}, {39, "错误型钢"},      {99, "错误型钢"},          {-2, "错误型钢"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSecTypeAttName(static_cast<secTypeAttdId>(c.code)), c.name) << "code " << c.code;
    }
}

TEST(SectionKindTable, CountsOnlyTheSevenWeldedKindsAsWelded) {
    // The loop runs past code 38, the last in the table, so that codes with no kind at all must
    // also come back as not welded.
    for (int code = -1; code <= 40; ++code) {
        const bool welded = code == 2 || code == 4 || code == 5 || code == 6 || code == 11 || code == 20 || code == 21;
        EXPECT_EQ(IsWeldedSecKind(static_cast<secTypeAttdId>(code)), welded) << "code " << code;
    }
}

TEST(SecTypeFactory, MakesAnEmptyTypeAnsweringItsOwnCodeForEveryKindWithAClass) {
    for (int code = 0; code <= 38; ++code) {
        // The two plate kinds, 29 and 30, have names in the table but no class, so the factory
        // refuses them; the next test covers that side.
        if (code == 29 || code == 30) continue;
        PvSteelSecType* made = nullptr;
        ASSERT_TRUE(NewSecTypeFromEnum(static_cast<secTypeAttdId>(code), made)) << "code " << code;
        // The factory hands over ownership through its output argument, so the object is wrapped
        // at once.
        std::unique_ptr<PvSteelSecType> type(made);
        secTypeAttdId answered = kSecKindError;
        type->GetTypeAttID(answered);
        EXPECT_EQ(answered, code);
        EXPECT_TRUE(HasSecTypeClass(answered));
        EXPECT_TRUE(type->Empty());
        EXPECT_EQ(type->GetTypePreName(), nullptr);
        EXPECT_EQ(type->TypeFlags(), 0);
        EXPECT_TRUE(type->TypeID().IsEmpty());
    }
}

TEST(SecTypeFactory, RefusesCodesWithoutAClassAndLeavesTheOutputAlone) {
    // An address that is only compared and never dereferenced. Being non-null, it also exposes a
    // factory that writes null when it refuses a code.
    PvSteelSecType* const sentinel = reinterpret_cast<PvSteelSecType*>(0x1);
    for (int code : {29, 30, 39, 99, -1, -2, INT_MIN, INT_MAX}) {
        PvSteelSecType* out = sentinel;
        EXPECT_FALSE(NewSecTypeFromEnum(static_cast<secTypeAttdId>(code), out)) << "code " << code;
        EXPECT_EQ(out, sentinel);
        EXPECT_FALSE(HasSecTypeClass(static_cast<secTypeAttdId>(code)));
    }
}

}  // namespace
