/*
 * Checks how the size expressions of plates and link bars become numbers, and how those numbers
 * become variables that other parts can use. PartFixture supplies one member height, one variable
 * item and the resolver that evaluates expressions against them. A size needed for placing must
 * evaluate or the part is refused with a message, whereas publishing a plate's dimensions goes on
 * regardless. A part's dimensions must be published before another part's expression refers to
 * them.
 */
#include <gtest/gtest.h>

#include "PvJointLayout/NodeGeometry.h"
#include "PvJointLayout/PartSizing.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "match_fixture.h"

using namespace jointtest;

namespace {

struct PartFixture {
    PartFixture() : def(Roles(Role("301", "0"))), resolver(*def.matcher, def.variables) {
        CStringArray pairs;
        // Names and values alternate in the array, so this defines _0m_H as 300.
        for (const char* text : {"_0m_H", "300"}) pairs.Add(text);
        def.variables.AddVariableArray(pairs);
        auto item = Described<CVarItemDesc>({{"name", "K1"}});
        // The value and the shown text differ on purpose: the material name expected below is the
        // shown Q345, not 2.
        item->Add(Described<CVarDesc>({{"name", "Name"}, {"value", "2"}, {"showvalue", "Q345"}}).release());
        item->Add(Described<CVarDesc>({{"name", "Material"}, {"value", "2"}}).release());
        items.append(item.release());
    }
    ~PartFixture() {
        // The array holds bare pointers and does not delete them, so the fixture does.
        for (CVarItemDesc* item : items) delete item;
    }
    // Must be declared before the resolver, which is constructed from its matcher and variables;
    // members are initialised in order of declaration.
    Definition def;
    CNodeGeometry resolver;
    AcArray<CVarItemDesc*> items;
};

TEST(PartSizing, PlateSizesEvaluateOrThePlateIsRefused) {
    // _0m_H+100 gives 400. The unknown _9m_H and a plain 0 are refused alike, so a length of zero
    // counts as no length.
    const struct {
        const char* length;
        const char* itemName;
        bool placed;
        const char* message;
    } cases[] = {
        {"_0m_H+100", "K1", true, ""},
        {"_0m_H+100", "", true, ""},
        {"_9m_H", "K1", false, "\n板EP的尺寸无法计算\n"},
        {"0", "K1", false, "\n板EP的尺寸无法计算\n"},
    };
    for (const auto& c : cases) {
        PartFixture parts;
        const auto plate = Described<CPlateDesc>(
            {{"name", "EP"}, {"lenexp", c.length}, {"widthexp", "200"}, {"thickexp", "20"}, {"varitem", c.itemName}});
        CPlateSizes sizes;
        EXPECT_EQ(sizes.Calculate(*plate, parts.items, parts.resolver), c.placed) << c.length;
        EXPECT_EQ(CommandLine(), c.message);
        if (c.placed) {
            EXPECT_EQ(sizes.length, 400);
            // A plate without an item is still placed, with material code 1 and an empty name.
            EXPECT_EQ(sizes.material.code, *c.itemName ? 2 : 1);
            EXPECT_EQ(sizes.material.name, *c.itemName ? "Q345" : "");
        }
    }
}

// Definitions name their plates in Chinese; another part's sizes refer to them.
TEST(PartSizing, APlateNamedInChineseCanBeReferredTo) {
    PartFixture parts;
    const auto endPlate =
        Described<CPlateDesc>({{"name", "端板"}, {"lenexp", "_0m_H"}, {"widthexp", "200"}, {"thickexp", "20"}});
    // This has to precede the stiffener's calculation. It publishes length 300 and thickness 20,
    // from which the stiffener gets 20*10 = 200 and 300/3 = 100.
    CPlateSizes::AddDimensionToVariable(*endPlate, parts.resolver);
    const auto stiffener = Described<CPlateDesc>(
        {{"name", "加劲板"}, {"lenexp", "_端板_Thick*10"}, {"widthexp", "_端板_Len/3"}, {"thickexp", "10"}});
    CPlateSizes sizes;
    ASSERT_TRUE(sizes.Calculate(*stiffener, parts.items, parts.resolver));
    EXPECT_EQ(sizes.length, 200);
    EXPECT_EQ(sizes.width, 100);
    EXPECT_EQ(CommandLine(), "");
}

TEST(PartSizing, PlatePlanesMustBeMutuallyPerpendicular) {
    PartFixture parts;
    const AcGePlane square[3] = {AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis),
                                 AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis),
                                 AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis)};
    EXPECT_TRUE(CPlateSizes::CheckPlanes("EP", square, parts.resolver));
    // The first plane is used twice; the third is still square to both, so it is the pair of equal
    // normals that must be caught.
    const AcGePlane parallel[3] = {square[0], square[0], square[2]};
    EXPECT_FALSE(CPlateSizes::CheckPlanes("EP", parallel, parts.resolver));
    EXPECT_EQ(CommandLine(), "\n板EP的三个定位面不垂直\n");
}

TEST(PartSizing, PlateDimensionsArePublished) {
    PartFixture parts;
    const auto plate =
        Described<CPlateDesc>({{"name", "EP"}, {"lenexp", "_0m_H*1.5"}, {"widthexp", "x"}, {"thickexp", "20"}});
    // The width x does not evaluate and is published as 0, while the other two still get their
    // values: 300*1.5 = 450 and 20.
    CPlateSizes::AddDimensionToVariable(*plate, parts.resolver);
    CString value;
    for (const auto& [name, text] : {std::pair{"_EP_Len", "450"}, {"_EP_Width", "0"}, {"_EP_Thick", "20"}}) {
        ASSERT_TRUE(parts.def.variables.GetVararableValue(name, value)) << name;
        EXPECT_EQ(value, text) << name;
    }
}

TEST(PartSizing, LinkBarLengthMustEvaluate) {
    // The leading underscore and the suffix are cut off; a text having neither, such as K, comes
    // back unchanged.
    EXPECT_EQ(VarItemNameOf("_K1_Len", "_Len"), "K1");
    EXPECT_EQ(VarItemNameOf("_M1_Sect", "_Sect"), "M1");
    EXPECT_EQ(VarItemNameOf("K", "_Len"), "K");
    // The item K1 exists in the fixture but has no Len variable, so naming the item is not enough.
    for (const auto& [length, placed] : {std::pair{"_0m_H", true}, {"_K1_Len", false}}) {
        PartFixture parts;
        const auto bar = Described<CLinkBarDesc>({{"name", "LB"}, {"len", length}});
        CLinkBarSizes sizes;
        EXPECT_EQ(sizes.Calculate(*bar, parts.items, parts.resolver), placed) << length;
        EXPECT_EQ(CommandLine(), placed ? "" : "计算型钢长度出错\n");
    }
}

TEST(PartSizing, LinkBarPublishesLengthAndSection) {
    CStringArray parameters;
    for (const char* text : {"B", "100", "T", "10"}) parameters.Add(text);
    // Flattens the alternating names and values into one text, which makes their order part of the
    // comparison.
    const auto joined = [](const CStringArray& pairs) {
        std::string text;
        for (INT_PTR i = 0; i < pairs.GetSize(); ++i) text += pairs[i].str() + (i % 2 == 0 ? "=" : ";");
        return text;
    };
    // For the equal angle the one thickness T is also published as T1 and T2, ahead of T itself;
    // the H section gets T alone.
    EXPECT_EQ(joined(CLinkBarSizes::VariableArray("LB", 250.5, "热轧等边角钢", parameters)),
              "_LB_Len=250.5;_LB_B=100;_LB_T1=10;_LB_T2=10;_LB_T=10;");
    EXPECT_EQ(joined(CLinkBarSizes::VariableArray("LB", 300, "热轧H型钢", parameters)),
              "_LB_Len=300;_LB_B=100;_LB_T=10;");
}

}  // namespace
