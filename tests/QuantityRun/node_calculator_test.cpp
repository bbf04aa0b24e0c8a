#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PVHeapWatch/exception_info.h"
#include "PvAttribStore/InterItem.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProjectStore/FloorData.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/CalculatorFactory.h"
#include "QuantityRun/MemberCalculator.h"
#include "QuantityRun/NodeCalculator.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/OuterRect.h"
#include "QuantityRun/RunFacts.h"
#include "quantity_project_fixture.h"
#include "result_grid.h"
#include "visual_check.h"
#include "temp_dir.h"
#include "acdb/host_services.h"
#include "acsolid/region.h"
#include "win32/codepage.h"

namespace {

constexpr const char* kColumnBase = "钢结构\\框架节点\\柱脚节点\\ZJ-1";

class NodeCalculatorTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        ResetCalLog();
        CIFloorData::CacheAllFloorInfo();
        ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
        column_ = AddMember(kColumn, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3000});
        base_ = AddNode(kColumnBase, {0, 0, 0}, {column_});
        AddBaseParts();
    }

    // A 400 x 400 x 20 base plate under the column, a plate whose record is no longer
    // valid, four anchor bolts of 24 x 500 with 70 x 70 x 6 washers and a group of four
    // M20 x 60 bolts.
    void AddBaseParts() {
        PvSteelNode* node = nullptr;
        ASSERT_EQ(acdbOpenObject(node, base_, AcDb::kForWrite), Acad::eOk);
        auto* record = new CNodeLocalize(1, 2, 0, 1, 4);
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, column_, AcDb::kForRead), Acad::eOk);
        record->GetMember(0)->SetRealMember(bar);
        bar->close();
        for (int i = 0; i < 2; ++i) {
            const AcGePoint3d centre(0, 0, -10 - 100 * i);
            auto* plate = new PvSteelPlate();
            plate->SetSizes(400, 400, 20);
            plate->SetPlane({AcGePlane(centre, AcGeVector3d::kXAxis), AcGePlane(centre, AcGeVector3d::kYAxis),
                             AcGePlane(centre, AcGeVector3d::kZAxis)});
            plate->SetMaterial(SteelSystem::Material(1));
            record->GetPlate(i)->SetRealPlate(plate);
        }
        record->GetPlate(1)->SetIsValid(false);
        for (int i = 0; i < 4; ++i) {
            auto* bolt = new PvBolt();
            bolt->SetSizes(24, 500);
            bolt->SetWasher(70, 70, 6, 0);
            bolt->SetPlacement({i < 2 ? -150.0 : 150.0, i % 2 ? -150.0 : 150.0, 0},
                               AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis));
            bolt->SetMaterials(1, 1, 9, "锚栓");
            record->GetBolt(i)->SetRealBolt(bolt);
        }
        auto* group = new PvBoltGroup();
        group->SetBolt(20, 7, 3, 1, "螺栓", "60");
        for (int i = 0; i < 4; ++i) group->AddBoltDef({100.0 * i, 0, 0}, {100.0 * i, 0, 60});
        record->GetBoltGroup(0)->SetRealBoltGroup(group);
        record->SetRealNodeId(base_);
        node->SetNodeLocalize(record);
        node->close();
    }

    // A beam-column joint on the column, its kind given the user's items, checked.
    std::unique_ptr<CCalculator> CalculateJointOf(CNodeTypeDesc& definition) {
        constexpr const char* kJoint = "钢结构\\框架节点\\梁柱节点\\JD-1";
        if (!CInterItem::ChangeNodeTypeDesc(kJoint, &definition, "2\\6\\2")) return nullptr;
        const AcDbObjectId joint = AddNode(kJoint, {0, 0, 3000}, {column_});
        auto calculator = CreateCalculator(Object::kSteelNode, joint, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator->Calculate(ids));
        return calculator;
    }

    // The node calculated for storage, the missed-calculation flag cleared before.
    static std::unique_ptr<CCalculator> CalculateStored(const AcDbObjectId& node) {
        globalExceptionInfo.SetMissCalFlag(false);
        auto calculator = CreateCalculator(Object::kSteelNode, node, CCalculator::kModeCalculate);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator->Calculate(ids));
        return calculator;
    }
    static std::string Log() { return pv::codepage::GbkToUtf8(pv::test::ReadFile(CCalLog().Path().GetString())); }

    AcDbObjectId column_, base_;
};

TEST_F(NodeCalculatorTest, AColumnBaseIsItsPlateWashersAndBolts) {
    const auto calculator = CreateCalculator(Object::kSteelNode, base_, CCalculator::kModeCheck);
    AcDbObjectIdArray ids;
    ASSERT_TRUE(calculator->Calculate(ids));
    const CCalResultSet& result = calculator->Result();

    ASSERT_EQ(result.SteelRows().size(), 5u);
    const CCalRowSteel& plate = *result.SteelRows()[0];
    EXPECT_EQ(plate.sizeText, "20*400");
    EXPECT_EQ(plate.weightFormula, "20*400*400*7.85/1e6");
    EXPECT_NEAR(plate.unitWeight, 25.12, 1e-9);
    EXPECT_NEAR(plate.unitArea, 0.352, 1e-9);
    for (size_t i = 1; i < 5; ++i) {
        const CCalRowSteel& washer = *result.SteelRows()[i];
        EXPECT_EQ(washer.matName, "垫板");
        EXPECT_EQ(washer.sizeText, "6*70");
        EXPECT_EQ(washer.weightFormula, "6*70*70*7.85/1e6");
        EXPECT_NEAR(washer.unitWeight, 0.23079, 1e-9);
        EXPECT_NEAR(washer.unitArea, 0.01148, 1e-9);
        EXPECT_EQ(washer.areaFormula, "0.011");
        EXPECT_EQ(washer.count, 1);
    }

    ASSERT_EQ(result.BoltRows().size(), 5u);
    const auto bolt = [&](size_t i) {
        const CCalRowBolt& row = *result.BoltRows()[i];
        return std::vector<double>{double(row.steelCode), double(row.boltKind), double(row.boltGrade),
                                   row.diameter,          row.length,           double(row.count)};
    };
    EXPECT_EQ(bolt(0), (std::vector<double>{6, 3, 7, 20, 60, 4}));
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(bolt(i), (std::vector<double>{1, 5, 9, 24, 500, 1}));

    EXPECT_EQ(result.ItemRows()[0]->valueText, "26.043");
    EXPECT_EQ(result.ItemRows()[1]->valueText, "0.398");
}

// Whichever of the two is calculated last, the base's component ends under its column's.
TEST_F(NodeCalculatorTest, ANodeIsFiledUnderTheMemberItsRuleNames) {
    // Stored on its own, the base stays so through a check of its column.
    SetNodeRule("AM_ZJJD", "单独统计$0");
    AcDbObjectIdArray checked;
    ASSERT_TRUE(CreateCalculator(Object::kSteelColumn, column_, CCalculator::kModeCalculate)->Calculate(checked));
    ASSERT_TRUE(CreateCalculator(Object::kSteelNode, base_, CCalculator::kModeCalculate)->Calculate(checked));
    SetNodeRule("AM_ZJJD", "钢柱$300");
    ASSERT_TRUE(CreateCalculator(Object::kSteelColumn, column_, CCalculator::kModeCheck)->Calculate(checked));
    EXPECT_FALSE(CFaceUser::MovePicComponent(HandleToText(base_), ""));
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));

    for (const bool nodeFirst : {true, false}) {
        AcDbObjectIdArray ids;
        const AcDbObjectId order[] = {nodeFirst ? base_ : column_, nodeFirst ? column_ : base_};
        for (const AcDbObjectId& id : order) {
            const int kind = id == base_ ? Object::kSteelNode : Object::kSteelColumn;
            ASSERT_TRUE(CreateCalculator(kind, id, CCalculator::kModeCalculate)->Calculate(ids));
        }
        // Filed under the column, the node is no component of its own: a move back succeeds once.
        EXPECT_TRUE(CFaceUser::MovePicComponent(HandleToText(base_), "")) << nodeFirst;
        EXPECT_FALSE(CFaceUser::MovePicComponent(HandleToText(base_), "")) << nodeFirst;
        CFaceUser::Clear();
        ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
    }
}

// A column base laid out by the node placer from the template's ZJ-1 on a column of
// its own, its anchor bolts of Q235 on washer plates the project makes of Q345: every
// washer is stored in its own grade, every anchor bolt in the bolt's.
TEST_F(NodeCalculatorTest, AWasherPlateIsStoredInItsOwnGrade) {
    AcArray<CVarItemDesc*> items;
    ASSERT_TRUE(CInterItem::GetVarItemDescArray(kColumnBase, items));
    int changed = 0;
    for (CVarItemDesc* item : items) {
        AcArray<CVarDesc*> variables;
        if (item->GetName() != "MS" || !item->GetVarDescArray(variables)) continue;
        for (CVarDesc* variable : variables) {
            if (variable->GetName() != "DMaterial") continue;
            variable->SetRealValue("3");
            variable->SetShowValue("Q345");
            ++changed;
        }
    }
    ASSERT_EQ(changed, 1);
    SetNodeRule("AM_ZJJD", "单独统计$0");
    const AcDbObjectId column = AddMember(kColumn, Object::kSteelColumn, {6000, 0, 0}, {6000, 0, 3000});
    const auto placer = CNodeTypePlace::CreateNodeTypePlace(kColumnBase);
    ASSERT_TRUE(placer);
    PvSteelNode* node = nullptr;
    ASSERT_TRUE(placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{column}, kColumnBase, node));
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    placer->MemberRememberNode(node->objectId());
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    const AcDbObjectId base = node->objectId();
    node->close();

    CalculateStored(base);
    CStringArray steel, bolts, calc;
    ASSERT_TRUE(CFaceUser::GetPicComponent(HandleToText(base), &steel, &bolts, &calc));
    std::string rows;
    for (INT_PTR i = 0; i + 15 <= steel.GetSize(); i += 15)
        rows += std::string(steel[i + 12]) + "|" + steel[i + 1].GetString() + "|" + steel[i + 2].GetString() + "|" +
                steel[i + 7].GetString() + "\n";
    for (INT_PTR i = 0; i + 11 <= bolts.GetSize(); i += 11)
        rows += std::string(bolts[i + 6]) + "|" + bolts[i].GetString() + "|" + bolts[i + 3].GetString() + "|" +
                bolts[i + 4].GetString() + "|" + bolts[i + 5].GetString() + "\n";
    // The 30 thick base plate of H + 200 by B + 200 under the HW300*300, four washers
    // and four M24 x 600 anchor bolts: name|size|grade|count, name|grade|diameter|length|count.
    EXPECT_EQ(rows,
              "底板|30*500|1|1\n"
              "垫板|20*70|3|1\n垫板|20*70|3|1\n垫板|20*70|3|1\n垫板|20*70|3|1\n"
              "Q235|1|24.0|600.0|1\nQ235|1|24.0|600.0|1\nQ235|1|24.0|600.0|1\nQ235|1|24.0|600.0|1\n");
}

// A variable item the user added to an attribute item, variables given as "name=value".
CVarItemDesc* UserItem(CNodeTypeDesc& definition, const char* name, const char* type,
                       const std::vector<std::string>& variables) {
    auto* item = new CVarItemDesc;
    item->SetName(name);
    item->SetStrType(type);
    item->SetIsPredefined(false);
    for (const std::string& text : variables) {
        auto* variable = new CVarDesc;
        const std::size_t at = text.find('=');
        variable->SetName(text.substr(0, at).c_str());
        variable->SetRealValue(text.substr(at + 1).c_str());
        variable->SetShowValue(text.substr(at + 1).c_str());
        item->Add(variable);
    }
    definition.Add(item);
    return item;
}

TEST_F(NodeCalculatorTest, TheUsersItemsOfTheNodeKindAreBookedForEveryNode) {
    PvSteelSecType* type = nullptr;
    const PvSteelSec* tapered = AddSize(kSecTaperedHSymmetric, "变截面等腰乙", "H320~520*200*8*10",
                                        {{"B", 200}, {"T", 10}, {"Tw", 8}, {"H1", 320}, {"H2", 520}});
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(tapered->SectionID().TypeID(), type));
    type->SetTypePreName("H");
    SetBillOption("CAL_Option3", "按梯形");
    CNodeTypeDesc definition;
    UserItem(definition, "连杆", "linkbar",
             {"Name=LG", "Material=3", "Len=6000.04", "Sect=H320~520*200*8*10", "SectType=变截面等腰乙"});
    const auto calculator = CalculateJointOf(definition);
    ASSERT_TRUE(calculator);
    const CCalResultSet& result = calculator->Result();
    std::string rows;
    for (const auto& row : result.SteelRows()) {
        CString line;
        line.Format("%s|%d|%s|%s|%d|%.5f|%.3f\n", row->matName.GetString(), row->sectionKind, row->sizeText.GetString(),
                    row->lengthText.GetString(), row->steelCode, row->unitWeight, row->unitArea);
        rows += line.GetString();
    }
    EXPECT_EQ(rows,
              "腹板|30|8*(300~500)|6000|3|150.72000|4.902\n"
              "上翼缘|29|10*200|6000.8|3|94.21256|2.524\n"
              "下翼缘|29|10*200|6000.8|3|94.21256|2.524\n");
    EXPECT_EQ(result.ItemRows()[0]->valueText, "339.145");
    EXPECT_EQ(result.ItemRows()[1]->valueText, "9.951");
}

TEST_F(NodeCalculatorTest, UserBoltsAndPlatesCountAsListed) {
    CNodeTypeDesc definition;
    UserItem(definition, "板", "plate", {"Name=PL", "Material=Q345", "Len=300", "Width=200", "Thick=10"});
    UserItem(definition, "锚栓", "bolt",
             {"Name=MS", "Material=Q235", "Len=500", "MaoDiam=24", "DLen=70", "DWidth=70", "DThick=6", "Num=2.9"});
    UserItem(definition, "螺栓组", "boltgroup", {"Name=LS", "Len=60", "BoltDiam=20", "Num=2.9"});
    UserItem(definition, "大写", "Plate", {"Name=X", "Num=1", "Len=1", "Width=1", "Thick=1"});
    const auto calculator = CalculateJointOf(definition);
    ASSERT_TRUE(calculator);
    const CCalResultSet& result = calculator->Result();
    std::string rows;
    for (const auto& row : result.SteelRows()) {
        CString line;
        line.Format("%s|%s|%d|%d|%.5f|%.5f\n", row->matName.GetString(), row->sizeText.GetString(), row->steelCode,
                    row->count, row->totalWeight, row->totalArea);
        rows += line.GetString();
    }
    for (const auto& row : result.BoltRows()) {
        CString line;
        line.Format("%s|%d|%d|%d|%g|%g|%d\n", row->matName.GetString(), row->steelCode, row->boltKind, row->boltGrade,
                    row->diameter, row->length, row->count);
        rows += line.GetString();
    }
    // The plate without "Num" counts 0; the bolt's 2.9 counts 2 with one washer.
    EXPECT_EQ(rows,
              "PL|10*200|3|0|0.00000|0.00000\n"
              "垫板|6*70|1|1|0.23079|0.01148\n"
              "LS|6|3|7|20|60|2\n"
              "MS|1|5|9|24|500|2\n");
}

// A run reads the parts a user listed on a node's attribute item once for all its nodes,
// and the next run reads them again (here after a change no run makes).
TEST_F(NodeCalculatorTest, TheUsersItemsAreReadOnceARun) {
    const auto plateNames = [this](const char* name) {
        CNodeTypeDesc definition;
        UserItem(definition, "板", "plate",
                 {std::string("Name=") + name, "Material=Q345", "Num=1", "Len=300", "Width=200", "Thick=10"});
        const auto calculator = CalculateJointOf(definition);
        std::string names;
        for (const auto& row : calculator->Result().SteelRows()) names += std::string(row->matName.GetString()) + ";";
        return names;
    };
    {
        const RunFactsKept run;
        EXPECT_EQ(plateNames("PL1"), "PL1;");
        EXPECT_EQ(plateNames("PL2"), "PL1;");
    }
    EXPECT_EQ(plateNames("PL2"), "PL2;");
    const RunFactsKept next;
    EXPECT_EQ(plateNames("PL3"), "PL3;");
}

// An uncut plate's face is the rectangle of its sizes, long side first: what its solid's
// face measures, however the plate lies. A cut plate leaves its face to its solid.
TEST_F(NodeCalculatorTest, AnUncutPlatesFaceIsTheRectangleItsSolidMeasures) {
    const AcGeVector3d askew = AcGeVector3d(1, 1, 0.3).normal();
    const AcGeVector3d acrossAskew = askew.crossProduct(AcGeVector3d::kZAxis).normal();
    const struct {
        const char* name;
        double length, width, thickness;
        AcGePoint3d centre;
        AcGeVector3d lenVec, thickVec;
    } cases[] = {
        {"base plate", 400, 400, 20, {0, 0, -10}, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis},
        {"upright end plate", 450.5, 220, 16, {3000, 150, 3450}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis},
        {"wider than long", 180, 300.25, 12, {-1500, 2200.5, 7200}, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis},
        {"askew", 260.3, 140.7, 10, {1234.5, -321, 2000}, askew, acrossAskew},
    };
    for (const auto& c : cases) {
        PvSteelPlate plate;
        ASSERT_EQ(plate.SetSizes(c.length, c.width, c.thickness), Acad::eOk) << c.name;
        ASSERT_EQ(plate.SetFrame(c.centre, c.lenVec, c.thickVec.crossProduct(c.lenVec), c.thickVec), Acad::eOk)
            << c.name;
        double length = 0, width = 0;
        ASSERT_TRUE(plate.UncutFaceSizes(length, width)) << c.name;
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            AcDbRegion* face = nullptr;
            ASSERT_TRUE(plate.GetPlateRegion(face, mode)) << c.name;
            const std::unique_ptr<AcDbRegion> owned(face);
            double measuredLength = 0, measuredWidth = 0;
            int status = 0;
            ASSERT_TRUE(GetOuterRectSize(face, measuredLength, measuredWidth, status)) << c.name;
            EXPECT_NEAR(length, measuredLength, 1e-7) << c.name << ", mode " << mode;
            EXPECT_NEAR(width, measuredWidth, 1e-7) << c.name << ", mode " << mode;
        }
    }
    PvSteelPlate cut;
    cut.SetSizes(300, 200, 12);
    cut.SetFrame({0, 0, 0}, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    cut.AddCut({AcGePlane(AcGePoint3d(100, 0, 0), AcGeVector3d(-1, 0, 0))});
    double length = 0, width = 0;
    EXPECT_FALSE(cut.UncutFaceSizes(length, width));
}

// The rows of the object's calculation for storage, as the component tree gets them.
std::string RowsOf(const AcDbObjectId& id, Object::Kind kind) {
    auto calculator = CreateCalculator(kind, id, CCalculator::kModeCalculate);
    AcDbObjectIdArray ids;
    EXPECT_TRUE(calculator->Calculate(ids));
    return RowStrings(calculator->Result());
}

// Drops the solids of the entity's body and of its parts' (a node's), keeping their figures.
void ReleaseSolidsOf(const AcDbObjectId& id) {
    PvSteelData* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    AcArray<PvSteelData*> parts;
    if (const auto* node = dynamic_cast<const PvSteelNode*>(entity)) node->GetAllSubs(parts);
    parts.append(entity);
    for (int i = 0; i < parts.length(); ++i)
        if (const auto* body = dynamic_cast<const PvSolidBody*>(parts[i]->GetBody())) body->ReleaseSolids();
    entity->close();
}

// The drawing saved and opened again, as in a new session: its first run, which takes the
// figures measured on the solids before saving from the file, books the rows of a run
// before to the last digit (a plain column, a cut beam, a base of plates and bolts). The
// figures are filed whether the bodies hold their solids or gave them back after being
// measured: either way the run after opening builds no solid where no coating area is asked for.
TEST_F(NodeCalculatorTest, TheFirstRunAfterOpeningAgainBooksTheRowsOfARunBefore) {
    const AcDbObjectId beam = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 3000}, {6000, 0, 3000});
    PvProfiledBar* cut = nullptr;
    ASSERT_EQ(acdbOpenObject(cut, beam, AcDb::kForWrite), Acad::eOk);
    cut->AddCut({AcGePlane(AcGePoint3d(5990, 0, 3000), AcGeVector3d(-1, 0.1, 0).normal())});
    cut->close();
    // The column's kind books a coating area, which reads the solids themselves.
    const struct {
        AcDbObjectId id;
        Object::Kind kind;
        bool coated;
    } objects[] = {{column_, Object::kSteelColumn, true},
                   {beam, Object::kSteelMainBeam, false},
                   {base_, Object::kSteelNode, false}};
    std::string before;
    for (const auto& object : objects) before += RowsOf(object.id, object.kind);
    EXPECT_FALSE(before.empty());

    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "solids given back before saving" : "solids held when saved");
        if (released)
            for (const auto& object : objects) ReleaseSolidsOf(object.id);
        pv::test::TempDir folder;
        const std::string file = folder.File("saved.dwg");
        ASSERT_EQ(db_->saveAs(file.c_str()), Acad::eOk);
        AcDbDatabase reopened(false);
        ASSERT_EQ(reopened.readDwgFile(file.c_str()), Acad::eOk);
        acdbHostApplicationServices()->setWorkingDatabase(&reopened);
        std::string after;
        for (const auto& object : objects) {
            AcDbObjectId id;
            ASSERT_EQ(reopened.getAcDbObjectId(id, false, object.id.handle()), Acad::eOk);
            const unsigned long long builtBefore = PvSolidBody::SolidsBuilt();
            after += RowsOf(id, object.kind);
            if (!object.coated) {
                EXPECT_EQ(PvSolidBody::SolidsBuilt(), builtBefore) << object.kind;
            }
        }
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        EXPECT_EQ(after, before);
    }
}

// A plate that cannot be measured keeps its row with what could be had, and says so.
TEST_F(NodeCalculatorTest, APlateWithoutAFaceIsLoggedNotQuietlyZero) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, base_, AcDb::kForWrite), Acad::eOk);
    CNodeLocalize* record = node->GetNodeLocalize();
    record->GetPlate(1)->SetRealPlate(new PvSteelPlate());
    record->GetPlate(1)->SetIsValid(true);
    node->close();

    const auto calculator = CalculateStored(base_);
    ASSERT_EQ(calculator->Result().SteelRows().size(), 6u);
    EXPECT_EQ(calculator->Result().SteelRows()[1]->unitWeight, 0);
    EXPECT_NE(Log().find(",获得板的region失败\r\n"), std::string::npos) << Log();
    EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag());
}

// A node whose members moved apart could not be laid out again: it has no parts of its
// own. The user's items of its kind are still booked, and the log says why the rest is not.
TEST_F(NodeCalculatorTest, ANodeNotLaidOutIsLoggedAndKeepsTheUsersItems) {
    constexpr const char* kJoint = "钢结构\\框架节点\\梁柱节点\\JD-1";
    CNodeTypeDesc definition;
    UserItem(definition, "板", "plate", {"Name=PL", "Material=Q345", "Num=2", "Len=300", "Width=200", "Thick=10"});
    ASSERT_TRUE(CInterItem::ChangeNodeTypeDesc(kJoint, &definition, "2\\6\\2"));
    const AcDbObjectId joint = AddNode(kJoint, {0, 0, 3000}, {column_});
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, joint, AcDb::kForWrite), Acad::eOk);
    node->SetNullNode();
    node->close();

    const auto calculator = CalculateStored(joint);
    ASSERT_EQ(calculator->Result().SteelRows().size(), 1u);
    EXPECT_EQ(calculator->Result().SteelRows()[0]->matName, "PL");
    EXPECT_NEAR(calculator->Result().SteelRows()[0]->totalWeight, 2 * 4.71, 1e-9);
    EXPECT_TRUE(calculator->Result().BoltRows().empty());
    const std::string log = Log();
    const std::string handle = "," + HandleToText(joint).str() + ",";
    EXPECT_NE(log.find(handle + "节点未能在其构件上布置，板件和螺栓未计入，请检查构件后刷新节点\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find(handle + "\r\n"), std::string::npos) << log;
    EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag());
}

TEST(CalculatorFactory, MembersAndNodesHaveCalculatorsAndNothingElse) {
    const AcDbObjectId none;
    for (int kind = 295; kind <= 320; ++kind) {
        const auto calculator = CreateCalculator(kind, none, CCalculator::kModeCheck);
        const bool member = kind >= 300 && kind <= 307 && kind != 305;
        EXPECT_EQ(dynamic_cast<CMemberCalculator*>(calculator.get()) != nullptr, member) << kind;
        EXPECT_EQ(dynamic_cast<CNodeCalculator*>(calculator.get()) != nullptr, kind == 315) << kind;
        EXPECT_EQ(calculator != nullptr, member || kind == 315) << kind;
    }
    EXPECT_EQ(CreateCalculator(0, none, CCalculator::kModeCheck), nullptr);
}

// The check bar's pages of a column base, as the user reads them.
TEST_F(NodeCalculatorTest, TheCheckGridShowsAColumnBase) {
    const auto calculator = CreateCalculator(Object::kSteelNode, base_, CCalculator::kModeCheck);
    AcDbObjectIdArray ids;
    ASSERT_TRUE(calculator->Calculate(ids));
    const quantityrun::CheckCaption caption =
        quantityrun::CaptionOf(calculator->GetAttName(), calculator->GetPosition());
    EXPECT_EQ(caption.info, "构件信息:ZJ-1_" + calculator->GetPosition());
    EXPECT_EQ(caption.kindName, "柱脚节点");

    CResultGrid grid;
    grid.m_strKindName = caption.kindName;
    grid.m_pResultSet = &calculator->Result();
    const auto cells = [&grid](int row, std::initializer_list<int> columns) {
        std::vector<std::string> texts;
        for (int col : columns) texts.push_back(grid.GetItemText(row, col).str());
        return texts;
    };
    using Texts = std::vector<std::string>;
    grid.ShowPage("计算项目");
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(cells(1, {0, 1, 2}), (Texts{"重量", "kg", "26.043"}));
    EXPECT_EQ(cells(2, {0, 1, 2}), (Texts{"外表面积", "m2", "0.398"}));

    grid.ShowPage("材料明细");
    ASSERT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(cells(1, {0, 1, 2, 3, 5, 6, 7}),
              (Texts{"1", "钢板", "20*400", "Q235", "25.120", "20*400*400*7.85/1e6", "0.352"}));
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(cells(row, {2, 12}), (Texts{"6*70", "垫板"}));

    grid.ShowPage("螺栓螺帽");
    ASSERT_EQ(grid.GetRowCount(), 6);
    EXPECT_EQ(cells(1, {1, 2, 3, 4, 5, 6}), (Texts{"M20", "60", "高强度大六角头", "10.9级", "", "4"}));
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(cells(row, {1, 2, 3, 4, 5, 6}), (Texts{"M24", "500", "锚栓", "", "Q235", "1"}));
}

}  // namespace
