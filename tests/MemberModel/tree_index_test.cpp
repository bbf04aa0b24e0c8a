// The component tree finds a component's partner (its earlier result, an identical
// sibling, the holder of a handle) through indexes; the tree it builds must be the
// one the plain walks built, byte for byte.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "MemberModel/ExplosionMode.h"
#include "MemberModel/FilingMode.h"
#include "MemberModel/IdLookupScope.h"
#include "model_fixture.h"

namespace pv::test {
namespace {

using TreeIndexTest = ModelTest;

// One step of a calculation run: an entity calculated (again) with one steel row,
// or an entity's result deleted.
struct Step {
    const char* handle;
    const char* mainHandle;  // "" for a member, its member's handle for a part
    const char* name;  // nullptr: delete the result of handle
    double weight;
};

// GUIDs are drawn at random: each is numbered by its first appearance so the
// bytes can be compared while keeping which nodes share a GUID.
std::string WithNumberedGuids(const std::string& bytes) {
    static const std::regex guid("\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}");
    std::map<std::string, int> numbers;
    std::string out;
    auto last = bytes.cbegin();
    for (std::sregex_iterator it(bytes.cbegin(), bytes.cend(), guid), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        const auto [found, added] = numbers.emplace(it->str(), static_cast<int>(numbers.size()) + 1);
        char text[40];
        std::snprintf(text, sizeof text, "{00000000-0000-4000-8000-%012d}", found->second);
        out += text;
        last = (*it)[0].second;
    }
    out.append(last, bytes.cend());
    return out;
}

void RunSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (!step.name) {
            ASSERT_TRUE(CFaceUser::DelPicComponentByInsGUID(step.handle, true)) << step.handle;
            continue;
        }
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, step.weight, 1);
        ASSERT_GT(CreateBeam(step.handle, &steel, nullptr, nullptr, step.mainHandle, step.name), 0) << step.handle;
    }
}

// The tree's bytes against the fixture's; PV_FIXTURE_UPDATE=1 writes the fixture.
void ExpectFixtureBytes(const std::string& treeBytes, const char* name) {
    const std::string actual = WithNumberedGuids(treeBytes);
    const std::string fixture = std::string(PV_MEMBERMODEL_FIXTURES) + "/" + name;
    if (std::getenv("PV_FIXTURE_UPDATE")) std::ofstream(fixture, std::ios::binary) << actual;
    std::ifstream in(fixture, std::ios::binary);
    ASSERT_TRUE(in) << fixture;
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(actual == expected) << "the tree differs from " << fixture;
}

// Equal members merging, equal names with different rows, parts under merged
// members, recalculations that split an instance out and move it to another group,
// and deletions.
const std::vector<Step> kFixedModel = {
    {"A1", "", "GL-1", 192},  {"A2", "", "GL-1", 192},     {"A3", "", "GL-1", 200},     {"A4", "", "GL-2", 192},
    {"A5", "", "GL-1", 192},  {"A6", "", "GL-1", 200},     {"A7", "", "GL-1", 210},     {"A8", "", "GL-2", 192},
    {"P1", "A1", "LB-1", 10}, {"P2", "A2", "LB-1", 10},    {"P3", "A4", "LB-2", 5},     {"P4", "A8", "LB-2", 5},
    {"P5", "A1", "LB-3", 7},  {"A2", "", "GL-1", 200},     {"A3", "", "GL-1", 192},     {"P2", "A2", "LB-1", 11},
    {"A7", "", "GL-1", 200},  {"A5", nullptr, nullptr, 0}, {"P4", nullptr, nullptr, 0}, {"A9", "", "GL-2", 192},
    {"A6", "", "GL-1", 200},  {"P6", "A9", "LB-2", 5},     {"A1", "", "GL-1", 192},
};

TEST_F(TreeIndexTest, FixedModelWritesTheSameResultFile) {
    RunSteps(kFixedModel);
    // Many members whose names repeat: the merge meets long rows of siblings.
    std::vector<Step> many;
    std::vector<std::string> handles;
    for (int i = 0; i < 60; ++i) handles.push_back("B" + std::to_string(i));
    for (int i = 0; i < 60; ++i) many.push_back({handles[i].c_str(), "", i % 3 ? "GL-3" : "GL-4", 100.0 + i % 5});
    for (int i = 0; i < 60; i += 7) many.push_back({handles[i].c_str(), "", "GL-3", 101});
    RunSteps(many);

    ExpectFixtureBytes(TreeBytes(), "fixed_model.gr");
}

// Read back from its file, the tree is calculated further: each look-up of a handle
// leaves the instance it found current in its group, so the bytes show which was found.
TEST_F(TreeIndexTest, ReloadedModelWritesTheSameResultFile) {
    RunSteps(kFixedModel);
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    RunSteps({{"A6", nullptr, nullptr, 0},
              {"P6", nullptr, nullptr, 0},
              {"A2", "", "GL-1", 192},
              {"P3", "A4", "LB-2", 6},
              {"A10", "", "GL-1", 200}});
    for (const char* handle : {"A1", "A3", "A5", "A7", "A8", "A9", "P1", "P2", "P4", "P5"}) {
        CStringArray steel, bolts, calc;
        CFaceUser::GetPicComponent(handle, &steel, &bolts, &calc);
    }
    ExpectFixtureBytes(TreeBytes(), "reloaded_model.gr");
}

// A kind merged from more members than its groups are scanned for: each node on one of
// them splits its member out, members are recalculated, deleted, looked up and join
// again, the parts explode and merge back; the tree is the one the plain walks built.
TEST_F(TreeIndexTest, LargeMergedKindWritesTheSameResultFile) {
    std::vector<std::string> members, parts;
    for (int i = 0; i < 24; ++i) members.push_back("C" + std::to_string(i));
    for (int i = 0; i < 24; ++i) parts.push_back("Q" + std::to_string(i));
    std::vector<Step> steps;
    for (int i = 0; i < 24; ++i) steps.push_back({members[i].c_str(), "", "GL-5", 150});
    for (int i : {3, 17, 9, 23, 0, 11}) steps.push_back({parts[i].c_str(), members[i].c_str(), "LB-5", 8});
    // Each recalculation clears the earlier result first, as a run does.
    for (double weight : {151.0, 150.0}) {
        steps.push_back({members[5].c_str(), nullptr, nullptr, 0});
        steps.push_back({members[5].c_str(), "", "GL-5", weight});
    }
    steps.push_back({parts[9].c_str(), nullptr, nullptr, 0});
    steps.push_back({parts[9].c_str(), members[9].c_str(), "LB-5", 9});
    steps.push_back({members[14].c_str(), nullptr, nullptr, 0});
    steps.push_back({parts[17].c_str(), nullptr, nullptr, 0});
    steps.push_back({parts[20].c_str(), members[20].c_str(), "LB-5", 8});
    RunSteps(steps);
    for (int i : {22, 3, 7, 20, 1}) {
        CStringArray steel, bolts, calc;
        EXPECT_TRUE(CFaceUser::GetPicComponent(members[i].c_str(), &steel, &bolts, &calc)) << members[i];
        CFaceUser::GetPicComponent(parts[i].c_str(), &steel, &bolts, &calc);
    }
    EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(CStringArray(), CStringArray()));
    RunSteps({{parts[3].c_str(), nullptr, nullptr, 0},
              {members[3].c_str(), nullptr, nullptr, 0},
              {members[3].c_str(), "", "GL-5", 150},
              {parts[3].c_str(), members[3].c_str(), "LB-5", 8},
              {"C24", "", "GL-5", 150},
              {members[14].c_str(), "", "GL-5", 150}});
    CFaceUser::UnitSamePicCom();
    ExpectFixtureBytes(TreeBytes(), "large_merged_kind.gr");
}

// A later run over the tree read back from its file: the members carrying parts and then
// every merged component explode into one component per instance, each object's old
// result goes just before it is calculated again (one object is locked and keeps its copy;
// two entities are gone: a member, and a part whose result goes with the explosion, so
// that its member merges with the others), the parts move back under their new members
// and like components merge at the end. The identifiers the copies draw, and what each copy shows, are in the
// bytes.
TEST_F(TreeIndexTest, LaterRunOverTheReadTreeWritesTheSameResultFile) {
    const auto calculate = [](const std::string& handle, const std::string& mainHandle, const char* name,
                              double weight) {
        CStringArray steel, bolts, calc;
        AddSteelTexts(steel, 24, "HN300*150", 6000, weight, 1);
        AddBoltTexts(bolts, 20, 4, "10.9S");
        AddCalcTexts(calc, "刷漆", weight / 10, "coat");
        return CreateBeam(handle.c_str(), &steel, &bolts, &calc, mainHandle.c_str(), name);
    };
    // Handles in the drawing's form and others; parts on some members of both names.
    std::vector<std::string> members, parts;
    for (int i = 0; i < 12; ++i) members.push_back("D" + std::to_string(i));
    for (int i = 0; i < 4; ++i) parts.push_back("R" + std::to_string(i));
    const std::vector<std::string> partOn = {"D0", "D1", "D5", "D8"};
    const auto memberName = [](int i) { return i % 4 == 0 ? "GL-9" : "GL-8"; };
    for (int i = 0; i < 12; ++i) ASSERT_GT(calculate(members[i], "", memberName(i), 150), 0);
    for (int i = 0; i < 4; ++i) ASSERT_GT(calculate(parts[i], partOn[i], "LB-8", 8), 0);
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));

    CStringArray kinds;
    kinds.Add("钢结构\\梁\\主梁");
    CStringArray kept;
    for (const std::vector<std::string>* handles : {&members, &parts}) {
        for (const std::string& handle : *handles) {
            if (handle != "D11" && handle != "R3") kept.Add(handle.c_str());
        }
    }
    EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(kinds, kept));
    // One call, as a run makes it: the parts D11 releases are judged in their kinds too.
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
    const auto recalculate = [&](const std::string& handle, const std::string& mainHandle, const char* name,
                                 double weight) {
        CStringArray released;
        CFaceUser::DelPicComponentReleasingAccessories(handle.c_str(), released);
        EXPECT_GT(calculate(handle, mainHandle, name, weight), 0) << handle;
        CFaceUser::MovePicComponents(released, handle.c_str());
    };
    // The memory of the next objects' components is asked for ahead, as a run does: over
    // handles that are numbers and texts, of merged, split, deleted and locked objects.
    CStringArray order;
    for (int i = 0; i < 12; ++i) order.Add(members[i].c_str());
    for (int i = 0; i < 11; ++i) {
        CFaceUser::PrefetchPicComponentsAhead(order.GetData(), static_cast<int>(order.GetSize()), i);
        if (i != 3) recalculate(members[i], "", memberName(i), 150);
    }
    for (int i = 0; i < 3; ++i) recalculate(parts[i], partOn[i], "LB-8", 8);
    CFaceUser::UnitSamePicCom();
    ExpectFixtureBytes(TreeBytes(), "later_run.gr");
}

// Later runs over kinds of many alike members, most not merged while the run files its
// components: each new one merges into the last merged sibling of equal data, as a walk
// over every child from the last would choose. Each case: the weight of member i in the
// first run and in the later one, the members that carry a part, and the order the later
// run recalculates them in.
struct LaterRunCase {
    const char* name;
    int members;
    double (*firstWeight)(int);
    double (*laterWeight)(int);
    std::vector<int> partOn;
    bool reversed;
};

const LaterRunCase kLaterRuns[] = {
    {"GL-20", 40, [](int) { return 150.0; }, [](int i) { return 150.0 + i % 3; }, {}, false},
    {"GL-21", 30, [](int i) { return 150.0 + i % 2; }, [](int i) { return 150.0 + (i / 7) % 2; }, {2, 3, 9, 28}, true},
    {"GL-22", 25, [](int i) { return 150.0 + i % 4; }, [](int) { return 150.0; }, {0, 1, 2, 3, 4, 24}, false},
};

TEST_F(TreeIndexTest, LaterRunsMergeAsAWalkOverTheSiblingsWould) {
    std::vector<std::string> members, parts;
    std::vector<std::pair<const LaterRunCase*, int>> owner;
    for (const LaterRunCase& test : kLaterRuns) {
        for (int i = 0; i < test.members; ++i) {
            members.push_back(std::string(test.name) + "-" + std::to_string(i));
            owner.emplace_back(&test, i);
        }
    }
    for (const std::string& member : members) parts.push_back("P" + member);
    const auto calculate = [&](size_t m, bool later) {
        const auto& [test, i] = owner[m];
        RunSteps({{members[m].c_str(), "", test->name, (later ? test->laterWeight : test->firstWeight)(i)}});
        for (int on : test->partOn) {
            if (on == i) RunSteps({{parts[m].c_str(), members[m].c_str(), "LB-20", 8}});
        }
    };
    for (size_t m = 0; m < members.size(); ++m) calculate(m, false);

    CStringArray kinds, kept;
    kinds.Add("钢结构\\梁\\主梁");
    for (const std::vector<std::string>* handles : {&members, &parts}) {
        for (const std::string& handle : *handles) kept.Add(handle.c_str());
    }
    EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(kinds, kept));
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
    size_t first = 0;
    for (const LaterRunCase& test : kLaterRuns) {
        for (int n = 0; n < test.members; ++n) {
            const size_t m = first + static_cast<size_t>(test.reversed ? test.members - 1 - n : n);
            RunSteps({{members[m].c_str(), nullptr, nullptr, 0}});
            calculate(m, true);
        }
        first += static_cast<size_t>(test.members);
    }
    CFaceUser::UnitSamePicCom();
    ExpectFixtureBytes(TreeBytes(), "later_runs_merge.gr");
}

// A later run over a kind of merged members whose explosion owes its copies writes the
// bytes of one whose explosion makes them at once, through what may meet a copy still
// owed: objects the walk leaves (locked), a break, a member with a user row (exploded at
// once), members with a part (a copy made when its member is recalculated), objects
// erased since, a part
// filed on a member the walk has not reached, a locked member looked up half way, the
// tree read back first and the kind read half way; then a second run.
struct OwedRunCase {
    const char* what;
    std::vector<int> locked;
    int breakAt;  // the walk stops before this object; -1: it goes through
    std::vector<int> userRowOn;
    std::vector<int> partOn;
    std::vector<int> erased;
    int partFiledBefore;  // before this object a part is filed on partFiledOn; -1: none
    int partFiledOn;
    bool reload;
    bool readHalfWay;
    // Parts moved back under their members by the first object's calculation, before
    // the walk reaches those members (a member's calculation files each node it carries).
    std::vector<int> movedAhead = {};
    // Members with a bolt row and a calculation item besides their steel row.
    bool severalRows = false;
};

constexpr int kOwedMembers = 18;

const OwedRunCase kOwedRuns[] = {
    {"every object recalculated", {}, -1, {}, {}, {}, -1, -1, false, false},
    {"locked objects in the middle and at the end", {4, 9, 17}, -1, {}, {}, {}, -1, -1, false, false},
    {"a break half way", {}, 9, {}, {}, {}, -1, -1, false, false},
    {"a user row on one merged member", {}, -1, {7}, {}, {}, -1, -1, false, false},
    {"parts on merged members", {}, -1, {}, {2, 11}, {}, -1, -1, false, false},
    {"parts on merged members, members of their data locked", {14, 17}, -1, {}, {2, 11}, {}, -1, -1, false, false},
    {"objects erased since", {}, -1, {}, {}, {5, 12}, -1, -1, false, false},
    {"a part filed on a member not reached", {}, -1, {}, {}, {}, 3, 14, false, false},
    {"a locked member looked up half way, one like it after it locked", {10, 13}, -1, {}, {}, {}, -1, -1, false, true},
    {"read back, then read half way", {6}, 15, {7}, {10}, {}, -1, -1, true, true},
    {"parts moved back ahead of their members", {}, -1, {}, {2, 11}, {}, -1, -1, false, false, {2, 11}},
    {"parts moved back ahead, members locked or not reached",
     {11},
     15,
     {},
     {2, 11, 16},
     {},
     -1,
     -1,
     false,
     false,
     {2, 11, 16}},
    {"parts moved back ahead in a tree read back", {}, -1, {7}, {5, 10}, {}, -1, -1, true, false, {5, 10, 7}},
    {"parts on merged members of several rows", {}, -1, {}, {2, 11, 13}, {}, -1, -1, false, false, {}, true},
    {"members of several rows locked or not reached", {4, 9}, 15, {}, {2}, {}, -1, -1, false, false, {}, true},
};

std::string RunOwedCase(const OwedRunCase& test, const CString& projectDir, std::string (*treeBytes)(),
                        std::size_t& owed) {
    std::vector<std::string> members, parts;
    for (int i = 0; i < kOwedMembers; ++i) members.push_back("M" + std::to_string(i));
    for (int i = 0; i < kOwedMembers; ++i) parts.push_back("Q" + std::to_string(i));
    const auto has = [](const std::vector<int>& list, int i) {
        return std::find(list.begin(), list.end(), i) != list.end();
    };
    const auto member = [&](int i, bool later) {
        const double weight = 150.0 + (i % 4 == 0 ? 10 : 0) + (later && i == 8 ? 1 : 0);
        CStringArray steel, bolts, items;
        AddSteelTexts(steel, 24, "HN300*150", 6000, weight, 1);
        if (test.severalRows) {
            AddBoltTexts(bolts, 20, 4, "8.8S");
            AddCalcTexts(items, "paint", 12.5, "outer");
        }
        return CreateBeam(members[i].c_str(), &steel, &bolts, &items, "", i % 3 == 2 ? "GL-2" : "GL-1");
    };
    std::vector<long> ids(kOwedMembers);
    for (int i = 0; i < kOwedMembers; ++i) ids[i] = member(i, false);
    for (int i : test.partOn) RunSteps({{parts[i].c_str(), members[i].c_str(), "LB-1", 8}});
    for (int i : test.userRowOn) CFaceUser::GridNew(ids[i], PV_STEEL);
    if (test.reload) {
        EXPECT_TRUE(CFaceUser::WriteResultFile());
        CFaceUser::Clear();
        EXPECT_TRUE(CFaceUser2::LoadFile(projectDir, false));
    }
    const auto run = [&](const OwedRunCase& walk) {
        CStringArray kinds, kept;
        kinds.Add("钢结构\\梁\\主梁");
        for (int i = 0; i < kOwedMembers; ++i) {
            if (has(walk.erased, i)) continue;
            kept.Add(members[i].c_str());
            if (has(test.partOn, i)) kept.Add(parts[i].c_str());
        }
        EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(kinds, kept));
        EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
        owed = std::max(owed, CExplosionMode::CopiesOwed());
        for (int i = 0; i < kOwedMembers && i != walk.breakAt; ++i) {
            if (has(walk.locked, i) || has(walk.erased, i)) continue;
            if (i == walk.partFiledBefore)
                RunSteps({{"QX", members[static_cast<size_t>(walk.partFiledOn)].c_str(), "LB-3", 5}});
            if (walk.readHalfWay && i == kOwedMembers / 2) {
                CStringArray steel, bolts, calc;
                EXPECT_TRUE(CFaceUser::GetPicComponent(members[10].c_str(), &steel, &bolts, &calc));
                EXPECT_EQ(FindNode(-5), nullptr);
            }
            CStringArray released;
            CFaceUser::DelPicComponentReleasingAccessories(members[i].c_str(), released);
            EXPECT_GT(member(i, true), 0) << members[i];
            for (int p : walk.movedAhead) {
                if (i == 0 && has(test.partOn, p)) CFaceUser::MovePicComponent(parts[p].c_str(), members[p].c_str());
            }
            CFaceUser::MovePicComponents(released, members[i].c_str());
        }
    };
    run(test);
    std::string bytes = treeBytes();
    CFaceUser::UnitSamePicCom();
    run({"the next run", {}, -1, {}, {}, test.erased, -1, -1, false, false, test.movedAhead});
    CFaceUser::UnitSamePicCom();
    return WithNumberedGuids(bytes + treeBytes());
}

// The bytes of test's runs with a switch off, then on, the tree cleared after each;
// owed[k] is the most copies owed at once in run k.
std::array<std::string, 2> RunOwedCaseBothWays(const OwedRunCase& test, const CString& projectDir,
                                               std::string (*treeBytes)(), void (*set)(bool), std::size_t (&owed)[2]) {
    std::array<std::string, 2> bytes;
    for (int on = 0; on < 2; ++on) {
        set(on == 1);
        owed[on] = 0;
        bytes[static_cast<size_t>(on)] = RunOwedCase(test, projectDir, treeBytes, owed[on]);
        CFaceUser::Clear();
        EXPECT_TRUE(CFaceUser::InitResultStru());
    }
    return bytes;
}

TEST_F(TreeIndexTest, OwedCopiesLeaveTheTreeOfAnExplosionThatMakesThem) {
    for (const OwedRunCase& test : kOwedRuns) {
        std::size_t owed[2];
        const std::array<std::string, 2> bytes =
            RunOwedCaseBothWays(test, projectDir_, &TreeBytes, &CExplosionMode::SetOwing, owed);
        EXPECT_EQ(owed[0], 0u) << test.what;
        EXPECT_GT(owed[1], 0u) << test.what;
        EXPECT_EQ(CExplosionMode::CopiesOwed(), 0u) << test.what;
        EXPECT_TRUE(bytes[0] == bytes[1]) << test.what;
    }
}

// A result equal to a merged component joins it without a component made for it: the
// identifiers, GUIDs, instance order and shown instance must be those of the component
// made and merged, through every case of a later run.
TEST_F(TreeIndexTest, ResultsFiledWithoutAComponentLeaveTheTreeOfAMergedOne) {
    for (const OwedRunCase& test : kOwedRuns) {
        std::size_t owed[2];
        const std::array<std::string, 2> bytes =
            RunOwedCaseBothWays(test, projectDir_, &TreeBytes, &CFilingMode::SetDirect, owed);
        EXPECT_TRUE(bytes[0] == bytes[1]) << test.what;
    }
}

// A result is told from a merged sibling of its name by its rows' texts as the rows made
// from them would tell it: each text a row compares (numbers within the rows' tolerance),
// none that it does not (the steel row's totals, an item's handle, floor, path and
// position), and a row of another class where the sibling holds one. The result filed
// without a component and the one made and merged leave the same tree.
struct TextChangeCase {
    const char* what;
    int rows;  // 0 steel, 1 bolts, 2 items: the texts changed
    int at;  // the text changed; -1: the bolt row replaced by a second steel row
    const char* text;
    bool joins;
};

const TextChangeCase kTextChanges[] = {
    {"nothing changed", 0, 8, "0", true},
    {"steel kind", 0, 0, "25", false},
    {"steel size", 0, 1, "HN300*151", false},
    {"steel material", 0, 2, "2", false},
    {"steel length within tolerance", 0, 3, "6000.0004", true},
    {"steel length", 0, 3, "6000.1", false},
    {"steel formula", 0, 4, "L*g*2", false},
    {"steel weight within tolerance", 0, 5, "150.0009", true},
    {"steel weight", 0, 5, "150.002", false},
    {"steel area", 0, 6, "1.6", false},
    {"steel count", 0, 7, "2", false},
    {"steel total weight", 0, 8, "300", true},
    {"steel total area", 0, 9, "3", true},
    {"steel name", 0, 10, "web", false},
    {"steel extra key", 0, 11, "MAT", false},
    {"steel extra value", 0, 12, "Q345B", false},
    {"steel remark", 0, 14, "other", false},
    {"bolt material", 1, 0, "4", false},
    {"bolt type", 1, 1, "2", false},
    {"bolt grade", 1, 2, "8", false},
    {"bolt diameter within tolerance", 1, 3, "20.0005", true},
    {"bolt diameter", 1, 3, "22.0", false},
    {"bolt length", 1, 4, "65", false},
    {"bolt number", 1, 5, "5", false},
    {"bolt name", 1, 6, "M", false},
    {"bolt extra value", 1, 8, "10.9S", false},
    {"bolt remark", 1, 10, "other", false},
    {"item handle", 2, 0, "2B", true},
    {"item name", 2, 1, "coat", false},
    {"item unit", 2, 2, "m", false},
    {"item quantity within tolerance", 2, 3, "12.5004", true},
    {"item quantity", 2, 3, "12.6", false},
    {"item formula", 2, 4, "2*4", false},
    {"item floor", 2, 5, "2", true},
    {"item path", 2, 6, "x", true},
    {"item position", 2, 7, "A-1", true},
    {"item remark", 2, 8, "other", false},
    {"item extra value", 2, 10, "other", false},
    {"a steel row where the bolt row was", 1, -1, "", false},
};

TEST_F(TreeIndexTest, ResultsToldFromAMergedSiblingByTheirRowsTexts) {
    for (const TextChangeCase& test : kTextChanges) {
        std::array<std::string, 2> bytes;
        for (int direct = 0; direct < 2; ++direct) {
            CFilingMode::SetDirect(direct == 1);
            std::array<CStringArray, 3> rows;
            const auto fill = [&rows] {
                for (CStringArray& texts : rows) texts.RemoveAll();
                AddSteelTexts(rows[0], 24, "HN300*150", 6000, 150, 1);
                AddBoltTexts(rows[1], 20, 4, "8.8S");
                AddCalcTexts(rows[2], "paint", 12.5, "outer");
            };
            fill();
            const int first = CreateBeam("T1", &rows[0], &rows[1], &rows[2]);
            fill();
            EXPECT_EQ(CreateBeam("T2", &rows[0], &rows[1], &rows[2]), first) << test.what;
            fill();
            if (test.at < 0) {
                rows[1].RemoveAll();
                AddSteelTexts(rows[0], 24, "HN300*150", 6000, 150, 1);
            } else {
                rows[static_cast<size_t>(test.rows)][test.at] = test.text;
            }
            const int third = CreateBeam("T3", &rows[0], &rows[1], &rows[2]);
            EXPECT_EQ(third == first, test.joins) << test.what;
            bytes[static_cast<size_t>(direct)] = WithNumberedGuids(TreeBytes());
            CFaceUser::Clear();
            EXPECT_TRUE(CFaceUser::InitResultStru());
        }
        EXPECT_TRUE(bytes[0] == bytes[1]) << test.what;
    }
}

// The parts an object's recalculation released, moved back under its new component
// together, leave the tree that moving them one by one leaves: whether the calculator
// filed them there already (last, in that order: nothing moves), in another order, not
// at all, one on another member, or with a user row after them.
struct ReleasedMovesCase {
    const char* what;
    std::vector<std::pair<int, int>> filedBack;  // part, member: moved there by the calculator, in order
    int userRowOn;  // a user row added after the calculator's moves; -1: none
};

const ReleasedMovesCase kReleasedMoves[] = {
    {"filed back in order", {{0, 1}, {1, 1}, {2, 4}}, -1},
    {"filed back in another order", {{1, 1}, {0, 1}, {2, 4}}, -1},
    {"not filed back", {}, -1},
    {"one filed on another member", {{0, 1}, {1, 3}, {2, 4}}, -1},
    {"a user row after the parts", {{0, 1}, {1, 1}, {2, 4}}, 1},
};

std::string RunReleasedMoves(const ReleasedMovesCase& test, bool together, std::string (*treeBytes)()) {
    const std::vector<std::string> members = {"M0", "M1", "M2", "M3", "M4", "M5"};
    const std::vector<std::pair<std::string, int>> parts = {{"Q1", 1}, {"Q2", 1}, {"Q3", 4}};
    const auto member = [&](size_t i) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, 150, 1);
        return CreateBeam(members[i].c_str(), &steel);
    };
    for (size_t i = 0; i < members.size(); ++i) EXPECT_GT(member(i), 0);
    for (const auto& [part, on] : parts)
        RunSteps({{part.c_str(), members[static_cast<size_t>(on)].c_str(), "LB-1", 8}});
    CStringArray kinds, kept;
    kinds.Add("钢结构\\梁\\主梁");
    for (const std::string& handle : members) kept.Add(handle.c_str());
    for (const auto& part : parts) kept.Add(part.first.c_str());
    EXPECT_TRUE(CFaceUser::DelAccPicComponentByAttPath(kinds, kept));
    EXPECT_TRUE(CFaceUser::DelMainPicComponentsByAttPath(&kinds, kept, false));
    for (size_t i = 0; i < members.size(); ++i) {
        CStringArray released;
        CFaceUser::DelPicComponentReleasingAccessories(members[i].c_str(), released);
        const int id = member(i);
        EXPECT_GT(id, 0);
        for (const auto& [part, on] : test.filedBack) {
            if (static_cast<size_t>(on) == i)
                CFaceUser::MovePicComponent(parts[static_cast<size_t>(part)].first.c_str(), members[i].c_str());
        }
        if (static_cast<size_t>(test.userRowOn) == i) CFaceUser::GridNew(id, PV_STEEL);
        if (together) {
            CFaceUser::MovePicComponents(released, members[i].c_str());
        } else {
            for (INT_PTR r = 0; r < released.GetSize(); ++r)
                CFaceUser::MovePicComponent(released[r], members[i].c_str());
        }
    }
    // Before the merge at the end, which puts every member's parts in order.
    const std::string bytes = treeBytes();
    CFaceUser::UnitSamePicCom();
    return WithNumberedGuids(bytes + treeBytes());
}

TEST_F(TreeIndexTest, ReleasedPartsMovedTogetherLeaveTheTreeOfMovingEach) {
    for (const ReleasedMovesCase& test : kReleasedMoves) {
        const std::string each = RunReleasedMoves(test, false, &TreeBytes);
        CFaceUser::Clear();
        ASSERT_TRUE(CFaceUser::InitResultStru());
        const std::string together = RunReleasedMoves(test, true, &TreeBytes);
        CFaceUser::Clear();
        ASSERT_TRUE(CFaceUser::InitResultStru());
        EXPECT_TRUE(each == together) << test.what;
    }
}

// While an id look-up scope lives, a node is found by its id as without it, a
// component removed meanwhile answers no more (its map entry would dangle) and one
// added meanwhile is found.
TEST_F(TreeIndexTest, IdLookupScopeFollowsRemovalsAndAdditions) {
    const auto beam = [](const char* handle, double weight) {
        CStringArray steel;
        AddSteelTexts(steel, 24, "HN300*150", 6000, weight, 1);
        return CreateBeam(handle, &steel, nullptr, nullptr, "", handle);
    };
    const long kept = beam("B1", 192);
    const long removed = beam("B2", 200);
    ASSERT_GT(kept, 0);
    ASSERT_GT(removed, 0);
    const double keptWeight = CFaceUser::GetSingleWeight1(kept);
    ASSERT_GT(keptWeight, 0);
    ASSERT_GT(CFaceUser::GetSingleWeight1(removed), 0);

    const CIdLookupScope lookup;
    EXPECT_EQ(CFaceUser::GetSingleWeight1(kept), keptWeight);
    ASSERT_TRUE(CFaceUser::DelPicComponentByInsGUID("B2", true));
    EXPECT_EQ(CFaceUser::GetSingleWeight1(removed), 0);
    const long added = beam("B3", 210);
    ASSERT_GT(added, 0);
    EXPECT_GT(CFaceUser::GetSingleWeight1(added), 0);
    {
        const CIdLookupScope nested;
        EXPECT_EQ(CFaceUser::GetSingleWeight1(kept), keptWeight);
    }
    EXPECT_EQ(CFaceUser::GetSingleWeight1(kept), keptWeight);
}

}  // namespace
}  // namespace pv::test
