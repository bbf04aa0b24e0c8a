// A straight bar no cut reaches has its box from its section's outlines and placement,
// without building its solid: the box its solid gives, arcs included. A straight bar
// whose ends are each cut by one plane has its solid's vertices, and so its height
// extent, its length and (a section without arcs) its box, from the same data; other
// cuts, and bars of other bodies, leave them to the solid. Those vertices are worked out
// once for each change, and a change works them out again. A calculation builds ahead only
// the bars whose figures do not come from their data.
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "PvEntities/BarBody.h"
#include "PvEntities/MeasuredBodies.h"
#include "PvEntities/SolidGlobal.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

using BarExtentsTest = BarFixture;

void ExpectSameBox(const AcDbExtents& a, const AcDbExtents& b, const char* name) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(a.minPoint()[axis], b.minPoint()[axis], 1e-9) << name << ", axis " << axis;
        EXPECT_NEAR(a.maxPoint()[axis], b.maxPoint()[axis], 1e-9) << name << ", axis " << axis;
    }
}

TEST_F(BarExtentsTest, ABarsBoxIsTheBoxOfItsSolid) {
    const PvSectionID tube = AddSection(kSecSeamlessTube, "热轧无缝钢管", "D159*6", {{"D", 159}, {"T", 6}});
    const PvSectionID channel =
        AddSection(kSecRolledChannel, "热轧普通槽钢", "[20a", {{"H", 200}, {"B", 73}, {"Tw", 7}, {"Tf", 11}});
    const PvSectionID zed =
        AddSection(kSecLippedZ, "薄壁卷边Z型钢", "Z160*60*20*2.5", {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}});
    const PvSectionID tapered = AddTaperedSection(kSecTaperedHSymmetric, "H400~600");
    const auto sectionOf = [](PvSectionID id) { return [id](PvProfiledBar& b) { b.SetSectionID(id); }; };
    const struct {
        const char* name;
        AcGePoint3d from, to;
        std::function<void(PvProfiledBar&)> change;
        bool fromData;
    } cases[] = {
        {"an H column", {1200, 3400, 0}, {1200, 3400, 3600}, {}, true},
        {"an H column turned in its section",
         {1200, 3400, 0},
         {1200, 3400, 3600},
         [](PvProfiledBar& b) { b.SetInsPtInfo(8, 30, -37, 17); },
         true},
        {"a tube column", {-500.5, 20.25, 100}, {-500.5, 20.25, 4200}, sectionOf(tube), true},
        {"a tube sloped in space", {100.25, 200.5, 300}, {4123.7, -2211.3, 3600.05}, sectionOf(tube), true},
        {"a channel column turned",
         {0, 0, 0},
         {0, 0, 3000},
         [channel](PvProfiledBar& b) {
             b.SetSectionID(channel);
             b.SetInsPtInfo(2, 0, 25, 0);
         },
         true},
        {"a lipped Z rafter, sloped", {0, 0, 3000}, {6000, 800, 3900}, sectionOf(zed), true},
        {"a tube, moved, turned and scaled",
         {0, 0, 0},
         {3000, 1000, 0},
         [tube](PvProfiledBar& b) {
             b.SetSectionID(tube);
             b.transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(10, 20, 30)) *
                           AcGeMatrix3d::scaling(0.5));
         },
         true},
        {"a tapered bar", {0, 0, 3600}, {6000, 0, 3600}, sectionOf(tapered), false},
        {"a cut column",
         {0, 0, 0},
         {0, 0, 3000},
         [](PvProfiledBar& b) { b.AddCut({AcGePlane(AcGePoint3d(0, 0, 2500), AcGeVector3d(0.3, 0, -1).normal())}); },
         true},
        {"a sloped beam cut aslant at both ends",
         {100, 200, 3000},
         {6100, 1200, 3600},
         [](PvProfiledBar& b) {
             b.AddCut({AcGePlane(AcGePoint3d(300, 230, 3020), AcGeVector3d(1, 0.3, 0.2).normal())});
             b.AddCut({AcGePlane(AcGePoint3d(5900, 1170, 3580), AcGeVector3d(-1, 0.1, -0.3).normal())});
         },
         true},
        // A cut arc is part of an ellipse, whose box the solid gives.
        {"a cut tube",
         {0, 0, 0},
         {0, 0, 3000},
         [tube](PvProfiledBar& b) {
             b.SetSectionID(tube);
             b.AddCut({AcGePlane(AcGePoint3d(0, 0, 2500), AcGeVector3d(0.3, 0, -1).normal())});
         },
         false},
        {"a notched beam",
         {0, 0, 3600},
         {6000, 0, 3600},
         [](PvProfiledBar& b) {
             b.AddCut({AcGePlane(AcGePoint3d(5800, 0, 3600), AcGeVector3d(-1, 0, 0)),
                       AcGePlane(AcGePoint3d(0, 0, 3700), AcGeVector3d(0, 0, 1))});
         },
         false},
    };
    for (const auto& c : cases) {
        auto bar = NewBar(c.from, c.to);
        if (c.change) c.change(*bar);
        const unsigned long long built = PvSolidBody::SolidsBuilt();
        AcDbExtents fromBody;
        ASSERT_EQ(bar->getGeomExtents(fromBody), Acad::eOk) << c.name;
        // Others may have built their solid already: only the box's agreement tells.
        if (c.fromData) {
            EXPECT_EQ(PvSolidBody::SolidsBuilt(), built) << c.name;
        }
        SolidFactory::Mode mode = *bar->GetSolidMode();
        const std::unique_ptr<AcDb3dSolid> solid(bar->GetSolid(&mode));
        ASSERT_NE(solid, nullptr) << c.name;
        AcDbExtents fromSolid;
        ASSERT_EQ(solid->getGeomExtents(fromSolid), Acad::eOk) << c.name;
        ExpectSameBox(fromBody, fromSolid, c.name);
    }
}

// Every point of one set lies within 1e-9 of a point of the other.
void ExpectSamePoints(const AcGePoint3dArray& a, const AcGePoint3dArray& b, const char* name) {
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (const AcGePoint3d& p : *from) {
            double nearest = 1e300;
            for (const AcGePoint3d& q : *to) nearest = std::min(nearest, p.distanceTo(q));
            EXPECT_LT(nearest, 1e-9) << name << ": " << p.x << ", " << p.y << ", " << p.z;
        }
    }
}

TEST_F(BarExtentsTest, ACutBarsVerticesAreThoseOfItsSolid) {
    const PvSectionID tube = AddSection(kSecSeamlessTube, "热轧无缝钢管", "D159*6", {{"D", 159}, {"T", 6}});
    const PvSectionID channel =
        AddSection(kSecRolledChannel, "热轧普通槽钢", "[20a", {{"H", 200}, {"B", 73}, {"Tw", 7}, {"Tf", 11}});
    const auto plane = [](AcGePoint3d at, AcGeVector3d normal) { return AcGePlane(at, normal.normal()); };
    const struct {
        const char* name;
        AcGePoint3d from, to;
        std::vector<std::vector<AcGePlane>> cuts;  // each cut's planes
        PvSectionID section;
        bool fromData;
    } cases[] = {
        {"a column cut square at its top", {0, 0, 0}, {0, 0, 3000}, {{plane({0, 0, 2500}, {0, 0, -1})}}, {}, true},
        {"a column cut aslant at its top", {0, 0, 0}, {0, 0, 3000}, {{plane({0, 0, 2500}, {0.3, 0.1, -1})}}, {}, true},
        {"a beam cut at both ends, past its start",
         {0, 0, 3600},
         {6000, 0, 3600},
         {{plane({-150, 0, 3600}, {1, 0.2, 0})}, {plane({5900, 0, 3600}, {-1, 0, 0.25})}},
         {},
         true},
        {"a sloped brace cut at both ends",
         {100, 200, 300},
         {4100, 2200, 3300},
         {{plane({300, 300, 450}, {1, 0.5, 0.7})}, {plane({3900, 2100, 3150}, {-1, -0.4, -0.9})}},
         {},
         true},
        {"a tube cut aslant",
         {0, 0, 0},
         {0, 0, 3000},
         {{plane({0, 0, 100}, {0.2, 0, 1})}, {plane({0, 0, 2900}, {0, 0.4, -1})}},
         tube,
         true},
        {"a channel rafter cut at its start",
         {0, 0, 3000},
         {6000, 0, 3900},
         {{plane({200, 0, 3030}, {1, 0, -0.3})}},
         channel,
         true},
        {"a cut of two planes (a notch)",
         {0, 0, 3600},
         {6000, 0, 3600},
         {{plane({5800, 0, 3600}, {-1, 0, 0}), plane({0, 0, 3700}, {0, 0, 1})}},
         {},
         false},
        {"two planes at the start",
         {0, 0, 3600},
         {6000, 0, 3600},
         {{plane({100, 0, 3600}, {1, 0, 0})}, {plane({200, 0, 3600}, {1, 0, 0.5})}},
         {},
         false},
        {"a plane along the bar", {0, 0, 3600}, {6000, 0, 3600}, {{plane({0, 0, 3650}, {0, 0, 1})}}, {}, false},
        {"a plane crossing part of the section past the end",
         {0, 0, 0},
         {0, 0, 3000},
         {{plane({0, 0, 3000}, {0, 1, -0.01})}},
         {},
         false},
    };
    for (const auto& c : cases) {
        auto bar = NewBar(c.from, c.to);
        if (c.section.IsValidId()) bar->SetSectionID(c.section);
        for (const std::vector<AcGePlane>& cut : c.cuts) {
            AcArray<AcGePlane> planes;
            for (const AcGePlane& p : cut) planes.append(p);
            bar->AddCut(planes);
        }
        const auto* body = dynamic_cast<const PvBarBody*>(bar->GetBody());
        ASSERT_NE(body, nullptr) << c.name;
        AcGePoint3dArray fromData;
        ASSERT_EQ(body->VerticesFromData(fromData), c.fromData) << c.name;
        // A length the caller accepts from the vertices is kept without a solid.
        const unsigned long long built = PvSolidBody::SolidsBuilt();
        double kept = 0;
        ASSERT_TRUE(body->KeptSolidLength(*bar->GetSolidMode(), kept, [](double) { return true; })) << c.name;
        EXPECT_EQ(PvSolidBody::SolidsBuilt() == built, c.fromData) << c.name;
        const std::unique_ptr<AcDb3dSolid> solid(bar->GetBody()->GetSolid(nullptr));
        ASSERT_NE(solid, nullptr) << c.name;
        AcGePoint3dArray vertices;
        ASSERT_EQ(solid->getVertices(vertices), Acad::eOk) << c.name;
        double low = 0, high = 0, solidLow = 0, solidHigh = 0, solidLength = 0;
        ASSERT_TRUE(bar->GetHeightExtent(low, high)) << c.name;
        ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(solid.get(), solidLow, solidHigh)) << c.name;
        EXPECT_NEAR(low, solidLow, 1e-9) << c.name;
        EXPECT_NEAR(high, solidHigh, 1e-9) << c.name;
        ASSERT_TRUE(body->SolidLength(solid.get(), solidLength)) << c.name;
        EXPECT_NEAR(kept, solidLength, 1e-9) << c.name;
        if (c.fromData) ExpectSamePoints(fromData, vertices, c.name);
    }
}

// The vertices a cut bar's height extent, box and length share are worked out again
// after each change: a cut added at the start, then the bar moved.
TEST_F(BarExtentsTest, ACutBarsFiguresFollowEachChange) {
    auto bar = NewBar({0, 0, 0}, {0, 0, 3000});
    bar->AddCut({AcGePlane(AcGePoint3d(0, 0, 2500), AcGeVector3d(0.3, 0, -1).normal())});
    const auto* body = dynamic_cast<const PvBarBody*>(bar->GetBody());
    ASSERT_NE(body, nullptr);
    const std::function<void(PvProfiledBar&)> changes[] = {
        {},
        [](PvProfiledBar& b) { b.AddCut({AcGePlane(AcGePoint3d(0, 0, 200), AcGeVector3d(0.1, 0.2, 1).normal())}); },
        [](PvProfiledBar& b) { b.transformBy(AcGeMatrix3d::translation(AcGeVector3d(50, -20, 400))); },
    };
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        if (changes[step]) changes[step](*bar);
        double low = 0, high = 0, length = 0;
        AcDbExtents box;
        ASSERT_TRUE(bar->GetHeightExtent(low, high)) << "step " << step;
        ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk) << "step " << step;
        ASSERT_TRUE(body->KeptSolidLength(*bar->GetSolidMode(), length, [](double) { return true; }))
            << "step " << step;
        const std::unique_ptr<AcDb3dSolid> solid(bar->GetBody()->GetSolid(nullptr));
        ASSERT_NE(solid, nullptr) << "step " << step;
        double solidLow = 0, solidHigh = 0, solidLength = 0;
        AcDbExtents solidBox;
        ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(solid.get(), solidLow, solidHigh));
        ASSERT_EQ(solid->getGeomExtents(solidBox), Acad::eOk);
        ASSERT_TRUE(body->SolidLength(solid.get(), solidLength));
        EXPECT_NEAR(low, solidLow, 1e-9) << "step " << step;
        EXPECT_NEAR(high, solidHigh, 1e-9) << "step " << step;
        EXPECT_NEAR(length, solidLength, 1e-9) << "step " << step;
        ExpectSameBox(box, solidBox, "a cut column");
    }
}

}  // namespace

// The bars a calculation notes to build ahead are those whose height extent, length (and a
// uniform bar's box) their data do not give: a straight bar no cut reaches, a bar cut at
// each end by one plane and an uncut tapered bar are measured unbuilt, and give the
// figures their solids give without building one.
TEST_F(BarExtentsTest, OnlyBarsNotMeasuredFromTheirDataAreBuiltAheadOfARun) {
    const PvSectionID tube = AddSection(kSecSeamlessTube, "热轧无缝钢管", "D159*6", {{"D", 159}, {"T", 6}});
    const PvSectionID tapered = AddTaperedSection(kSecTaperedHSymmetric, "(400~600)*200*8*10");
    const AcGePlane endCut(AcGePoint3d(5900, 0, 3600), AcGeVector3d(-1, 0, 0.25).normal());
    const struct {
        const char* name;
        PvSectionID section;
        std::vector<AcGePlane> cut;  // the planes of one cut, none for an uncut bar
        bool fromData;
    } cases[] = {
        {"an uncut H beam", {}, {}, true},
        {"an H beam cut at its end", {}, {endCut}, true},
        {"an uncut tapered beam", tapered, {}, true},
        {"a tapered beam cut at its end", tapered, {endCut}, false},
        {"a tube cut at its end (an ellipse's box)", tube, {endCut}, false},
        {"a notched H beam", {}, {endCut, AcGePlane(AcGePoint3d(0, 0, 3700), AcGeVector3d(0, 0, 1))}, false},
    };
    for (const auto& c : cases) {
        auto bar = NewBar({0, 0, 3600}, {6000, 0, 3600});
        if (c.section.IsValidId()) bar->SetSectionID(c.section);
        ASSERT_EQ(dynamic_cast<const PvTaperedBarBody*>(bar->GetBody()) != nullptr, c.section == tapered) << c.name;
        if (!c.cut.empty()) {
            AcArray<AcGePlane> planes;
            for (const AcGePlane& plane : c.cut) planes.append(plane);
            bar->AddCut(planes);
        }
        const AcDbObjectId id = append(bar.release());
        AcDbObjectIdArray ids;
        ids.append(id);
        pventities::SolidsOnLoan noted;
        EXPECT_EQ(noted.Note(ids).isEmpty(), c.fromData) << c.name;

        PvProfiledBar* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk) << c.name;
        const auto* body = dynamic_cast<const PvBarBody*>(open->GetBody());
        ASSERT_NE(body, nullptr) << c.name;
        const unsigned long long built = PvSolidBody::SolidsBuilt();
        double low = 0, high = 0, length = 0;
        EXPECT_TRUE(open->GetHeightExtent(low, high)) << c.name;
        // As a run books it: an uncut bar's from its path, a cut one's from its vertices.
        EXPECT_TRUE(body->UncutStraightLength(length) ||
                    body->KeptSolidLength(*open->GetSolidMode(), length, [](double) { return true; }))
            << c.name;
        if (c.fromData) {
            EXPECT_EQ(PvSolidBody::SolidsBuilt(), built) << c.name;
        }
        SolidFactory::Mode mode = *open->GetSolidMode();
        const std::unique_ptr<AcDb3dSolid> solid(body->GetSolid(&mode));
        ASSERT_NE(solid, nullptr) << c.name;
        double solidLow = 0, solidHigh = 0, solidLength = 0;
        ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(solid.get(), solidLow, solidHigh)) << c.name;
        ASSERT_TRUE(body->SolidLength(solid.get(), solidLength)) << c.name;
        EXPECT_NEAR(low, solidLow, 1e-9) << c.name;
        EXPECT_NEAR(high, solidHigh, 1e-9) << c.name;
        EXPECT_NEAR(length, solidLength, 1e-9) << c.name;
        open->close();
    }
}

// A later run notes the same objects, unchanged, again and again; a note that found every
// body measured and none holding a solid is taken again as it was. Each change between two
// notes must still reach the second: a bar changed for write, a body's figures dropped
// under a read open, a solid built since (that bar keeps it past the loan), a bar brought
// back by undo.
TEST_F(BarExtentsTest, ANoteTakenAgainStillSeesEachChange) {
    const AcGePlane notch(AcGePoint3d(0, 0, 3700), AcGeVector3d(0, 0, 1));
    const auto notchedBar = [&](double y) {
        auto bar = NewBar({0, y, 3600}, {6000, y, 3600});
        AcArray<AcGePlane> planes;
        planes.append(notch);
        bar->AddCut(planes);
        return append(bar.release());
    };
    const auto withBody = [](AcDbObjectId id, AcDb::OpenMode mode, const std::function<void(PvSolidBody&)>& use) {
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, id, mode), Acad::eOk);
        ASSERT_NE(bar->GetBody()->AsSolidBody(), nullptr);
        use(*bar->GetBody()->AsSolidBody());
        bar->close();
    };
    // Measured as a run measures it, its solid gone after.
    const auto measure = [&](AcDbObjectId id) {
        withBody(id, AcDb::kForRead, [](PvSolidBody& body) {
            double low = 0, high = 0;
            EXPECT_TRUE(body.GetHeightExtent(low, high));
            body.ReleaseSolids();
        });
    };
    enum class Change { kNone, kMovedForWrite, kDroppedUnderRead, kSolidBuilt, kErasureUndone };
    const struct {
        const char* name;
        Change change;
        bool firstNoted;  // whether the second note gives the first bar
    } cases[] = {
        {"nothing changed", Change::kNone, false},
        {"the bar moved", Change::kMovedForWrite, true},
        {"its solid destroyed under a read open", Change::kDroppedUnderRead, true},
        {"a solid built for it since", Change::kSolidBuilt, false},
        {"an unmeasured bar's erasure undone", Change::kErasureUndone, true},
    };
    double y = 0;
    for (const auto& c : cases) {
        const AcDbObjectId first = notchedBar(y += 1000), second = notchedBar(y += 1000);
        AcDbObjectIdArray ids;
        ids.append(first);
        ids.append(second);
        measure(second);
        if (c.change == Change::kErasureUndone) {
            db_->beginCommand("ERASE");
            withBody(first, AcDb::kForWrite, [](PvSolidBody& body) { body.GetOwner()->erase(); });
            db_->endCommand();
        } else {
            measure(first);
        }
        EXPECT_TRUE(pventities::SolidsOnLoan().Note(ids).isEmpty()) << c.name;
        EXPECT_TRUE(pventities::SolidsOnLoan().Note(ids).isEmpty()) << c.name;

        switch (c.change) {
            case Change::kNone: break;
            case Change::kMovedForWrite:
                withBody(first, AcDb::kForWrite, [](PvSolidBody& body) {
                    EXPECT_EQ(body.GetOwner()->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 300))),
                              Acad::eOk);
                });
                break;
            case Change::kDroppedUnderRead:
                withBody(first, AcDb::kForRead, [](PvSolidBody& body) { body.DestroySolid(); });
                break;
            case Change::kSolidBuilt:
                withBody(first, AcDb::kForRead, [](PvSolidBody& body) { EXPECT_NE(body.CachedSolid(), nullptr); });
                break;
            case Change::kErasureUndone: ASSERT_EQ(db_->undo(), Acad::eOk) << c.name; break;
        }
        pventities::SolidsOnLoan lent;
        const AcDbObjectIdArray noted = lent.Note(ids);
        EXPECT_EQ(noted.contains(first), c.firstNoted) << c.name;
        EXPECT_FALSE(noted.contains(second)) << c.name;
        if (c.change != Change::kSolidBuilt) continue;
        // A body that held its solid when noted keeps it past the loan; one built meanwhile goes.
        withBody(second, AcDb::kForRead, [](PvSolidBody& body) { EXPECT_NE(body.CachedSolid(), nullptr); });
        lent.Release();
        withBody(first, AcDb::kForRead, [](PvSolidBody& body) { EXPECT_TRUE(body.HoldsSolids()); });
        withBody(second, AcDb::kForRead, [](PvSolidBody& body) { EXPECT_FALSE(body.HoldsSolids()); });
    }
}
