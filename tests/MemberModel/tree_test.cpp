// The tree: floors kept in step with the project, creating, copying and moving nodes.

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "PartTypeReg/CompTypeMng.h"
#include "PvProjectStore/FloorData.h"
#include "model_fixture.h"

namespace pv::test {
namespace {

// Whether key is a braced version-4 GUID as the tree draws them.
bool IsVersion4Key(const std::string& key) {
    // "h" a lower-case hexadecimal digit, "v" the variant digit.
    static const std::string form = "{hhhhhhhh-hhhh-4hhh-vhhh-hhhhhhhhhhhh}";
    if (key.size() != form.size()) return false;
    for (size_t i = 0; i < form.size(); ++i) {
        const char* allowed = form[i] == 'h' ? "0123456789abcdef" : form[i] == 'v' ? "89ab" : nullptr;
        if (allowed ? std::strchr(allowed, key[i]) == nullptr || key[i] == '\0' : key[i] != form[i]) return false;
    }
    return true;
}

class TreeTest : public ModelTest {
protected:
    static void SetFloors(std::initializer_list<const char*> names) {
        std::vector<std::pair<const char*, double>> levels;
        for (const char* name : names) levels.emplace_back(name, 0.0);
        SetFloorLevels(levels);
    }
    // Floors of the given names on the given levels, each 3000 high.
    static void SetFloorLevels(const std::vector<std::pair<const char*, double>>& levels) {
        FloorInfoArray floors;
        for (const auto& [name, level] : levels) {
            auto* floor = new FloorItemInfo;
            floor->m_strName = name;
            floor->m_dLevel = level;
            floor->m_dFloorHeight = 3000;
            floors.Add(floor);
        }
        ASSERT_TRUE(CIFloorData::SetAllFloorInfo(floors));
        CFaceUser::UpdateFloorAry();
    }
    // Floor ids and names in tree order.
    static std::vector<std::pair<long, std::string>> Floors() {
        CStringArray rows;
        CFaceUser::GetTreeStrAryByFloor1(&rows);
        std::vector<std::pair<long, std::string>> floors;
        for (INT_PTR i = 6; i + 5 < rows.GetSize(); i += 6)
            floors.emplace_back(atol(rows[i + 2]), rows[i + 3].GetString());
        return floors;
    }
    static long FloorId(const char* name) {
        for (const auto& [id, floorName] : Floors())
            if (floorName == name) return id;
        return -1;
    }
};

TEST_F(TreeTest, FirstFloorOfAFreshModelGetsIdOneAndEachFloorOneId) {
    CFaceUser::Clear();
    CFaceUser::CreateFirstData();
    const auto floors = Floors();
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0], std::make_pair(1L, std::string("0")));
    // Floor "0" and then its registry classes drew ids before floor "1".
    CStringArray classes;
    CFaceUser::GetChildTreeStrAry1(1, &classes);
    ASSERT_FALSE(classes.IsEmpty());
    EXPECT_EQ(atol(classes[0]), 2);
    CDWordArray none;
    EXPECT_GT(floors[1].first, 2);
}

TEST_F(TreeTest, FloorSynchronisationKeepsContentAcrossOrderChangesAndRenames) {
    ASSERT_GT(CreateBeam("B1", nullptr), 0);
    const long floor0 = FloorId("0");
    const long folder = CFaceUser::TreeNew(floor0, PV_FOLDER);
    ASSERT_GT(folder, 0);

    SetFloors({"1", "0", "2"});
    auto floors = Floors();
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0].second, "1");
    EXPECT_EQ(floors[1].first, floor0);
    EXPECT_TRUE(CFaceUser::IsHasTypeObject(floors[0].first, PV_PICCOM));
    EXPECT_TRUE(CFaceUser::IsHaveTreeChild(floors[2].first));  // the new floor holds the registry's classes

    // Floor "1" renamed to "1F": its member stays, found under the new name.
    const long floor1 = floors[0].first;
    SetFloors({"1F", "0", "2"});
    floors = Floors();
    EXPECT_EQ(floors[0], std::make_pair(floor1, std::string("1F")));
    EXPECT_TRUE(CFaceUser::IsHasTypeObject(floor1, PV_PICCOM));
    CStringArray steel, bolt, calc;
    EXPECT_TRUE(CFaceUser::GetPicComponent("B1", &steel, &bolt, &calc));

    // A floor gone from the project goes with its content.
    SetFloors({"1F", "2"});
    EXPECT_EQ(FloorId("0"), -1);
    EXPECT_EQ(FindNode(folder), nullptr);
}

// A floor left out of the project is taken for a renamed one only by a floor on its own
// level: the project's floor "1" on level 0 renamed keeps its member, also once a
// calculation put the tree back; deleted while a floor is added at 7200, it goes with it.
TEST_F(TreeTest, AFloorIsTakenForARenamedOneOnlyOnItsLevel) {
    ASSERT_GT(CreateBeam("B1", nullptr), 0);
    const long floor1 = FloorId("1");
    CStringArray steel, bolt, calc;
    SetFloorLevels({{"0", -1500}, {"1F", 0}});
    EXPECT_EQ(FloorId("1F"), floor1);
    EXPECT_TRUE(CFaceUser::GetPicComponent("B1", &steel, &bolt, &calc));

    CFaceUser::KeepTree();
    ASSERT_TRUE(CFaceUser::PutBackKeptTree());
    SetFloorLevels({{"0", -1500}, {"1G", 0}});
    EXPECT_EQ(FloorId("1G"), floor1);
    EXPECT_TRUE(CFaceUser::GetPicComponent("B1", &steel, &bolt, &calc));

    SetFloorLevels({{"0", -1500}, {"2", 7200}});
    EXPECT_EQ(FloorId("1G"), -1);
    EXPECT_NE(FloorId("2"), floor1);
    EXPECT_FALSE(CFaceUser::IsHasTypeObject(FloorId("2"), PV_PICCOM));
    EXPECT_FALSE(CFaceUser::GetPicComponent("B1", &steel, &bolt, &calc));
}

// Classes come back in registry order, after the nearest earlier class on the floor.
TEST_F(TreeTest, TypeClassesArePlacedInRegistryOrder) {
    const long floor = FloorId("1");
    auto classes = [floor] {
        CStringArray rows;
        CFaceUser::GetChildTreeStrAry1(floor, &rows);
        std::vector<std::pair<long, std::string>> named;
        for (INT_PTR i = 0; i + 1 < rows.GetSize(); i += 2) named.emplace_back(atol(rows[i]), rows[i + 1].GetString());
        return named;
    };
    const auto all = classes();
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0].second, "梁");
    EXPECT_EQ(all[2].second, "支撑");
    // Keep the first and the fourth only.
    for (size_t i = 1; i < all.size(); ++i) {
        if (i == 3) continue;
        ASSERT_TRUE(CFaceUser::TreeDel(all[i].first));
    }
    // A brace brings back its large class (third in the registry) and its own small class.
    ASSERT_GT(CFaceUser::CreatePicComponent("1", "钢结构\\支撑\\柱间支撑\\ZJC-1", "C7", "", "", nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr),
              0);
    const auto now = classes();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].second, "梁");
    EXPECT_EQ(now[1].second, "支撑");
    EXPECT_EQ(now[2].second, all[3].second);
    CStringArray smalls;
    CFaceUser::GetChildTreeStrAry1(now[1].first, &smalls);
    ASSERT_EQ(smalls.GetSize(), 2);
    EXPECT_EQ(smalls[1], "柱间支撑");
}

// A model made while the component types could not be read has floors without kinds;
// once the file is put back and named again, each floor takes its kinds.
TEST_F(TreeTest, FloorsTakeTheirKindsOnceTheComponentTypesAreBack) {
    namespace fs = std::filesystem;
    const fs::path types = fs::path(SystemFolder()) / "ComponentType.xml";
    const fs::path away = types.string() + ".away";
    struct PutBack {
        fs::path from, to;
        ~PutBack() {
            if (fs::exists(from)) fs::rename(from, to);
        }
    } putBack{away, types};
    fs::rename(types, away);
    ICompTypeMngFactory::SetComTypeMangerXmlFile(nullptr);  // forgets the file the set-up read
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser::InitResultStru());
    const auto kinds = [] {
        CStringArray rows;
        CFaceUser::GetChildTreeStrAry(FloorId("1"), &rows);
        return rows.GetSize();
    };
    EXPECT_EQ(kinds(), 0);

    fs::rename(away, types);
    CFaceUser2::InitComponentTypeXml();
    EXPECT_GT(kinds(), 0);
}

TEST_F(TreeTest, NewNodesAreComponentsAndFoldersOnly) {
    const long floor = FloorId("1");
    EXPECT_EQ(CFaceUser::TreeNew(floor, PV_PICCOM), -1);
    EXPECT_EQ(CFaceUser::TreeNew(floor, static_cast<PVComType>(12)), -1);
    const long component = CFaceUser::TreeNew(floor, PV_USERCOM);
    ASSERT_GT(component, 0);
    EXPECT_EQ(FindNode(component)->GetName(), "新构件");
    EXPECT_EQ(CFaceUser::GridNew(component, static_cast<PVComType>(12)), -1);
    const long row = CFaceUser::GridNew(component, PV_STEEL);
    ASSERT_GT(row, 0);
    // A row takes no tree node.
    EXPECT_EQ(CFaceUser::TreeNew(row, PV_FOLDER), -1);
}

TEST_F(TreeTest, MoveAndCopyCheckTheDestinationFirst) {
    const long floor = FloorId("1");
    const long folder = CFaceUser::TreeNew(floor, PV_FOLDER);
    const long inner = CFaceUser::TreeNew(folder, PV_FOLDER);
    const long component = CFaceUser::TreeNew(folder, PV_USERCOM);
    const long row = CFaceUser::GridNew(component, PV_STEEL);
    CStringArray rows;

    EXPECT_FALSE(CFaceUser::TreeMove(inner, row, &rows));  // a row takes nothing
    EXPECT_FALSE(CFaceUser::TreeMove(folder, 0, &rows));  // the building takes floors only
    EXPECT_FALSE(CFaceUser::TreeMove(folder, inner, &rows));  // not below itself
    EXPECT_FALSE(CFaceUser::TreeCopy(folder, row, &rows));
    EXPECT_FALSE(CFaceUser::TreeCopy(folder, 0, &rows));  // refused by the building
    EXPECT_TRUE(rows.IsEmpty());
    ASSERT_NE(FindNode(inner), nullptr);
    EXPECT_EQ(FindNode(inner)->GetParentItem()->GetID(), folder);

    EXPECT_TRUE(CFaceUser::TreeMove(component, inner, &rows));
    EXPECT_EQ(FindNode(component)->GetParentItem()->GetID(), inner);
    ASSERT_EQ(rows.GetSize(), 6);
    EXPECT_EQ(atol(rows[2]), component);

    rows.RemoveAll();
    EXPECT_TRUE(CFaceUser::TreeCopy(inner, floor, &rows));
    ASSERT_EQ(rows.GetSize(), 6);
    const long copy = atol(rows[2]);
    EXPECT_NE(copy, inner);
    EXPECT_TRUE(CFaceUser::IsHasTypeObject(copy, PV_USERCOM));
    EXPECT_NE(FindNode(copy)->GetGUID(), FindNode(inner)->GetGUID());
}

TEST_F(TreeTest, LookupsAndCurrentObject) {
    const long component = CFaceUser::TreeNew(FloorId("1"), PV_USERCOM);
    const long row = CFaceUser::GridNew(component, PV_BOLT);
    CFaceUser::SetCurObj(component);
    // Rows are found only when looking into components.
    EXPECT_FALSE(CFaceUser::IsTypeObject(row, PV_BOLT));
    EXPECT_EQ(CFaceUser::GetUserObjCount(row), 1);
    EXPECT_EQ(CFaceUser::GetUserObjCount(-2), -1);
    CFaceUser::SetUserObjCount(component, -5);
    EXPECT_EQ(CFaceUser::GetUserObjCount(component), 1);
    EXPECT_EQ(CFaceUser::GetFloorGUID(FloorId("1")), "");
    EXPECT_TRUE(CFaceUser::TreeDel(row));
    EXPECT_FALSE(CFaceUser::TreeDel(0));  // the building has no parent
    EXPECT_FALSE(CFaceUser::TreeDel(row));
}

// Node keys are version-4 GUIDs from the system's random source, drawn ahead: a copy
// of the process (as two sessions started alike) hands out keys of its own, though the
// parent drew bytes before the fork.
TEST_F(TreeTest, GuidsAreRandomVersionFourKeysNotRepeatedByAForkedProcess) {
    const auto newKey = [] {
        CFaceUser::Clear();
        return std::string(dynamic_cast<MEMBERMODEL::IObBase*>(IResultQuery::GetBuildObj())->GetGUID().GetString());
    };
    EXPECT_TRUE(IsVersion4Key(newKey()));

    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string key = newKey();
        const bool sent = write(channel[1], key.data(), key.size()) == static_cast<ssize_t>(key.size());
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    const std::string mine = newKey();
    std::string theirs;
    char buffer[64];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        theirs.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(IsVersion4Key(theirs)) << theirs;
    EXPECT_NE(mine, theirs);
}

// A row's GUID is drawn when first asked for: once read it stays, a copy has its own, and
// the file keeps each, those of rows never read before the write included.
TEST_F(TreeTest, RowGuidsStayOnceReadAndComeBackFromTheFile) {
    const long component = CFaceUser::TreeNew(FloorId("1"), PV_USERCOM);
    const long read = CFaceUser::GridNew(component, PV_STEEL);
    const long unread = CFaceUser::GridNew(component, PV_BOLT);
    const auto guidOf = [](long id) {
        const MEMBERMODEL::IObBase* node = FindNode(id);
        return node != nullptr ? std::string(node->GetGUID().GetString()) : std::string();
    };
    const std::string first = guidOf(read);
    EXPECT_TRUE(IsVersion4Key(first)) << first;
    EXPECT_EQ(guidOf(read), first);

    CStringArray rows;
    ASSERT_TRUE(CFaceUser::TreeCopy(component, FloorId("1"), &rows));
    CDWordArray copied;
    CFaceUser::GetSteelIDAry(atol(rows[2]), copied);
    ASSERT_EQ(copied.GetSize(), 1);
    EXPECT_NE(guidOf(static_cast<long>(copied[0])), first);

    ASSERT_TRUE(CFaceUser::WriteResultFile());
    CFaceUser::Clear();
    ASSERT_TRUE(CFaceUser2::LoadFile(projectDir_, false));
    EXPECT_EQ(guidOf(read), first);
    const std::string drawnAtWrite = guidOf(unread);
    EXPECT_TRUE(IsVersion4Key(drawnAtWrite)) << drawnAtWrite;
    EXPECT_EQ(guidOf(unread), drawnAtWrite);
}

}  // namespace
}  // namespace pv::test
