// Booleans with several tools in one kernel step give the solid that taking the
// tools one at a time gives.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "acsolid/boolean_count.h"
#include "solid_test_shapes.h"

using namespace solid_test;

namespace {

// A drill along X through the point.
std::unique_ptr<AcDb3dSolid> Drill(double radius, const AcGeVector3d& at) {
    // The 200-long frustum has equal radii, so it is a cylinder about Z. The rotation is the
    // right-hand factor and acts first, laying it along X. The translation then moves it to the
    // point without being turned itself.
    auto drill = std::make_unique<AcDb3dSolid>();
    EXPECT_EQ(drill->createFrustum(200, radius, radius, radius), Acad::eOk);
    drill->transformBy(AcGeMatrix3d::translation(at) *
                       AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kYAxis));
    return drill;
}

// Turns the solid 0.35 radians about a diagonal axis through (10, 0, 0), so its faces meet the
// start box obliquely rather than parallel to it. Ownership passes in and back out.
std::unique_ptr<AcDb3dSolid> Tilted(std::unique_ptr<AcDb3dSolid> solid) {
    solid->transformBy(AcGeMatrix3d::rotation(0.35, AcGeVector3d(1, 1, 0).normal(), {10, 0, 0}));
    return solid;
}

using Tools = std::function<std::vector<std::unique_ptr<AcDb3dSolid>>()>;

struct Measure {
    double volume = 0.0;
    double area = 0.0;
};

// Volume and area together tell apart shapes that agree in one of them. The centroid is needed
// only for the call.
Measure MeasureOf(const AcDb3dSolid& solid) {
    Measure m;
    AcGePoint3d centroid;
    EXPECT_EQ(solid.getMassProp(m.volume, centroid), Acad::eOk);
    m.area = AreaOf(solid);
    return m;
}

}  // namespace

TEST(SolidManyTools, OneStepGivesTheSolidOfOneStepPerTool) {
    // A factory, because booleanOper changes the solid in place and both runs need an untouched
    // 100 x 40 x 40 box.
    const auto start = [] { return Box(100, 40, 40); };
    struct Case {
        const char* name;
        AcDb::BoolOperType operation;
        Tools tools;
    };
    const Case cases[] = {
        {"four holes", AcDb::kBoolSubtract,
         [] {
             std::vector<std::unique_ptr<AcDb3dSolid>> t;
             for (double y : {-30.0, -10.0, 10.0, 30.0}) t.push_back(Drill(4, {y, 0, 5}));
             return t;
         }},
        {"end cut and crossing holes", AcDb::kBoolSubtract,
         [] {
             std::vector<std::unique_ptr<AcDb3dSolid>> t;
             // Before the tilt this box spans x from 35 to 75, and the start box ends at 50, so it
             // takes off that end.
             t.push_back(Tilted(Box(40, 80, 80, {55, 0, 0})));
             t.push_back(Drill(6, {0, 0, 0}));
             t.push_back(Drill(6, {4, 0, 4}));  // overlaps the first hole
             return t;
         }},
        {"one tool and an empty one", AcDb::kBoolSubtract,
         [] {
             std::vector<std::unique_ptr<AcDb3dSolid>> t;
             t.push_back(Drill(5, {0, 0, 0}));
             // A new solid with no shape: it must neither fail the step nor alter the result.
             t.push_back(std::make_unique<AcDb3dSolid>());
             return t;
         }},
        {"overlapping and apart", AcDb::kBoolUnite,
         [] {
             std::vector<std::unique_ptr<AcDb3dSolid>> t;
             t.push_back(Box(20, 60, 20, {0, 0, 0}));
             t.push_back(Tilted(Box(30, 30, 30, {50, 0, 0})));
             // Spans x from 295 to 305, clear of the start box, so the union has two separate
             // pieces.
             t.push_back(Box(10, 10, 10, {300, 0, 0}));
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto stepwise = start();
        for (auto& tool : c.tools()) ASSERT_EQ(stepwise->booleanOper(c.operation, tool.get()), Acad::eOk);

        auto once = start();
        // A second set of tools is needed because the stepwise run has emptied the first. The
        // vector keeps ownership while the list only points at them.
        auto tools = c.tools();
        AcArray<AcDb3dSolid*> list;
        for (auto& tool : tools) list.append(tool.get());
        // The counter is read after the stepwise run and compared by difference, so only the call
        // with the list is counted.
        const std::uint64_t before = acsolid::booleansRun();
        ASSERT_EQ(once->booleanOper(c.operation, list), Acad::eOk);
        EXPECT_EQ(acsolid::booleansRun() - before, 1u);
        for (auto& tool : tools) EXPECT_TRUE(tool->isNull());

        const Measure a = MeasureOf(*stepwise), b = MeasureOf(*once);
        EXPECT_NEAR(b.volume, a.volume, 1e-9 * a.volume);
        EXPECT_NEAR(b.area, a.area, 1e-9 * a.area);
    }
}

TEST(SolidManyTools, UnionIntoAnEmptySolidStartsFromTheFirstTool) {
    AcDb3dSolid empty;
    auto a = Box(10, 10, 10), b = Box(10, 10, 10, {5, 0, 0});
    // The boxes span x from -5 to 5 and from 0 to 10, so their union is 15 x 10 x 10, a volume of
    // 1500.
    ASSERT_EQ(empty.booleanOper(AcDb::kBoolUnite, AcArray<AcDb3dSolid*>{a.get(), b.get()}), Acad::eOk);
    EXPECT_NEAR(MeasureOf(empty).volume, 1500.0, 1e-9);
    EXPECT_TRUE(a->isNull() && b->isNull());

    // Subtracting from an empty solid leaves it empty.
    AcDb3dSolid none;
    auto c = Box(10, 10, 10);
    ASSERT_EQ(none.booleanOper(AcDb::kBoolSubtract, AcArray<AcDb3dSolid*>{c.get()}), Acad::eOk);
    EXPECT_TRUE(none.isNull());
}

TEST(SolidManyTools, UnusableListsChangeNothing) {
    auto solid = Box(10, 10, 10);
    // Long enough to pass right through the box: a subtraction that went ahead would remove 4 x 4
    // x 10 = 160 of its 1000.
    auto tool = Box(4, 4, 40);
    struct Case {
        const char* name;
        AcDb::BoolOperType operation;
        AcArray<AcDb3dSolid*> tools;
    };
    const Case cases[] = {
        {"intersection", AcDb::kBoolIntersect, {tool.get()}},
        {"no tools", AcDb::kBoolSubtract, {}},
        {"a null tool", AcDb::kBoolSubtract, {tool.get(), nullptr}},
        {"itself", AcDb::kBoolUnite, {solid.get()}},
        {"a tool twice", AcDb::kBoolSubtract, {tool.get(), tool.get()}},
    };
    // The cases share one solid and one tool, so each refusal must leave both whole. In the null
    // and repeated cases the first tool is usable, so the list has to be refused before that tool
    // is spent.
    for (const Case& c : cases) {
        EXPECT_EQ(solid->booleanOper(c.operation, c.tools), Acad::eInvalidInput) << c.name;
        EXPECT_NEAR(MeasureOf(*solid).volume, 1000.0, 1e-9) << c.name;
        EXPECT_FALSE(tool->isNull()) << c.name;
    }
}
