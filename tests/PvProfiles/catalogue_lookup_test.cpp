/*
 * Builds small catalogues in code and looks up sections, types and nodes in them by name, id, kind
 * and parameters, then checks how renaming and clearing change the answers. The catalogue is
 * static state of PvSteelSecMgr: the fixture loads an empty one before each test and clears it
 * afterwards. Nodes are added before the types they hold, and types before their sizes, because an
 * id is a path of node, type slot and size slot. In the helpers node -1 means the root. Several
 * tests compare the returned pointers themselves, so they check which object was found, not just
 * an equal one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "win32/message_sink.h"

using CatalogueLookup = CatalogueTest;

TEST_F(CatalogueLookup, SizeByTypeNameAndSizeName) {
    int group = AddNode("H型钢");
    // The type's prefix starts with a blank, and of its two sizes one does too and one does not,
    // so the rows below can try each spelling against each stored form.
    PvSteelSecType* user = AddType(group, kSecRolledHNarrow, "热轧H型钢（窄翼缘）", " HN");
    AddSize(*user, "HN300*150", {{"H", 300}, {"B", 150}});
    AddSize(*user, " HN400*200", {{"H", 400}, {"B", 200}});
    PvSteelSecType* tapered = AddType(group, kSecTaperedHOneSided, "H型变截面直角", "H");
    AddSize(*tapered, "H(600-400)*200*8*10", {{"H1", 600}});
    AddSize(*tapered, " H(600-300)*200*8*12", {{"H1", 600}});

    struct Case {
        const char* type;
        const char* size;
        const char* stored;  // the size found, null for none
    };
    // Both names have to fit: the right size under the wide-flange type finds nothing, and neither
    // does "HM300*150" under the right type, although its numbers exist.
    const Case cases[] = {
        {"热轧H型钢（窄翼缘）", "HN300*150", "HN300*150"},  // prefixes compare without surrounding blanks
        {"热轧H型钢（窄翼缘）", "HN300*150  ", "HN300*150"},  // trailing blanks of names are ignored
        // A user's size is found by the name the library shows, and by its stored one.
        {"热轧H型钢（窄翼缘）", "HN400*200", " HN400*200"},
        {"热轧H型钢（窄翼缘）", " HN400*200", " HN400*200"},
        {"热轧H型钢（窄翼缘）", " HN300*150", "HN300*150"},
        {"热轧H型钢（宽翼缘）", "HN300*150", nullptr},
        {"热轧H型钢（窄翼缘）", "HM300*150", nullptr},
        {"H型变截面直角", "H(600-400)*200*8*10", "H(600-400)*200*8*10"},  // the prefix ends at "("
        {"H型变截面直角", "H(600-300)*200*8*12", " H(600-300)*200*8*12"},
    };
    for (const Case& c : cases) {
        const PvSteelSec* size = nullptr;
        EXPECT_EQ(PvSteelSecMgr::GetSectionIDFromName(c.type, c.size, size), c.stored != nullptr)
            << c.type << " " << c.size;
        // A failed lookup is already reported above; the null check keeps the test from crashing
        // on it.
        if (c.stored != nullptr && size != nullptr) {
            EXPECT_EQ(size->SizeName(), c.stored) << c.size;
        }
    }
}

// A new prefix goes into the names it began, so every size is still found by name; names
// a type had lead to the names it has now, until the type leaves the catalogue.
TEST_F(CatalogueLookup, ARenamedTypeKeepsItsSizesFoundByName) {
    PvSteelSecType* type = AddType(-1, kSecRolledHNarrow, "热轧H型钢（窄翼缘）", "HN");
    AddSize(*type, "HN300*150", {{"H", 300}});
    AddSize(*type, " HN400*200", {{"H", 400}});
    AddSize(*type, "X500", {{"H", 500}});  // named by another prefix: left alone
    // The new prefix replaces the letters only. "HN300*150" becomes "XN300*150" without the
    // prefix's blank, while " HN400*200" keeps its own blank and becomes " XN400*200".
    ASSERT_TRUE(PvSteelSecMgr::RenameSecType(*type, "窄翼缘H型钢", " XN"));
    EXPECT_STREQ(type->GetTypePreName(), " XN");
    std::vector<std::string> names;
    const PvSteelSec* size = nullptr;
    // Each step passes the current size in and gets the next one back through the same pointer,
    // until the call returns false.
    for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size))
        names.emplace_back(size->SizeName().GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"XN300*150", " XN400*200", "X500"}));
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("窄翼缘H型钢", "XN400*200", size));
    // A direct lookup does not know former names; only FollowRenames leads from them to the
    // present ones.
    EXPECT_FALSE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（窄翼缘）", "HN300*150", size));

    // Renamed again, with only a blank before the prefix: the sizes keep their names.
    ASSERT_TRUE(PvSteelSecMgr::RenameSecType(*type, "H型钢", "XN"));
    struct Case {
        const char* type;
        const char* size;
        const char* nowType;  // null: nothing followed
        const char* nowSize;
    };
    // The first row crosses both renames in one call, from the original names to the present ones.
    // The second starts from the names in between. The last already holds present names, so there
    // is nothing to follow and the answer is false.
    const Case cases[] = {
        {"热轧H型钢（窄翼缘）", "HN300*150", "H型钢", "XN300*150"},
        {"窄翼缘H型钢", " XN400*200", "H型钢", " XN400*200"},
        {"热轧H型钢（窄翼缘）", "HN999*1", nullptr, nullptr},  // no such size
        {"热轧H型钢（宽翼缘）", "HN300*150", nullptr, nullptr},
        {"H型钢", "XN300*150", nullptr, nullptr},  // names a size as it is
    };
    for (const Case& c : cases) {
        // FollowRenames rewrites both strings in place, so each row works on copies. When it
        // returns false they must come back unchanged.
        CString typeName = c.type;
        CString sizeName = c.size;
        EXPECT_EQ(PvSteelSecMgr::FollowRenames(typeName, sizeName), c.nowType != nullptr) << c.type << " " << c.size;
        EXPECT_EQ(typeName, c.nowType ? c.nowType : c.type);
        EXPECT_EQ(sizeName, c.nowSize ? c.nowSize : c.size);
    }
    // The id is copied first, because type must not be used once Clear has removed it.
    const PvSecTypeID gone = type->TypeID();
    PvSteelSecMgr::Clear(&gone);
    CString typeName = "热轧H型钢（窄翼缘）";
    CString sizeName = "HN300*150";
    // The former names go with the type; this same pair was followed successfully a moment ago.
    EXPECT_FALSE(PvSteelSecMgr::FollowRenames(typeName, sizeName));
}

// Components name a section by its type's name: no rename gives a type another's name
// (blanks around it aside), and a refused rename leaves name, prefix and sizes as they were.
TEST_F(CatalogueLookup, NoTypeIsRenamedOntoAnothersName) {
    // Collects the message boxes, so that the test can compare their texts and count them.
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope{boxes};
    const int group = AddNode("H型钢");
    // This type sits in a child node and the one to be renamed in the root, so the search for a
    // taken name has to cover the whole tree.
    AddType(group, kSecRolledHWide, "热轧H型钢（宽翼缘）", "HW");
    PvSteelSecType* narrow = AddType(-1, kSecRolledHNarrow, "热轧H型钢（窄翼缘）", "HN");
    AddSize(*narrow, "HN300*150", {{"H", 300}});
    for (const char* taken : {"热轧H型钢（宽翼缘）", " 热轧H型钢（宽翼缘） "})
        EXPECT_FALSE(PvSteelSecMgr::RenameSecType(*narrow, taken, "XN")) << taken;
    // Both attempts give the same text: the blanks around the second name do not reach the
    // message.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>(2, "已经存在热轧H型钢（宽翼缘）该截面类型了")));
    CString name;
    narrow->GetSecTypeName(name);
    EXPECT_EQ(name, "热轧H型钢（窄翼缘）");
    // The refused call also asked for the prefix "XN". Finding "HN" here and the old size name
    // below shows that nothing was applied halfway.
    EXPECT_STREQ(narrow->GetTypePreName(), "HN");
    const PvSteelSec* size = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧H型钢（窄翼缘）", "HN300*150", size));

    // Its own name passes, even where an older catalogue holds it twice.
    PvSteelSecType* twin = AddType(group, kSecRolledHNarrow, "热轧H型钢（窄翼缘）", "XN");
    // AddType sets the name directly on the type, without RenameSecType's check, which is how the
    // test gets two types of one name.
    AddSize(*twin, " XN300*150", {{"H", 300}});
    AddSize(*twin, "XN400*200", {{"H", 400}});
    EXPECT_TRUE(PvSteelSecMgr::RenameSecType(*narrow, "热轧H型钢（窄翼缘）", "HN"));
    // The second argument is a type to pass over, so the search gives the other holder of the
    // name. Without such an exception a type would collide with itself when it keeps its name.
    EXPECT_EQ(PvSteelSecMgr::FindSecTypeNamed("热轧H型钢（窄翼缘）", narrow), twin);
    EXPECT_EQ(PvSteelSecMgr::FindSecTypeNamed("窄翼缘H型钢"), nullptr);
    EXPECT_EQ(boxes.Texts().size(), 2u);

    // A prefix may be shared, except where a size would take the name of a size of
    // another type of its kind, which readers knowing only kind and size name would mix up.
    EXPECT_FALSE(PvSteelSecMgr::RenameSecType(*twin, "我的窄翼缘", "HN"));
    // The type name asked for is free, but " XN300*150" would turn into " HN300*150", which apart
    // from its blank is the narrow type's size. The whole rename is refused, type name and prefix
    // included.
    EXPECT_EQ(boxes.Texts().back(), "热轧H型钢（窄翼缘）中已经存在HN300*150该截面规格了");
    twin->GetSecTypeName(name);
    EXPECT_EQ(name, "热轧H型钢（窄翼缘）");
    EXPECT_STREQ(twin->GetTypePreName(), "XN");
    EXPECT_TRUE(PvSteelSecMgr::RenameSecType(*narrow, "热轧H型钢（窄翼缘）", "HW"));  // no other kind 24 HW size
    // Still three: the rename just above passed without a message.
    EXPECT_EQ(boxes.Texts().size(), 3u);
}

// Saving and then clearing leaves the size in the file only, so the lookup can succeed only by
// reading the file itself.
TEST_F(CatalogueLookup, NameLookupLoadsTheCatalogueFirst) {
    PvSteelSecType* angles = AddType(-1, kSecEqualAngle, "热轧等边角钢", "L");
    AddSize(*angles, "L50*5", {{"B", 50}, {"T", 5}});
    ASSERT_TRUE(PvSteelSecMgr::Save());
    PvSteelSecMgr::Clear(nullptr);
    ASSERT_FALSE(PvSteelSecMgr::IsLoaded());
    const PvSteelSec* size = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧等边角钢", "L50*5", size));
    EXPECT_TRUE(PvSteelSecMgr::IsLoaded());
}

// The form is read from the name alone; these sizes have no parameters. A closed bracket with "-"
// or "~" gives one of the two tapers, and a closed bracket without either gives no section. An
// unclosed bracket, as in "H(600-400*200", counts as uniform, and so does an empty name.
TEST_F(CatalogueLookup, TaperFormFromTheSizeName) {
    PvSteelSecType* type = AddType(-1, kSecTaperedHOneSided, "H型变截面直角", "H");
    const std::pair<const char*, PvSteelSecMgr::SecTypeKind> cases[] = {
        {"H400*200", PvSteelSecMgr::kUniform},          {"H(600-400)*200", PvSteelSecMgr::kTaperMinus},
        {"H(600~400)*200", PvSteelSecMgr::kTaperTilde}, {"H(600)*200", PvSteelSecMgr::kNoSection},
        {"H(600-400*200", PvSteelSecMgr::kUniform},     {"", PvSteelSecMgr::kUniform},
    };
    for (const auto& [name, kind] : cases) {
        PvSteelSec* size = AddSize(*type, name, {});
        EXPECT_EQ(PvSteelSecMgr::GetSecTypeKind(size->SectionID()), kind) << name;
    }
    // A size slot that does not exist gives the same answer as a bracket that cannot be read, so
    // callers cannot tell the two apart by this value.
    EXPECT_EQ(PvSteelSecMgr::GetSecTypeKind(SectionId(TypeId(-1, 0), 99)), PvSteelSecMgr::kNoSection);
}

TEST_F(CatalogueLookup, IdsThatNameNothingFailWithoutFallingBackToTheRoot) {
    PvSteelSecType* root = AddType(-1, kSecEqualAngle, "角钢", "L");
    AddSize(*root, "L50*5", {{"B", 50}, {"T", 5}});
    const PvSteelSec* size = nullptr;
    // The control case: type 0 with size 0 does exist in the root. If an unknown node fell back to
    // the root, the next lookup would find this size.
    EXPECT_TRUE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 0), 0), size));
    EXPECT_FALSE(PvSteelSecMgr::GetSection(SectionId(TypeId(3, 0), 0), size));  // no child node 3
    EXPECT_FALSE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 1), 0), size));
    EXPECT_FALSE(PvSteelSecMgr::GetSection(SectionId(TypeId(-1, 0), 1), size));
    // An id without a type slot names a node, here the root, and so can hold no size.
    EXPECT_FALSE(PvSteelSecMgr::GetSection(SectionId(PvSecTypeID(), 0), size));

    PvSteelSecMgr::_secTypeNode* node = nullptr;
    EXPECT_FALSE(PvSteelSecMgr::FindTypeNode(NodeId(0), node));
    // The empty id is valid for a node lookup and means the root, whereas child 0 was never added.
    EXPECT_TRUE(PvSteelSecMgr::FindTypeNode(PvSecTypeID(), node));

    AcGeVector3d vector;
    AcGePoint2d centre;
    std::vector<WeldPlate> plates;
    EXPECT_FALSE(PvSteelSecMgr::GetInsertPtVec(PvSectionID(), 8, vector));
    EXPECT_FALSE(PvSteelSecMgr::GetSecTypeCenterPt(SectionId(TypeId(2, 0), 0), centre));
    EXPECT_FALSE(PvSteelSecMgr::GetSecWeldPlateAry(SectionId(TypeId(-1, 4), 0), plates));
    EXPECT_FALSE(PvSteelSecMgr::IsAllowAddSecSize(SectionId(TypeId(-1, 4), 0)));
    const PvPolylineArray* outlines = nullptr;
    EXPECT_FALSE(PvSteelSecMgr::GetClosedArea(SectionId(TypeId(-1, 4), 0), outlines, true));
    char index = 0;
    EXPECT_FALSE(PvSteelSecMgr::AddTypeNode(NodeId(5), index));
    // Failure overwrites the index, which was 0 before. The cast is needed because plain char may
    // be signed, and the value would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(index), 255);
    PvSteelSecType* type = nullptr;
    EXPECT_FALSE(PvSteelSecMgr::AddSecType(NodeId(5), kSecEqualAngle, type));
    // The root exists, so this is refused for its kind, unlike the line above, which fails for its
    // node.
    EXPECT_FALSE(PvSteelSecMgr::AddSecType(PvSecTypeID(), kSecPlate, type));
    EXPECT_FALSE(PvSteelSecMgr::SetTypeNodeName(PvSecTypeID(), ""));
}

TEST_F(CatalogueLookup, WeldPlatesOfTheKind) {
    PvSteelSecType* rolledI = AddType(-1, kSecRolledI, "工字钢", "I");
    PvSteelSecType* rolledH = AddType(-1, kSecRolledHWide, "HW", "HW");
    std::vector<WeldPlate> plates;
    EXPECT_TRUE(PvSteelSecMgr::GetSecWeldPlateAry(SectionId(rolledI->TypeID(), 0), plates));
    EXPECT_TRUE(plates.empty());
    EXPECT_TRUE(PvSteelSecMgr::GetSecWeldPlateAry(SectionId(rolledH->TypeID(), 0), plates));
    EXPECT_EQ(plates, (std::vector<WeldPlate>{{3, "Tw", "腹板"}, {6, "Tf", "上翼缘"}, {12, "Tf", "下翼缘"}}));
}

TEST_F(CatalogueLookup, FirstTypeOfAKindInSearchOrder) {
    // Root types first; then the children, the highest slot searched next.
    const int low = AddNode("low");
    const int high = AddNode("high");
    // The two nodes get slots 0 and 1 and each holds a type of the kind; the one in slot 1 is
    // found although it was added later.
    PvSteelSecType* inLow = AddType(low, kSecEqualAngle, "low", "L");
    PvSteelSecType* inHigh = AddType(high, kSecEqualAngle, "high", "L");
    PvSteelSecType* found = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::GetSecTypeFromEnum(kSecEqualAngle, found));
    EXPECT_EQ(found, inHigh);
    // Added last and still found first, so the place in the tree decides and not the age.
    PvSteelSecType* inRoot = AddType(-1, kSecEqualAngle, "root", "L");
    ASSERT_TRUE(PvSteelSecMgr::GetSecTypeFromEnum(kSecEqualAngle, found));
    EXPECT_EQ(found, inRoot);
    EXPECT_FALSE(PvSteelSecMgr::GetSecTypeFromEnum(kSecGrating, found));
    // Every type of the kind is reachable, in the same order.
    std::vector<PvSteelSecType*> all;
    ASSERT_TRUE(PvSteelSecMgr::GetSecTypesFromEnum(kSecEqualAngle, all));
    EXPECT_EQ(all, (std::vector<PvSteelSecType*>{inRoot, inHigh, inLow}));
    // Emptied by hand, so that the check below shows a failed search adds nothing.
    all.clear();
    EXPECT_FALSE(PvSteelSecMgr::GetSecTypesFromEnum(kSecGrating, all));
    EXPECT_TRUE(all.empty());
}

TEST_F(CatalogueLookup, SizeWithEqualParameters) {
    PvSteelSecType* angles = AddType(-1, kSecEqualAngle, "角钢", "L");
    AddSize(*angles, "L50*5", {{"B", 50}, {"T", 5}});
    PvSteelSec* second = AddSize(*angles, "L63*5", {{"B", 63}, {"T", 5}});
    PvSteelSec probe("anything");
    // The probe is not part of the catalogue. Its type id says which type to search; slot 9 does
    // not exist, and its name matches no size, so neither takes part in the match.
    probe.SetSectionID(SectionId(angles->TypeID(), 9));
    probe.SetParamValue("B", 63);
    probe.SetParamValue("T", 5);
    PvSectionID id;
    ASSERT_TRUE(PvSteelSecMgr::GetSameParamValueSecID(probe, id));
    EXPECT_EQ(id, second->SectionID());
    // One differing parameter is enough to fail: B = 63 still fits the second size, but T = 6 does
    // not.
    probe.SetParamValue("T", 6);
    EXPECT_FALSE(PvSteelSecMgr::GetSameParamValueSecID(probe, id));
}

TEST_F(CatalogueLookup, ClearRemovesATypeANodeOrEverything) {
    const int group = AddNode("角钢");
    AddType(group, kSecEqualAngle, "等边", "L");
    AddType(group, kSecUnequalAngle, "不等边", "L");
    AddType(-1, kSecCruciform, "十字形截面", "十");

    const PvSecTypeID firstInGroup = TypeId(group, 0);
    EXPECT_TRUE(PvSteelSecMgr::Clear(&firstInGroup));
    PvSteelSecType* type = nullptr;
    EXPECT_FALSE(PvSteelSecMgr::FindSecType(firstInGroup, type));
    // Removing type 0 leaves its slot empty and does not move the others up, so type 1 keeps its
    // id.
    EXPECT_TRUE(PvSteelSecMgr::FindSecType(TypeId(group, 1), type));
    EXPECT_FALSE(PvSteelSecMgr::Clear(&firstInGroup));  // an empty slot

    const PvSecTypeID node = NodeId(group);
    // The node goes together with the type still in it; it does not have to be emptied first.
    EXPECT_TRUE(PvSteelSecMgr::Clear(&node));
    PvSteelSecMgr::_secTypeNode* found = nullptr;
    EXPECT_FALSE(PvSteelSecMgr::FindTypeNode(node, found));
    // The type in the root is untouched by clearing a child node.
    EXPECT_TRUE(PvSteelSecMgr::FindSecType(TypeId(-1, 0), type));
    EXPECT_FALSE(PvSteelSecMgr::Clear(&node));

    EXPECT_TRUE(PvSteelSecMgr::Clear(nullptr));
    EXPECT_FALSE(PvSteelSecMgr::IsLoaded());
    // The same id failed a few lines earlier, while a catalogue was loaded. A true result
    // therefore does not prove that something was removed.
    EXPECT_TRUE(PvSteelSecMgr::Clear(&node));  // nothing loaded: nothing to do
}
