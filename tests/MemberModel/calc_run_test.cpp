// Graphic components through a calculation run: created, replaced, merged, split,
// exploded and deleted through the facade.

#include <map>
#include <memory>
#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/handle.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "model_fixture.h"

namespace pv::test {
namespace {

using CalcRunTest = ModelTest;

std::vector<std::string> Handles(long id) {
    CStringArray out;
    CFaceUser::GetPicHandle(id, out);
    std::vector<std::string> handles;
    for (const CString& text : out) handles.emplace_back(text.GetString());
    return handles;
}

// The first component at or below node, depth first, that is(component) accepts.
template <class Accept>
const MEMBERMODEL::IComponent* FindComponent(const MEMBERMODEL::IObBase& node, const Accept& is) {
    const auto* component = dynamic_cast<const MEMBERMODEL::IComponent*>(&node);
    if (component != nullptr && is(*component)) return component;
    CObArray children;
    node.GetChildren(children);
    for (CObject* child : children) {
        const auto* inner = dynamic_cast<const MEMBERMODEL::IObBase*>(child);
        if (const auto* found = inner ? FindComponent(*inner, is) : nullptr) return found;
    }
    return nullptr;
}

const MEMBERMODEL::IComponent* ComponentOf(const MEMBERMODEL::IObBase& node, long id) {
    return FindComponent(node, [id](const MEMBERMODEL::IComponent& component) {
        return dynamic_cast<const MEMBERMODEL::IObBase&>(component).GetID() == id;
    });
}

// The component's instance entries read where it keeps them equal its copied lists.
void ExpectEntriesAsLists(long id) {
    const auto* building = dynamic_cast<const MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj());
    ASSERT_NE(building, nullptr);
    const MEMBERMODEL::IComponent* component = ComponentOf(*building, id);
    ASSERT_NE(component, nullptr);
    std::vector<MEMBERMODEL::IComponent::InstanceEntry> entries;
    ASSERT_TRUE(component->AppendInstanceEntries(entries));
    CStringArray names, positions, handles;
    component->AppendAttName(&names);
    component->GetPicPosition(&positions);
    component->GetPicHandle(&handles);
    ASSERT_EQ(entries.size(), static_cast<size_t>(names.GetSize()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto at = static_cast<INT_PTR>(i);
        EXPECT_EQ(entries[i].attName, names[at].view());
        EXPECT_EQ(*entries[i].position, positions[at]);
        EXPECT_EQ(*entries[i].handle, handles[at]);
    }
}

// Steel rows of a component as (tag, single weight) pairs.
std::vector<std::pair<std::string, std::string>> SteelRows(long id) {
    CStringArray out;
    CFaceUser::GetGjStrAry(id, PV_STEEL, &out);
    std::vector<std::pair<std::string, std::string>> rows;
    for (INT_PTR i = 0; i + 12 < out.GetSize(); i += 13)
        rows.emplace_back(out[i + 12].GetString(), out[i + 7].GetString());
    return rows;
}

TEST_F(CalcRunTest, RecalculationReplacesCalculatedRowsAndKeepsUserRows) {
    CStringArray steel;
    AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
    const int first = CreateBeam("A1", &steel);
    ASSERT_GT(first, 0);
    // The user adds a row of their own.
    const long user = CFaceUser::GridNew(first, PV_STEEL);
    CString weight = "5";
    CFaceUser::GridChange(user, 7, weight);
    ASSERT_DOUBLE_EQ(CFaceUser::GetSingleWeight(first), 197.0);

    // The same entity calculated again: new calculated rows, the user row carried over.
    CStringArray again;
    AddSteelTexts(again, 24, "HN300*150", 6000, 200.0, 1);
    const int second = CreateBeam("A1", &again);
    ASSERT_GT(second, 0);
    EXPECT_EQ(CFaceUser::GetUserObjCount(first), -1);
    EXPECT_EQ(SteelRows(second), (std::vector<std::pair<std::string, std::string>>{{"2", "200.000"}, {"0", "5.000"}}));
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight(second), 205.0);
    EXPECT_EQ(Handles(second), std::vector<std::string>{"A1"});
    ExpectEntriesAsLists(second);

    // A run by component kinds drops the calculated rows; the user row keeps the
    // component while its entity lives (here: none lives, so it goes).
    CStringArray kinds;
    kinds.Add("钢结构\\梁\\主梁");
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, CStringArray(), false));
    EXPECT_EQ(CFaceUser::GetUserObjCount(second), -1);
}

// A run by component kinds keeps a component with user rows while its entity lives.
TEST_F(CalcRunTest, ComponentWithUserRowsSurvivesWhileItsEntityLives) {
    AcDbDatabase drawing;
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    space->appendAcDbEntity(line);
    const std::string handle = AcDbHandle(line->objectId()).asciiText();
    line->close();
    space->close();

    CStringArray steel;
    AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
    const int id = CreateBeam(handle.c_str(), &steel);
    CFaceUser::GridNew(id, PV_STEEL);
    CStringArray kinds;
    kinds.Add("钢结构\\梁\\主梁");
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, CStringArray(), false));
    EXPECT_EQ(SteelRows(id), (std::vector<std::pair<std::string, std::string>>{{"0", "0.000"}}));
    // Cleared again just before the entity is calculated, it still waits for the new
    // result, which takes the user row over.
    CStringArray released;
    EXPECT_TRUE(CFaceUser::DelPicComponentReleasingAccessories(handle.c_str(), released));
    EXPECT_EQ(SteelRows(id), (std::vector<std::pair<std::string, std::string>>{{"0", "0.000"}}));
    CStringArray again;
    AddSteelTexts(again, 24, "HN300*150", 6000, 192.0, 1);
    const int recalculated = CreateBeam(handle.c_str(), &again);
    EXPECT_EQ(SteelRows(recalculated),
              (std::vector<std::pair<std::string, std::string>>{{"2", "192.000"}, {"0", "0.000"}}));
    EXPECT_EQ(CFaceUser::GetUserObjCount(id), -1);
    // Gone from the drawing, it goes with the next run.
    AcDbObjectId lineId;
    ASSERT_EQ(drawing.getAcDbObjectId(lineId, false, AcDbHandle(handle.c_str())), Acad::eOk);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, lineId, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, CStringArray(), false));
    EXPECT_EQ(CFaceUser::GetUserObjCount(recalculated), -1);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// A member the run no longer holds releases its parts into their own kinds, after the
// pass over their kind has collected its components: one call judges them there too,
// and parts of objects the run does not hold go with their calculated rows.
TEST_F(CalcRunTest, PartsReleasedByAClearedMemberAreJudgedInTheSameCall) {
    CStringArray steel, partSteel, keptPartSteel;
    AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
    AddSteelTexts(partSteel, 24, "HN300*150", 300, 8.0, 1);
    AddSteelTexts(keptPartSteel, 24, "HN300*150", 300, 8.0, 1);
    ASSERT_GT(CreateBeam("E1", &steel), 0);
    ASSERT_GT(CreateBeam("E2", &partSteel, nullptr, nullptr, "E1", "LB-1"), 0);
    ASSERT_GT(CreateBeam("E3", &keptPartSteel, nullptr, nullptr, "E1", "LB-1"), 0);
    ASSERT_EQ(CFaceUser::GetMainHandle("E2"), CString("E1"));
    CStringArray kinds, kept;
    kinds.Add("钢结构\\梁\\主梁");
    kept.Add("E3");
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
    CStringArray s, b, c;
    EXPECT_FALSE(CFaceUser::GetPicComponent("E1", &s, &b, &c));
    EXPECT_FALSE(CFaceUser::GetPicComponent("E2", &s, &b, &c));
    // The part of an object the run holds stands alone, its rows kept for its recalculation.
    ASSERT_TRUE(CFaceUser::GetPicComponent("E3", &s, &b, &c));
    EXPECT_TRUE(CFaceUser::GetMainHandle("E3").IsEmpty());
    EXPECT_GT(s.GetSize(), 0);
}

TEST_F(CalcRunTest, IdenticalMembersMergeKeepEveryInstanceAndSplitBackOut) {
    int ids[4];
    const char* handles[] = {"B1", "B2", "B3", "B4"};
    for (int i = 0; i < 4; ++i) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
        ids[i] = CreateBeam(handles[i], &steel);
    }
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_EQ(ids[3], ids[0]);
    EXPECT_EQ(CFaceUser::GetUserObjCount(ids[0]), 4);
    EXPECT_EQ(Handles(ids[0]), (std::vector<std::string>{"B1", "B2", "B3", "B4"}));

    // Take B3 out: it stands alone, the rest stay merged under a new node.
    ASSERT_TRUE(CFaceUser::DelPicComponentByInsGUID("B3", true));
    CStringArray s, b, c;
    EXPECT_FALSE(CFaceUser::GetPicComponent("B3", &s, &b, &c));
    ASSERT_TRUE(CFaceUser::GetPicComponent("B2", &s, &b, &c));
    // The others keep their order; a like member joins them at the end.
    CStringArray steel;
    AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
    EXPECT_EQ(Handles(CreateBeam("B5", &steel)), (std::vector<std::string>{"B1", "B2", "B4", "B5"}));

    CStringArray list;
    list.Add("B1");
    list.Add("B9");
    EXPECT_FALSE(CFaceUser::DelPicComponentByInsGUID(list, nullptr));  // B9 was never there
    EXPECT_FALSE(CFaceUser::GetPicComponent("B1", &s, &b, &c));
}

// A merged member's calculation items are copied for every instance it splits into: each
// copy answers with its own instance's position and keeps the texts the item was filed with.
TEST_F(CalcRunTest, ItemsCopiedOutOfAMergedMemberFollowTheirInstance) {
    int merged = 0;
    for (const char* handle : {"C1", "C2", "C3"}) {
        CStringArray steel, calc;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
        AddCalcTexts(calc, "刷漆", 4.5, "paint remark");
        merged = CreateBeam(handle, &steel, nullptr, &calc);
    }
    ASSERT_EQ(Handles(merged), (std::vector<std::string>{"C1", "C2", "C3"}));
    CStringArray kinds, kept;
    kinds.Add("钢结构\\梁\\主梁");
    for (const char* handle : {"C1", "C2", "C3"}) kept.Add(handle);
    ASSERT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
    for (const char* handle : {"C1", "C2", "C3"}) {
        SCOPED_TRACE(handle);
        CStringArray s, b, c;
        ASSERT_TRUE(CFaceUser::GetPicComponent(handle, &s, &b, &c));
        ASSERT_EQ(c.GetSize(), 11);
        const std::vector<std::string> item(c.begin(), c.end());
        EXPECT_EQ(item, (std::vector<std::string>{"1A", "刷漆", "m2", "4.500000", "2*3", "1", "钢结构\\梁\\主梁\\GL-1",
                                                  std::string("pos-") + handle, "paint remark", "BAK", "item bak"}));
    }
}

// A component renamed in the tree merges under its new name only: what decides which
// siblings may merge follows the rename.
TEST_F(CalcRunTest, RenamedComponentMergesUnderItsNewName) {
    const auto beam = [](const char* handle, const char* name) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
        return CreateBeam(handle, &steel, nullptr, nullptr, "", name);
    };
    const int renamed = beam("A", "GL-1");
    ASSERT_TRUE(CFaceUser::TreeReName(renamed, "GL-2"));
    EXPECT_EQ(beam("B", "GL-2"), renamed);
    EXPECT_NE(beam("C", "GL-1"), renamed);
    EXPECT_EQ(Handles(renamed), (std::vector<std::string>{"A", "B"}));
}

// Two merged components that become identical merge with every instance kept.
TEST_F(CalcRunTest, MergingSeveralInstancesIntoOthersKeepsEveryHandle) {
    int first = -1;
    int second = -1;
    for (const auto& [handle, weight] : {std::pair{"A", 192.0}, {"B", 192.0}, {"C", 193.0}, {"D", 193.0}}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, weight, 1);
        (weight == 192.0 ? first : second) = CreateBeam(handle, &steel);
    }
    ASSERT_NE(first, second);
    CDWordArray rows;
    CFaceUser::GetSteelIDAry(second, rows);
    ASSERT_EQ(rows.GetSize(), 1);
    CString weight = "192";
    ASSERT_TRUE(CFaceUser::GridChange(rows[0], 7, weight));
    // A loaded tree is merged again as a whole.
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    CFaceUser::UnitSamePicCom();
    EXPECT_EQ(CFaceUser::GetUserObjCount(first), 4);
    EXPECT_EQ(Handles(first), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(CFaceUser::GetUserObjCount(second), -1);
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight(first), 192.0);
}

TEST_F(CalcRunTest, PartsHangUnderTheirMemberAndExplodeBackIntoSingleInstances) {
    for (const char* member : {"M1", "M2"}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 100.0, 1);
        ASSERT_GT(CreateBeam(member, &steel), 0);
    }
    // One plate on each member: identical members with identical parts merge.
    int main = -1;
    for (const auto& [part, member] : {std::pair{"P1", "M1"}, {"P2", "M2"}}) {
        CStringArray plate, bolts;
        AddSteelTexts(plate, 29, "10*200", 300, 4.71, 1);
        AddBoltTexts(bolts, 20, 4, "10.9S");
        main = CreateBeam(part, &plate, &bolts, nullptr, member, "PL-1");
    }
    ASSERT_GT(main, 0);
    EXPECT_EQ(Handles(main), (std::vector<std::string>{"M1", "P1", "M2", "P2"}));
    ExpectEntriesAsLists(main);
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight1(main), 104.71);
    EXPECT_EQ(CFaceUser::GetWeightFormulal(main), "100.000+4.710");
    CFaceUser::SetShowAllAccPic(false);
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight(main), 100.0);
    CFaceUser::SetShowAllAccPic(true);

    // Calculated bolt rows keep their extras.
    CStringArray s, b, c;
    ASSERT_TRUE(CFaceUser::GetPicComponent(main, &s, &b, &c));
    ASSERT_EQ(b.GetSize(), 11);
    EXPECT_EQ(b[8], "10.9S");

    // Explode and merge again: the members stay merged, the parts too.
    EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(CStringArray(), CStringArray()));
    CFaceUser::UnitSamePicCom();
    CFaceUser::SetCurObj(0);
    EXPECT_EQ(CFaceUser::GetUserObjCount(main), 2);

    // A part moved off to stand alone becomes a main component of its class.
    EXPECT_TRUE(CFaceUser::MovePicComponent("P1", ""));
    EXPECT_TRUE(CFaceUser::GetPicComponent("P1", &s, &b, &c));

    // Deleting a member without its parts leaves the parts as components.
    EXPECT_TRUE(CFaceUser::DelPicComponentByInsGUID("M2", false));
    EXPECT_TRUE(CFaceUser::GetPicComponent("P2", &s, &b, &c));
    EXPECT_FALSE(CFaceUser::GetPicComponent("M2", &s, &b, &c));
}

// The components of objects gone from the drawing: every handle the tree holds is
// listed once; a part goes from under its member (merged with another), and a member
// goes while its part stays, standing alone.
TEST_F(CalcRunTest, ComponentsOfGoneObjectsGoWhereverTheyAreFiled) {
    for (const char* member : {"1A", "1B"}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 100.0, 1);
        ASSERT_GT(CreateBeam(member, &steel), 0);
    }
    int main = -1;
    for (const auto& [part, member] : {std::pair{"2A", "1A"}, {"2B", "1B"}}) {
        CStringArray plate;
        AddSteelTexts(plate, 29, "10*200", 300, 4.71, 1);
        main = CreateBeam(part, &plate, nullptr, nullptr, member, "PL-1");
    }
    ASSERT_GT(main, 0);
    ASSERT_EQ(Handles(main), (std::vector<std::string>{"1A", "2A", "1B", "2B"}));
    CStringArray all;
    CFaceUser::GetAllPicHandles(all);
    EXPECT_EQ(std::vector<CString>(all.begin(), all.end()), (std::vector<CString>{"1A", "1B", "2A", "2B"}));

    EXPECT_TRUE(CFaceUser::DelPicComponentOfGoneObject("2B"));
    EXPECT_FALSE(CFaceUser::HasPicComponent("2B"));
    EXPECT_EQ(CFaceUser::GetMainHandle("2A"), "1A");
    CStringArray s, b, c;
    ASSERT_TRUE(CFaceUser::GetPicComponent("1B", &s, &b, &c));
    EXPECT_EQ(s.GetSize(), 15);  // its own row, no part's

    EXPECT_TRUE(CFaceUser::DelPicComponentOfGoneObject("1A"));
    EXPECT_FALSE(CFaceUser::HasPicComponent("1A"));
    EXPECT_TRUE(CFaceUser::HasPicComponent("2A"));
    EXPECT_EQ(CFaceUser::GetMainHandle("2A"), "");
    EXPECT_FALSE(CFaceUser::DelPicComponentOfGoneObject("2B"));
    CStringArray left;
    CFaceUser::GetAllPicHandles(left);
    EXPECT_EQ(std::vector<CString>(left.begin(), left.end()), (std::vector<CString>{"1B", "2A"}));
}

// Two identical parts of one member stay two parts through any number of runs that
// calculate nothing: each keeps its own handle, and the member counts both once.
TEST_F(CalcRunTest, IdenticalPartsOfOneMemberStayTwoPartsThroughEmptyRuns) {
    CStringArray steel;
    AddSteelTexts(steel, 24, "HN300*150", 6000, 100.0, 1);
    ASSERT_GT(CreateBeam("M1", &steel), 0);
    int main = -1;
    for (const char* part : {"P1", "P2"}) {
        CStringArray plate;
        AddSteelTexts(plate, 29, "10*200", 300, 4.71, 1);
        main = CreateBeam(part, &plate, nullptr, nullptr, "M1", "PL-1");
    }
    ASSERT_GT(main, 0);
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(CStringArray(), CStringArray()));
        CFaceUser::UnitSamePicCom();
        EXPECT_EQ(CFaceUser::GetWeightFormulal(main), "100.000+4.710+4.710") << run;
        EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight1(main), 109.42) << run;
        EXPECT_EQ(Handles(main), (std::vector<std::string>{"M1", "P1", "P2"})) << run;
    }
    // A column's calculation moves each node's part back under the member: still two.
    for (const char* part : {"P1", "P2"}) {
        EXPECT_EQ(CFaceUser::GetMainHandle(part), "M1");
        EXPECT_TRUE(CFaceUser::MovePicComponent(part, "M1")) << part;
    }
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight1(main), 109.42);
}

// Moving a part keeps every instance's parts in the order of the parts.
TEST_F(CalcRunTest, MovingAPartReordersItInEveryInstance) {
    for (const char* member : {"M1", "M2"}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 100.0, 1);
        ASSERT_GT(CreateBeam(member, &steel), 0);
    }
    int main = -1;
    for (const auto& [part, member, size] :
         {std::tuple{"P1", "M1", "10*200"}, {"Q1", "M1", "8*100"}, {"P2", "M2", "10*200"}, {"Q2", "M2", "8*100"}}) {
        CStringArray plate;
        AddSteelTexts(plate, 29, size, 300, 1.0, 1);
        main = CreateBeam(part, &plate, nullptr, nullptr, member, "PL-1");
    }
    ASSERT_EQ(Handles(main), (std::vector<std::string>{"M1", "P1", "Q1", "M2", "P2", "Q2"}));
    CObArray children;
    FindNode(main)->GetChildren(children);
    std::vector<long> parts;
    for (CObject* child : children) {
        auto* node = dynamic_cast<MEMBERMODEL::IObBase*>(child);
        if (node->GetKind() == PV_ACCPICCOM) parts.push_back(node->GetID());
    }
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_FALSE(CFaceUser::MoveUp(parts[0]));
    EXPECT_FALSE(CFaceUser::MoveDown(parts[1]));
    EXPECT_TRUE(CFaceUser::MoveUp(parts[1]));
    EXPECT_EQ(Handles(main), (std::vector<std::string>{"M1", "Q1", "P1", "M2", "Q2", "P2"}));
}

// A member's parts stand in one order whatever order a run filed them in (a run over
// some kinds files some again): by attribute path, then weight, then handle. So twins
// whose parts came in other orders merge, and the formula's terms are those of a full run.
TEST_F(CalcRunTest, PartsStandInOneOrderWhateverOrderTheyWereFiledIn) {
    for (const char* member : {"M1", "M2"}) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 100.0, 1);
        ASSERT_GT(CreateBeam(member, &steel), 0);
    }
    int main = -1;
    for (const auto& [part, member, name, weight] : {std::tuple{"P1", "M1", "PL-2", 4.0},
                                                     {"Q1", "M1", "PL-1", 9.0},
                                                     {"R1", "M1", "PL-1", 2.0},
                                                     {"R2", "M2", "PL-1", 2.0},
                                                     {"Q2", "M2", "PL-1", 9.0},
                                                     {"P2", "M2", "PL-2", 4.0}}) {
        CStringArray plate;
        AddSteelTexts(plate, 29, "10*200", 300, weight, 1);
        main = CreateBeam(part, &plate, nullptr, nullptr, member, name);
    }
    ASSERT_GT(main, 0);
    EXPECT_EQ(Handles(main), (std::vector<std::string>{"M1", "R1", "Q1", "P1", "M2", "R2", "Q2", "P2"}));
    EXPECT_EQ(CFaceUser::GetWeightFormulal(main), "100.000+2.000+9.000+4.000");
    ExpectEntriesAsLists(main);
}

TEST_F(CalcRunTest, RowsHandedOutAsTextsComeBackTheSame) {
    CStringArray steel, bolts, calc;
    AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 2, "web");
    AddBoltTexts(bolts, 20, 8, "10.9S");
    AddCalcTexts(calc, "刷漆", 12.5, "two coats");
    ASSERT_GT(CreateBeam("T1", &steel, &bolts, &calc), 0);
    CStringArray s, b, c;
    ASSERT_TRUE(CFaceUser::GetPicComponent("T1", &s, &b, &c));
    ASSERT_TRUE(CFaceUser::DelPicComponentByInsGUID("T1", true));
    ASSERT_GT(CreateBeam("T1", &s, &b, &c), 0);
    CStringArray s2, b2, c2;
    ASSERT_TRUE(CFaceUser::GetPicComponent("T1", &s2, &b2, &c2));
    for (auto [before, after] : {std::pair{&s, &s2}, {&b, &b2}, {&c, &c2}}) {
        ASSERT_EQ(before->GetSize(), after->GetSize());
        for (INT_PTR i = 0; i < before->GetSize(); ++i) EXPECT_EQ((*before)[i], (*after)[i]) << i;
    }
    EXPECT_EQ(c[8], "two coats");
    EXPECT_EQ(b[8], "10.9S");
}

// Members of one name merge only when their key texts are equal, which an explosion's
// copies and a reloaded tree still tell apart; the texts come back from the file.
TEST_F(CalcRunTest, OnlyMembersOfEqualKeyTextsMergeThroughExplosionAndReload) {
    const auto beam = [](const char* handle, const char* size) {
        CStringArray keys, steel;
        if (size != nullptr) {
            keys.Add("SECTYPE");
            keys.Add("1");
            keys.Add("SECSIZE");
            keys.Add(size);
        }
        AddSteelTexts(steel, 24, "HN300*150", 6000, 192.0, 1);
        return CFaceUser::CreatePicComponent("1", "钢结构\\梁\\主梁\\GL-1", handle, CString("pos-") + handle, "", &keys,
                                             nullptr, nullptr, &steel, nullptr, nullptr);
    };
    const struct {
        const char* handle;
        const char* size;  // null: no key texts
        const char* mergesWith;
    } cases[] = {{"A1", "HN300*150", nullptr}, {"A2", "HN300*150", "A1"}, {"A3", "HN350*175", nullptr},
                 {"A4", nullptr, nullptr},     {"A5", "HN350*175", "A3"}, {"A6", nullptr, "A4"}};
    std::map<std::string, int> idOf;
    for (const auto& one : cases) {
        const int id = beam(one.handle, one.size);
        ASSERT_GE(id, 0) << one.handle;
        if (one.mergesWith != nullptr) {
            EXPECT_EQ(id, idOf.at(one.mergesWith)) << one.handle;
        }
        idOf[one.handle] = id;
    }
    // The size key text of the component that stands for handle's instance alone.
    const auto sizeOf = [](const char* handle) {
        const auto* building = dynamic_cast<const MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj());
        const MEMBERMODEL::IComponent* component =
            building ? FindComponent(*building, [handle](const auto& shown) { return shown.GetHandle() == handle; })
                     : nullptr;
        CString size;
        return component != nullptr ? std::string(component->GetPicText(&size, 1)->GetString()) : std::string("?");
    };
    const auto expectThreeComponents = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Handles(idOf["A1"]), (std::vector<std::string>{"A1", "A2"}));
        EXPECT_EQ(Handles(idOf["A3"]), (std::vector<std::string>{"A3", "A5"}));
        EXPECT_EQ(Handles(idOf["A4"]), (std::vector<std::string>{"A4", "A6"}));
        EXPECT_EQ(sizeOf("A1"), "HN300*150");
        EXPECT_EQ(sizeOf("A3"), "HN350*175");
        EXPECT_EQ(sizeOf("A4"), "");
    };
    expectThreeComponents("filed");

    // Every instance stands alone, sharing its key texts with the component it came from;
    // merged again, each joins only its equals.
    CStringArray kinds, kept;
    kinds.Add("钢结构\\梁\\主梁");
    for (const auto& one : cases) kept.Add(one.handle);
    ASSERT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
    EXPECT_EQ(sizeOf("A5"), "HN350*175");
    CFaceUser::UnitSamePicCom();
    expectThreeComponents("exploded and merged again");

    ASSERT_TRUE(CFaceUser::WriteResultFile());
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    CFaceUser::UnitSamePicCom();
    expectThreeComponents("reloaded");
}

TEST_F(CalcRunTest, CreationNeedsAFloorAKindAndAHandle) {
    EXPECT_EQ(CreateBeam("", nullptr), -1);
    EXPECT_EQ(CFaceUser::CreatePicComponent("9", "钢结构\\梁\\主梁\\GL-1", "X1", "", "", nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr),
              -1);
    EXPECT_EQ(CFaceUser::CreatePicComponent("1", "no\\such\\kind", "X1", "", "", nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr),
              -1);
    CStringArray two;
    two.Add("A");
    two.Add("B");
    two.Add("C");
    std::vector<bool> flags{true, false};
    EXPECT_FALSE(CFaceUser::DelPicComponentByInsGUID(two, &flags));
}

}  // namespace
}  // namespace pv::test
