#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PvAttribStore/InterItem.h"
#include "PvBaseTools/PVLayerFun.h"
#include "PvEntities/BodyBatch.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SolidBody.h"
#include "PvRuleStore/PvRuleStore.h"
#include "PvSolids/SolidFactory.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/ContactSolids.h"
#include "QuantityRun/MemberCalculator.h"
#include "QuantityRun/NumberText.h"
#include "PvToolbox/CalMethod.h"
#include "acdb/block_table.h"
#include "acdbgeom/polyline.h"
#include "acsolid/boolean_count.h"
#include "acsolid/solid3d.h"
#include "contacts_ahead.h"
#include "solids_ahead.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"
#include "quantity_project_fixture.h"

namespace {

class MemberCalculatorTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        ResetCalLog();
        beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {6000, 0, 1000});
    }

    // The object opened for read and closed again, as a run reads the drawing's other
    // objects; null when it cannot be opened.
    template <class T>
    static T* ReadClosed(const AcDbObjectId& id) {
        T* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
        object->close();
        return object;
    }

    // The beam on its kind's layer, where a run over its kind finds it, and the kind's
    // coating item ticked or not.
    void ReadyBeamForARun(bool coating) {
        AcDbEntity* beam = nullptr;
        ASSERT_EQ(acdbOpenObject(beam, beam_, AcDb::kForWrite), Acad::eOk);
        beam->setLayer(CPVLayerFun::GetLayerByObjName(kBeam, "", true, 0));
        beam->close();
        CStringArray pairs;
        pairs.Add("外露面积");
        pairs.Add(coating ? "1" : "0");
        ASSERT_TRUE(CFaceSysRule::SetCalItemsSet("钢结构\\梁\\主梁", pairs));
    }
    // A run over the beams' kind, and the beam's rows it filed.
    std::string RunOverBeams() {
        CCalQuantityDlg dialog;
        dialog.m_leafDirs.Add("钢结构\\梁\\主梁");
        CCalRun calculation;
        calculation.SetDialog(&dialog);
        calculation.Run();
        CStringArray steel, bolts, items;
        EXPECT_TRUE(CFaceUser::GetPicComponent(HandleToText(beam_), &steel, &bolts, &items));
        std::string rows;
        for (const CStringArray* texts : {&steel, &items})
            for (INT_PTR i = 0; i < texts->GetSize(); ++i) rows += (*texts)[i].GetString() + std::string("\n");
        return rows;
    }
    // The beam placed on a new line.
    void PlaceBeam(const AcGePoint3d& start, const AcGePoint3d& end) {
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForWrite), Acad::eOk);
        auto* pos = new ObjXBLIPos();
        const AcDbLine path(start, end);
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        bar->close();
    }
    // The text of the beam's coating area.
    std::string BeamCoatingText() {
        double value = 0;
        CString text, error;
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(MemberCoatingArea(*bar, value, text, error));
        bar->close();
        return text.GetString();
    }
    static std::string ItemText(const CCalculator& calculator, const char* item) {
        for (const auto& row : calculator.Result().ItemRows())
            if (row->itemName == item) return row->valueText.GetString();
        return "(none)";
    }

    // A node on the members (the beam unless named) with one plate of 400 x 400 x 20
    // centred at the point, lying flat, and as many more centred at the points named.
    AcDbObjectId PlateNode(const AcGePoint3d& centre, std::vector<AcDbObjectId> members = {},
                           const std::vector<AcGePoint3d>& more = {}) {
        if (members.empty()) members.push_back(beam_);
        const AcDbObjectId node = AddNode("钢结构\\节点\\梁柱节点\\JD-1", centre, {});
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForWrite), Acad::eOk);
        auto* record = new CNodeLocalize(static_cast<int>(members.size()), static_cast<int>(1 + more.size()), 0, 0, 0);
        std::vector<AcGePoint3d> centres = {centre};
        centres.insert(centres.end(), more.begin(), more.end());
        for (std::size_t i = 0; i < centres.size(); ++i) {
            auto* plate = new PvSteelPlate();
            plate->SetSizes(400, 400, 20);
            const AcGePoint3d& at = centres[i];
            plate->SetPlane({AcGePlane(at, AcGeVector3d::kXAxis), AcGePlane(at, AcGeVector3d::kYAxis),
                             AcGePlane(at, AcGeVector3d::kZAxis)});
            record->GetPlate(static_cast<int>(i))->SetRealPlate(plate);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            PvProfiledBar* bar = nullptr;
            EXPECT_EQ(acdbOpenObject(bar, members[i], AcDb::kForWrite), Acad::eOk);
            record->GetMember(static_cast<int>(i))->SetRealMember(bar);
            bar->AddMemberLocalize(node);
            bar->close();
        }
        record->SetRealNodeId(node);
        open->SetNodeLocalize(record);
        for (const AcDbObjectId& member : members) open->AddBarReactor(member);
        open->close();
        return node;
    }

    AcDbObjectId beam_;
};

TEST_F(MemberCalculatorTest, AMembersExposedAreaIsItsOutlineAlongItsLength) {
    CMemberCalculator calculator(beam_, CCalculator::kModeCheck);
    AcDbObjectIdArray ids;
    ASSERT_TRUE(calculator.Calculate(ids));
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
    const AcDbPolyline* outline = nullptr;
    ASSERT_TRUE(bar->GetSteelSec()->GetSingleArea(outline));
    const double perimeter = CalMethod::getLengthOfCurve(outline) * 1e-3;
    bar->close();
    EXPECT_NEAR(calculator.Result().ItemRows()[2]->value, perimeter * 6, perimeter * 6 * 0.003);
    EXPECT_EQ(ItemText(calculator, "外露面积"), ItemText(calculator, "外露面积").substr(0, 5) + "(实体面积)");
}

// A plate lying on the beam's top flange covers 400 x 150 of it.
TEST_F(MemberCalculatorTest, ACalculationAfterAChangeReadsTheMembersLineGradeAndPositionAnew) {
    struct Calculated {
        double length;
        int steelCode;
        std::string position;
        std::string ownPosition;  // the member's position read without the calculator
    };
    const auto calculate = [this] {
        CMemberCalculator calculator(beam_, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator.Calculate(ids));
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
        CString own;
        bar->GetAxisPos(own);
        bar->close();
        const auto& rows = calculator.Result().SteelRows();
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? Calculated{}
                            : Calculated{rows[0]->length, rows[0]->steelCode, calculator.GetPosition().GetString(),
                                         own.GetString()};
    };
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", "Q235"));
    const Calculated before = calculate();
    EXPECT_EQ(before.length, 6000);
    EXPECT_EQ(before.steelCode, 1);
    EXPECT_EQ(before.position, before.ownPosition);

    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", "Q345"));
    PlaceBeam({0, 0, 2000}, {4500, 0, 2000});
    const Calculated after = calculate();
    EXPECT_EQ(after.length, 4500);
    EXPECT_EQ(after.steelCode, 3);
    EXPECT_EQ(after.position, after.ownPosition);
    EXPECT_NE(after.position, before.position);
}

TEST_F(MemberCalculatorTest, AContactIsIntersectedOnceAndForgottenWhenEitherSideChanges) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    const auto coveredRecord = [&]() -> CMemberLocalize* {
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
        CMemberLocalize* record = open->GetNodeLocalize()->GetMember(0);
        open->close();
        return record;
    };
    const auto nodeArea = [&] {
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
        double value = 0;
        CString text, error;
        EXPECT_TRUE(NodeCoatingArea(*open, value, text, error));
        open->close();
        return std::string(text.GetString());
    };
    const auto memberCovered = [&] {
        CMemberCalculator calculator(beam_, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator.Calculate(ids));
        const std::string text = ItemText(calculator, "外露面积");
        return text.substr(text.find(" - ") + 3);
    };

    EXPECT_EQ(nodeArea(), "0.352(实体面积) - 0.060(遮盖面积)");
    ASSERT_TRUE(coveredRecord()->HasCaledCommonArea());
    // The member takes the node's answer instead of intersecting again.
    coveredRecord()->SetCommonArea(0.5);
    EXPECT_EQ(memberCovered(), "0.500(遮盖面积)");

    ForgetCoveredAreas(beam_);
    EXPECT_FALSE(coveredRecord()->HasCaledCommonArea());
    EXPECT_EQ(memberCovered(), "0.060(遮盖面积)");
    coveredRecord()->SetCommonArea(0.5);
    ForgetCoveredAreas(node);
    EXPECT_EQ(nodeArea(), "0.352(实体面积) - 0.060(遮盖面积)");
    coveredRecord()->SetCommonArea(0.5);
    ClearCoveredAreas();
    EXPECT_FALSE(coveredRecord()->HasCaledCommonArea());

    // Opening either side for a change is enough to forget.
    for (const AcDbObjectId& changed : {beam_, node}) {
        nodeArea();
        ASSERT_TRUE(coveredRecord()->HasCaledCommonArea());
        AcDbObject* open = nullptr;
        ASSERT_EQ(acdbOpenObject(open, changed, AcDb::kForWrite), Acad::eOk);
        open->close();
        EXPECT_FALSE(coveredRecord()->HasCaledCommonArea()) << (changed == node ? "node" : "beam");
    }
}

// A run starts with no contact kept: one kept from before (here a wrong one planted) is
// intersected again, so the run's coating area is that of the drawing as it is.
TEST_F(MemberCalculatorTest, ARunIntersectsAgainTheContactsKeptBeforeIt) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    ReadyBeamForARun(true);
    PvSteelNode* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
    CMemberLocalize* record = open->GetNodeLocalize()->GetMember(0);
    open->close();
    record->SetCommonArea(0.5);
    record->SetHasCaledCommonArea(true);

    CCalQuantityDlg dialog;
    dialog.m_leafDirs.Add("钢结构\\梁\\主梁");
    CCalRun run;
    run.SetDialog(&dialog);
    run.Run();

    EXPECT_NEAR(record->GetCommonArea(), 0.060, 0.0005);
    CStringArray steel, bolts, items;
    ASSERT_TRUE(CFaceUser::GetPicComponent(HandleToText(beam_), &steel, &bolts, &items));
    ASSERT_GE(items.GetSize(), 4);
    EXPECT_NE(items[4].Find("0.060(遮盖面积)"), -1) << items[4].GetString();
}

// A later run takes the coating area an earlier run measured while the member, its nodes
// and their parts stay as they were, and asks the kernel for nothing; a change of a part
// made in the node's record (no open of the node for write) or of the member has the
// area measured anew. The plate covers its length across the beam's 150 wide flange.
TEST_F(MemberCalculatorTest, ALaterRunTakesTheCoatingAreaKeptWhileNothingItDependsOnChanged) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    ReadyBeamForARun(true);
    const auto run = [this](std::uint64_t& booleans) {
        const std::uint64_t before = acsolid::booleansRun();
        const std::string rows = RunOverBeams();
        booleans = acsolid::booleansRun() - before;
        return rows;
    };
    std::uint64_t first = 0, later = 0, resized = 0, moved = 0;
    // The beam's coating area: its skin's area less what the plate covers.
    const auto coating = [](const std::string& rows) {
        const std::size_t at = rows.find("(实体面积)");
        if (at == std::string::npos) return rows;
        const std::size_t line = rows.rfind('\n', at);
        const std::size_t from = line == std::string::npos ? 0 : line + 1;
        return rows.substr(from, at - from);
    };
    const std::string measured = run(first);
    EXPECT_NE(measured.find("- 0.060(遮盖面积)"), std::string::npos) << measured;
    EXPECT_GT(first, 0u);
    EXPECT_EQ(run(later), measured);
    EXPECT_EQ(later, 0u);

    PvSteelNode* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(open->GetNodeLocalize()->GetPlate(0)->GetRealPlate()->SetSizes(200, 400, 20), Acad::eOk);
    open->close();
    // Measured again: the plate on the flange from their faces, no boolean needed.
    const std::string afterResize = run(resized);
    EXPECT_NE(afterResize.find("- 0.030(遮盖面积)"), std::string::npos) << afterResize;

    PlaceBeam({1000, 0, 1000}, {6000, 0, 1000});
    const std::string afterMove = run(moved);
    EXPECT_NE(afterMove, afterResize);
    EXPECT_NE(afterMove.find("- 0.030(遮盖面积)"), std::string::npos) << afterMove;
    // The shorter beam's skin measured again.
    EXPECT_NE(coating(afterMove), coating(afterResize)) << afterMove;
}

// The solid body of a steel entity, open for read meanwhile.
template <typename Look>
void WithBodyOf(const AcDbObjectId& id, Look look) {
    PvSteelData* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    const auto* body = dynamic_cast<const PvSolidBody*>(entity->GetBody());
    EXPECT_NE(body, nullptr);
    if (body != nullptr) look(*body);
    entity->close();
}

// A run whose kinds book no coating area builds the bodies it measures and gives back the
// solids of those that held none before it, keeping their figures; a later run builds no
// solid and books the same rows; a body that held its solid before the run keeps it.
TEST_F(MemberCalculatorTest, ARunWithoutCoatingGivesBackTheSolidsItBuiltOnly) {
    ReadyBeamForARun(false);
    WithBodyOf(beam_, [](const PvSolidBody& body) { body.ReleaseSolids(); });
    const auto run = [this] { return RunOverBeams(); };
    const std::string first = run();
    EXPECT_FALSE(first.empty());
    WithBodyOf(beam_, [](const PvSolidBody& body) {
        EXPECT_FALSE(body.HoldsSolids());
        EXPECT_TRUE(body.HasCurrentFigures());
    });
    const unsigned long long built = PvSolidBody::SolidsBuilt();
    EXPECT_EQ(run(), first);
    EXPECT_EQ(PvSolidBody::SolidsBuilt(), built);

    WithBodyOf(beam_, [](const PvSolidBody& body) { delete body.GetSolid(nullptr); });
    EXPECT_EQ(run(), first);
    WithBodyOf(beam_, [](const PvSolidBody& body) { EXPECT_TRUE(body.HoldsSolids()); });
}

// The bodies of the node's parts, open for read meanwhile.
template <typename Look>
void WithPartBodiesOf(const AcDbObjectId& node, Look look) {
    PvSteelNode* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
    AcArray<PvSteelData*> parts;
    open->GetAllSubs(parts);
    EXPECT_FALSE(parts.isEmpty());
    for (int i = 0; i < parts.length(); ++i)
        if (const auto* body = dynamic_cast<const PvSolidBody*>(parts[i]->GetBody())) look(*body);
    open->close();
}

// A run with coating areas lends the solids of each batch of objects, those of the nodes
// they meet included, and gives back those that held none before it: the beam's rows
// (its coating less what its node covers) are the same as when every solid is held
// before the run and kept by it.
// More beams than a batch: the beams of one batch are calculated while the pool works
// out the next batch's solids, and each books the rows of the first, alone under its plate.
TEST_F(MemberCalculatorTest, BeamsCalculatedWhileTheNextBatchIsWorkedOutBookTheirOwnRows) {
    ReadyBeamForARun(true);
    std::vector<AcDbObjectId> beams = {beam_};
    for (int i = 1; i < 300; ++i) {
        const double y = 1000.0 * i;
        beams.push_back(AddMember(kBeam, Object::kSteelMainBeam, {0, y, 1000}, {6000, y, 1000}));
        AcDbEntity* beam = nullptr;
        ASSERT_EQ(acdbOpenObject(beam, beams.back(), AcDb::kForWrite), Acad::eOk);
        beam->setLayer(CPVLayerFun::GetLayerByObjName(kBeam, "", true, 0));
        beam->close();
    }
    for (std::size_t i = 0; i < beams.size(); ++i) PlateNode({3000, 1000.0 * static_cast<double>(i), 1160}, {beams[i]});
    const std::string first = RunOverBeams();
    EXPECT_NE(first.find("0.060(遮盖面积)"), std::string::npos) << first;
    for (std::size_t i = 1; i < beams.size(); ++i) {
        CStringArray steel, bolts, items;
        ASSERT_TRUE(CFaceUser::GetPicComponent(HandleToText(beams[i]), &steel, &bolts, &items)) << i;
        std::string rows;
        for (const CStringArray* texts : {&steel, &items})
            for (INT_PTR k = 0; k < texts->GetSize(); ++k) rows += (*texts)[k].GetString() + std::string("\n");
        EXPECT_EQ(rows, first) << i;
    }
}

TEST_F(MemberCalculatorTest, ACoatingRunGivesBackTheSolidsItLentAndBooksTheSameRows) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    ReadyBeamForARun(true);
    WithBodyOf(beam_, [](const PvSolidBody& body) { body.ReleaseSolids(); });
    WithPartBodiesOf(node, [](const PvSolidBody& body) { body.ReleaseSolids(); });
    const std::string lent = RunOverBeams();
    EXPECT_NE(lent.find("0.060(遮盖面积)"), std::string::npos) << lent;
    WithBodyOf(beam_, [](const PvSolidBody& body) { EXPECT_FALSE(body.HoldsSolids()); });
    WithPartBodiesOf(node, [](const PvSolidBody& body) { EXPECT_FALSE(body.HoldsSolids()); });

    WithBodyOf(beam_, [](const PvSolidBody& body) { delete body.GetSolid(nullptr); });
    WithPartBodiesOf(node, [](const PvSolidBody& body) { delete body.GetSolid(nullptr); });
    EXPECT_EQ(RunOverBeams(), lent);
    WithBodyOf(beam_, [](const PvSolidBody& body) { EXPECT_TRUE(body.HoldsSolids()); });
    WithPartBodiesOf(node, [](const PvSolidBody& body) { EXPECT_TRUE(body.HoldsSolids()); });
}

// The contact solids: a plate on three beams meets each of them once; a beam meets
// its one node; a node without record meets nothing.
TEST_F(MemberCalculatorTest, ContactSolidsAreAddedOncePerConnectedObject) {
    const AcDbObjectId west = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {-6000, 0, 1000});
    const AcDbObjectId north = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {0, 6000, 1000});
    const AcDbObjectId node = PlateNode({0, 0, 1160}, {beam_, west, north});
    const auto solidsInDrawing = [this] {
        int count = 0;
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
        const std::vector<AcDbObjectId> ids = space->entityIds();
        space->close();
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
            if (AcDb3dSolid::cast(entity) != nullptr) ++count;
            entity->close();
        }
        return count;
    };

    PvSteelNode* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(AddNodeContactSolids(*open), 3);
    open->close();
    EXPECT_EQ(solidsInDrawing(), 3);

    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(AddMemberContactSolids(*bar), 1);
    bar->close();
    EXPECT_EQ(solidsInDrawing(), 4);

    const AcDbObjectId bare = AddNode("钢结构\\节点\\梁柱节点\\JD-2", {3000, 0, 1160}, {beam_});
    ASSERT_EQ(acdbOpenObject(open, bare, AcDb::kForWrite), Acad::eOk);
    open->SetNodeLocalize(nullptr);
    EXPECT_EQ(AddNodeContactSolids(*open), 0);
    open->close();
    EXPECT_EQ(solidsInDrawing(), 4);
}

// Contacts intersected ahead on threads: the plate on the beam (covered 0.060) and one
// held clear of it (covered nothing), with the solids they and the coating areas measure
// made ahead too. The coating areas take those answers instead of building and
// intersecting, and come out as when they do it themselves.
TEST_F(MemberCalculatorTest, ContactsIntersectedAheadGiveTheAreasTheCoatingWouldIntersect) {
    const AcDbObjectId touching = PlateNode({3000, 0, 1160});
    const AcDbObjectId clear = PlateNode({5000, 0, 1400});
    // Level with the top flange's skin and meeting the beam's end only, where the skin ends.
    const AcDbObjectId endOn = PlateNode({6200, 0, 1160});
    const auto recordOf = [](const AcDbObjectId& node) {
        PvSteelNode* open = nullptr;
        EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
        CMemberLocalize* record = open->GetNodeLocalize()->GetMember(0);
        open->close();
        return record;
    };
    // The texts of the beam's and the nodes' coating areas, and the booleans they took.
    const auto areas = [&](std::uint64_t& booleans) {
        const std::uint64_t before = acsolid::booleansRun();
        std::vector<std::string> texts = {BeamCoatingText()};
        double value = 0;
        CString text, error;
        for (const AcDbObjectId& node : {touching, clear, endOn}) {
            PvSteelNode* open = nullptr;
            EXPECT_EQ(acdbOpenObject(open, node, AcDb::kForRead), Acad::eOk);
            EXPECT_TRUE(NodeCoatingArea(*open, value, text, error));
            open->close();
            texts.push_back(text.GetString());
        }
        booleans = acsolid::booleansRun() - before;
        return texts;
    };
    std::uint64_t warm = 0, alone = 0, ahead = 0;
    areas(warm);  // the section's strips are united once for the process
    ClearCoveredAreas();
    const std::vector<std::string> intersected = areas(alone);
    EXPECT_NE(intersected[0].find(" - 0.060(遮盖面积)"), std::string::npos) << intersected[0];

    // Outside a run nothing is worked out ahead.
    ClearCoveredAreas();
    quantityrun::IntersectContactsAhead(&beam_, 1, 4);
    EXPECT_FALSE(quantityrun::ContactAhead(*recordOf(touching), quantityrun::kSimpleSolidMode));

    const CoatingRunScope run;
    const std::uint64_t intersections = acsolid::booleanCounts().intersections;
    quantityrun::IntersectContactsAhead(&beam_, 1, 4);
    // No contact asks the kernel: the touching plate and the top flange's strip are both
    // convex, and their common solid is worked out from their faces; the clear plate's box
    // lies apart from the beam's sides and the end plate's only touches them, and they
    // cover nothing.
    EXPECT_EQ(acsolid::booleanCounts().intersections - intersections, 0u);
    ASSERT_TRUE(quantityrun::ContactAhead(*recordOf(endOn), quantityrun::kSimpleSolidMode));
    EXPECT_EQ(*quantityrun::ContactAhead(*recordOf(endOn), quantityrun::kSimpleSolidMode), 0.0);
    ASSERT_TRUE(quantityrun::ContactAhead(*recordOf(touching), quantityrun::kSimpleSolidMode));
    EXPECT_NEAR(*quantityrun::ContactAhead(*recordOf(touching), quantityrun::kSimpleSolidMode), 0.060, 0.0005);
    ASSERT_TRUE(quantityrun::ContactAhead(*recordOf(clear), quantityrun::kSimpleSolidMode));
    EXPECT_EQ(*quantityrun::ContactAhead(*recordOf(clear), quantityrun::kSimpleSolidMode), 0.0);
    // Ahead, a contact is only worked out: the coating areas settle it.
    EXPECT_FALSE(recordOf(touching)->HasCaledCommonArea());
    EXPECT_EQ(areas(ahead), intersected);

    // The clear plate's contact, empty in the simple mode, is empty in the precise one
    // too, which the beam tries next.
    EXPECT_FALSE(quantityrun::ContactAhead(*recordOf(touching), quantityrun::kPreciseSolidMode));
    ASSERT_TRUE(quantityrun::ContactAhead(*recordOf(clear), quantityrun::kPreciseSolidMode));
    EXPECT_EQ(*quantityrun::ContactAhead(*recordOf(clear), quantityrun::kPreciseSolidMode), 0.0);
    // Every union and intersection was made ahead, on the pool: the coating areas take
    // the node's solid and its area, the beam's face solid and its coating skin's area,
    // and the contacts' areas, and make no boolean of their own.
    // Alone: the touching plate's contact once (the beam keeps its area), each plate
    // that covers nothing three times (the beam's two modes, then the node's first).
    EXPECT_EQ(alone, 7u);
    EXPECT_EQ(ahead, 0u);
}

// A node that is not convex (a plate with a second one stepped on it) is intersected with
// the beam's face solid, a lump at a time: the top flange's strip alone, which the lower
// plate covers 400 x 150. Worked out ahead it gives the area the coating area intersects.
TEST_F(MemberCalculatorTest, AContactOfANodeThatIsNotConvexIsIntersectedWithTheLumpsItReaches) {
    const AcDbObjectId stepped = PlateNode({3000, 0, 1160}, {}, {{3100, 0, 1180}});
    BeamCoatingText();  // the section's strips are united once for the process
    ClearCoveredAreas();
    const std::string alone = BeamCoatingText();
    EXPECT_NE(alone.find(" - 0.060(遮盖面积)"), std::string::npos) << alone;

    ClearCoveredAreas();
    const CoatingRunScope run;
    const std::uint64_t intersections = acsolid::booleanCounts().intersections;
    quantityrun::IntersectContactsAhead(&beam_, 1, 4);
    EXPECT_EQ(acsolid::booleanCounts().intersections - intersections, 1u);
    PvSteelNode* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, stepped, AcDb::kForRead), Acad::eOk);
    const CMemberLocalize* record = open->GetNodeLocalize()->GetMember(0);
    open->close();
    ASSERT_TRUE(quantityrun::ContactAhead(*record, quantityrun::kSimpleSolidMode));
    EXPECT_NEAR(*quantityrun::ContactAhead(*record, quantityrun::kSimpleSolidMode), 0.060, 0.0005);
    EXPECT_EQ(BeamCoatingText(), alone);
}

// The solids made ahead on threads are the solids the objects make when asked: the
// node's union of its parts (and its area), the beam's face skin in both modes and its
// coating skin's area; a bar without a skin in the precise mode is known as such.
TEST_F(MemberCalculatorTest, SolidsMadeAheadOnThreadsAreTheSolidsTheObjectsMake) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    const PvSteelNode* openNode = ReadClosed<PvSteelNode>(node);
    const PvProfiledBar* bar = ReadClosed<PvProfiledBar>(beam_);
    ASSERT_TRUE(openNode && bar);
    double thickness = 0;
    if (!bar->GetTucengThick(thickness)) thickness = 0;
    const auto area = [](const AcDb3dSolid* solid) { return quantityrun::SolidArea(solid); };
    // Made here, before any is kept.
    const double nodeArea = area(quantityrun::NodeSolid(*openNode, quantityrun::kSimpleSolidMode).solid.get());
    const double faceAreas[] = {area(quantityrun::FaceSolid(*bar, quantityrun::kSimpleSolidMode).solid.get()),
                                area(quantityrun::FaceSolid(*bar, quantityrun::kPreciseSolidMode).solid.get())};
    const std::unique_ptr<AcDb3dSolid> skin(bar->GetOffsetSolid(thickness, quantityrun::kPreciseSolidMode, nullptr));
    ASSERT_GT(nodeArea, 0);
    ASSERT_TRUE(skin);

    quantityrun::OpenSolidsAhead();
    EXPECT_FALSE(quantityrun::NodeSolidAhead(node, quantityrun::kSimpleSolidMode));
    // Made in the simple mode only: the precise mode's solids are their shapes.
    quantityrun::MakeSolidsAhead({{node}, {beam_}, {beam_}}, quantityrun::kSimpleSolidMode, 4);
    const std::optional<quantityrun::ModeSolid> nodeAhead =
        quantityrun::NodeSolidAhead(node, quantityrun::kSimpleSolidMode);
    ASSERT_TRUE(nodeAhead && nodeAhead->solid);
    EXPECT_EQ(nodeAhead->errors, 0);
    EXPECT_EQ(area(nodeAhead->solid.get()), nodeArea);
    EXPECT_EQ(quantityrun::NodeAreaAhead(node, quantityrun::kSimpleSolidMode), nodeArea);
    for (const quantityrun::SolidMode mode : {quantityrun::kSimpleSolidMode, quantityrun::kPreciseSolidMode}) {
        const std::optional<quantityrun::ModeSolid> face = quantityrun::FaceSolidAhead(beam_, mode);
        ASSERT_TRUE(face && face->solid) << mode;
        EXPECT_EQ(area(face->solid.get()), faceAreas[mode / 2]) << mode;
        EXPECT_EQ(face->solid->isKindOf(PV3dBody::desc()), mode == quantityrun::kPreciseSolidMode) << mode;
    }
    const std::optional<quantityrun::ModeSolid> nodePrecise =
        quantityrun::NodeSolidAhead(node, quantityrun::kPreciseSolidMode);
    ASSERT_TRUE(nodePrecise && nodePrecise->solid);
    EXPECT_EQ(area(nodePrecise->solid.get()),
              area(quantityrun::NodeSolid(*openNode, quantityrun::kPreciseSolidMode).solid.get()));
    const std::optional<quantityrun::CoatingSkinAhead> coating = quantityrun::CoatingSkinOf(beam_, thickness);
    ASSERT_TRUE(coating && coating->area);
    EXPECT_EQ(*coating->area, quantityrun::SkinFacesArea(skin.get()));
    // Another thickness was not made ahead; forgotten, nothing is kept.
    EXPECT_FALSE(quantityrun::CoatingSkinOf(beam_, thickness + 1));
    // A face solid made again (for the member's other node) leaves the first kept.
    auto again = std::make_unique<AcDb3dSolid>();
    ASSERT_EQ(again->createBox(1, 1, 1), Acad::eOk);
    quantityrun::KeepFaceSolidAhead(beam_, {std::move(again), 0});
    EXPECT_EQ(area(quantityrun::FaceSolidAhead(beam_, quantityrun::kSimpleSolidMode)->solid.get()), faceAreas[0]);
    // The faces and skins stay while their objects are the latest made ahead for; once
    // the next objects' are begun, they go when forgotten. A node's solid is kept for the
    // run, since the batches of each of its members and its own meet it.
    quantityrun::ForgetSolidsAhead();
    EXPECT_TRUE(quantityrun::FaceSolidAhead(beam_, quantityrun::kSimpleSolidMode));
    EXPECT_TRUE(quantityrun::CoatingSkinOf(beam_, thickness));
    quantityrun::BeginSolidsAhead();
    quantityrun::ForgetSolidsAhead();
    EXPECT_FALSE(quantityrun::FaceSolidAhead(beam_, quantityrun::kSimpleSolidMode));
    EXPECT_FALSE(quantityrun::CoatingSkinOf(beam_, thickness));
    EXPECT_TRUE(quantityrun::NodeSolidAhead(node, quantityrun::kSimpleSolidMode));
    quantityrun::CloseSolidsAhead();
}

TEST_F(MemberCalculatorTest, ASolidMadeAheadIsTakenWithoutWaitingForThePoolAndOneBuiltAfterIt) {
    const AcDbObjectId node = PlateNode({3000, 0, 1160});
    const PvSteelNode* openNode = ReadClosed<PvSteelNode>(node);
    const PvProfiledBar* bar = ReadClosed<PvProfiledBar>(beam_);
    ASSERT_TRUE(openNode && bar);
    quantityrun::OpenSolidsAhead();
    quantityrun::MakeSolidsAhead({{node}, {}, {}}, quantityrun::kSimpleSolidMode, 2);
    // Steps taken while a job is held: the node's solid made ahead comes at once; the
    // member's face solid, built here, only once the job is done.
    std::atomic<bool> release{false}, jobDone{false};
    bool aheadWhileHeld = false, builtAfterJob = false;
    {
        const pventities::WorkMeanwhile meanwhile([&] {
            aheadWhileHeld = quantityrun::NodeSolidAhead(node, quantityrun::kSimpleSolidMode) &&
                             quantityrun::NodeSolid(*openNode, quantityrun::kSimpleSolidMode).solid && !jobDone;
            release = true;
            builtAfterJob = quantityrun::FaceSolid(*bar, quantityrun::kSimpleSolidMode).solid && jobDone;
            return false;
        });
        pventities::RunOnThreads(1, 2, [&](std::size_t) {
            // Bounded only so that a step that waits for this job fails rather than hangs.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!release && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            jobDone = true;
        });
    }
    EXPECT_TRUE(aheadWhileHeld);
    EXPECT_TRUE(builtAfterJob);
    quantityrun::CloseSolidsAhead();
}

}  // namespace
